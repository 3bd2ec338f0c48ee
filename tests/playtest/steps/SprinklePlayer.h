#pragma once

#include "engine/core/Tracked.h"
#include "playtest/ItemChooser.h"
#include "playtest/steps/StepPlayer.h"

namespace velmora {
class SprinkleState;
} // namespace velmora

namespace velmora::playtest {

/// Pours sprinkles: it picks the style's sprinkles in the bar, then holds the pour button down while the tubes shake
/// them onto the cake, pressing again whenever a pour has stopped. The step ends by itself once all are poured.
class SprinklePlayer : public StepPlayer {
public:
    SprinklePlayer(SprinkleState& state, PlayStyle style);

    void Act(Driver& driver) override;
    std::string Doing() const override;
    float Progress() const override;

private:
    /// A held press that has not started a pour by then is lifted and made again.
    static constexpr int pourFrames = 30;

    Ref<SprinkleState> state;
    ItemChooser chooser;
};

} // namespace velmora::playtest
