#pragma once

#include "engine/core/Tracked.h"
#include "playtest/steps/StepPlayer.h"

namespace velmora {
class ShapeState;
} // namespace velmora

namespace velmora::playtest {

/// Cuts the cake with the knife: it holds the finger down and keeps it moving up and down the target outline's height,
/// aiming well inside the outline but off the axis, since the knife cuts only while the finger moves. The step ends by
/// itself once the body reaches the outline.
class ShapePlayer : public StepPlayer {
public:
    explicit ShapePlayer(ShapeState& state);

    void Act(Driver& driver) override;
    std::string Doing() const override;
    float Progress() const override;

private:
    static constexpr float offAxis = 0.12f;
    static constexpr float sweepSpeed = 0.8f; ///< Height units a second.
    static constexpr float marginBelow = 0.01f;
    static constexpr float marginAbove = 0.01f;

    Ref<ShapeState> state;
    float low = 0.f;
    float high = 0.f;
    float height = 0.f;
    float direction = 1.f;
};

} // namespace velmora::playtest
