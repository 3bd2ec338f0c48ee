/*
 * Waits for the entering phase to end, then taps Cover-up once. The flag set with that tap blocks
 * further taps and drives both reports.
 */
#include "playtest/steps/StencilPlayer.h"

#include "engine/scene/World.h"
#include "playtest/Driver.h"
#include "steps/stencil/MaskDecalState.h"

namespace velmora::playtest {

StencilPlayer::StencilPlayer(MaskDecalState& stencil) : state(&stencil) {}

void StencilPlayer::Act(Driver& driver) {
    if (!state || state->IsEnter() || peeled || driver.GetHand().IsDown() || !Hand::GameListens())
        return;
    const SceneObject* coverUp = World::Find("GameMenu/Lower/CoverUp");
    // Without a press point nothing is marked as done, so the next frame tries again.
    if (const std::optional<Vec2> point = coverUp ? Driver::PressPoint(*coverUp) : std::nullopt) {
        driver.Tap(*point);
        peeled = true;
    }
}

std::string StencilPlayer::Doing() const {
    if (!state || state->IsEnter())
        return "waiting for the stencil to be laid";
    return peeled ? "waiting for the stencil to come off" : "waiting for Cover-up";
}

} // namespace velmora::playtest
