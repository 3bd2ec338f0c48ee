/*
 * Splits each frame by whether the hand is down: a held press is only watched, and a free hand
 * first settles the item and then presses the pour button.
 */
#include "playtest/steps/SprinklePlayer.h"

#include "engine/scene/World.h"
#include "playtest/Driver.h"
#include "steps/sprinkle/SprinkleState.h"

namespace velmora::playtest {

SprinklePlayer::SprinklePlayer(SprinkleState& sprinkle, PlayStyle style) : state(&sprinkle), chooser(style) {}

void SprinklePlayer::Act(Driver& driver) {
    if (!state)
        return;
    Hand& hand = driver.GetHand();
    if (hand.IsDown()) {
        // A running pour is never cut short; without one, a press is lifted from its 31st frame,
        // and a later call presses again.
        if (!state->IsPouring() && hand.FramesDown() > pourFrames)
            hand.Up();
        return;
    }
    const StepDefine* step =
        state->LevelAsset() ? &state->LevelAsset()->steps[static_cast<size_t>(state->StepIndex())] : nullptr;
    // The choice is asked for again each frame until it is done and the tool change is over.
    if (!step || !chooser.Choose(driver, chooser.ItemFor(step->PreferredItem())) || state->IsChangingTool())
        return;
    const SceneObject* button = World::Find("GameMenu/Lower/SprinkleButton");
    if (const std::optional<Vec2> point = button && Hand::GameListens() ? Driver::PressPoint(*button) : std::nullopt)
        hand.Down(*point);
}

std::string SprinklePlayer::Doing() const {
    return "pouring sprinkles";
}

float SprinklePlayer::Progress() const {
    return state && state->sprinkleMax > 0
               ? static_cast<float>(state->sprinkleCount) / static_cast<float>(state->sprinkleMax)
               : 0.f;
}

} // namespace velmora::playtest
