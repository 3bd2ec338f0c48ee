#pragma once

#include "engine/core/Tracked.h"
#include "playtest/ItemChooser.h"
#include "playtest/steps/StepPlayer.h"

namespace velmora {
class ProjectorPaintState;
} // namespace velmora

namespace velmora::playtest {

/// Sprays the cake with the can: it picks the style's paint in the bar, then holds the can in front of the turning
/// cake and sweeps it up and down from the foot of the body over its top edge, until the coverage ends the step, or
/// taps Next once the coverage has stopped growing.
class PaintPlayer : public StepPlayer {
public:
    PaintPlayer(ProjectorPaintState& state, PlayStyle style);

    void Act(Driver& driver) override;
    std::string Doing() const override;
    float Progress() const override;

private:
    static constexpr float sweepSpeed = 3.f; ///< Height units a second.
    static constexpr float foot = 0.05f;
    /// How far above the body's top the sweep reaches, so that the can sprays down onto the top.
    static constexpr float overTop = 1.5f;

    /// With Next showing, the coverage not growing for this long ends the step through Next.
    static constexpr float stallSeconds = 6.f;

    /// The top of the cake's body, as it stands now.
    float BodyTop() const;
    void FinishWithNext(Driver& driver);

    Ref<ProjectorPaintState> state;
    ItemChooser chooser;
    float height = 0.5f;
    float direction = 1.f;
    float lastCovered = 0.f;
    float stalledFor = 0.f;
};

} // namespace velmora::playtest
