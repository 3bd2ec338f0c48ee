#pragma once

#include "engine/core/Tracked.h"
#include "playtest/steps/StepPlayer.h"

namespace velmora {
class ShapeState;
} // namespace velmora

namespace velmora::playtest {

/// Cuts the cake with the knife: it holds the finger down and keeps it moving up and down the target outline's height,
/// aiming well inside the outline but off the axis, since the knife cuts only while the finger moves. The step ends by
/// itself once the body reaches the outline; what the knife cannot reach, it leaves to the automatic cut behind Next.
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
    /// Sweeping this long without the body getting any smaller, once Next shows, it taps Next.
    static constexpr float idleSeconds = 4.f;

    void FinishWithNext(Driver& driver);
    float BodySize() const;

    Ref<ShapeState> state;
    float low = 0.f;
    float high = 0.f;
    float height = 0.f;
    float direction = 1.f;
    float idleFor = 0.f;
    float lastBodySize = 0.f;
    bool tappedNext = false;
};

} // namespace velmora::playtest
