#pragma once

#include "engine/core/Tracked.h"
#include "playtest/steps/StepPlayer.h"

namespace velmora {
class MaskDecalState;
} // namespace velmora

namespace velmora::playtest {

/// Plays the two stencil steps: laying the sheet on the cake needs no hand, and peeling it waits for the Cover-up
/// button, which it taps.
class StencilPlayer : public StepPlayer {
public:
    explicit StencilPlayer(MaskDecalState& state);

    void Act(Driver& driver) override;
    std::string Doing() const override;
    float Progress() const override { return peeled ? 1.f : 0.f; }

private:
    Ref<MaskDecalState> state;
    bool peeled = false;
};

} // namespace velmora::playtest
