/*
 * Sprays the cake by holding the can down and sweeping it up and down between the foot and just
 * above the body's top. Each frame first measures coverage, then either finishes a stalled step
 * with Next, picks the item and presses, or moves the held finger on. The sweep's height and
 * direction outlast a lifted finger, so spraying resumes where it stopped.
 */
#include "playtest/steps/PaintPlayer.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "playtest/Driver.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/paint/ProjectorPaintState.h"

#include <algorithm>

namespace velmora::playtest {

PaintPlayer::PaintPlayer(ProjectorPaintState& paint, PlayStyle style) : state(&paint), chooser(style) {}

float PaintPlayer::BodyTop() const {
    const LevelBrowserState* browser = Game::GetState<LevelBrowserState>();
    const CakeRoot* cake = browser && browser->useDish ? browser->useDish->cakeRoot.Get() : nullptr;
    // Without a cake body to measure, a height of 1 stands in; it also keeps `max_element` below
    // from running on an empty profile.
    if (!cake || cake->Body().IsEmpty())
        return 1.f;
    const auto& profile = cake->Body().controlPositions;
    return std::max_element(profile.begin(), profile.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; })->y;
}

void PaintPlayer::Act(Driver& driver) {
    if (!state || !state->tool)
        return;
    const ProjectorPaintTool& can = *state->tool;
    Hand& hand = driver.GetHand();
    const float covered = Progress();
    // Compares with the best coverage so far, so it has to come before the update below. Time with
    // the finger up counts as stalled too.
    stalledFor = covered > lastCovered ? 0.f : stalledFor + Time::Delta();
    lastCovered = std::max(lastCovered, covered);
    const GameMenuViewModel* menu = GameMenuViewModel::instance.Get();
    if (menu && menu->ShowNextButton() && stalledFor > stallSeconds) {
        FinishWithNext(driver);
        return;
    }
    if (hand.IsDown() && Abandoned(can, hand))
        hand.Up();
    const float high = BodyTop() + overTop;
    if (!hand.IsDown()) {
        const StepDefine* step =
            state->LevelAsset() ? &state->LevelAsset()->steps[static_cast<size_t>(state->StepIndex())] : nullptr;
        // Until the chooser reports the item as picked, the frame ends here and the finger stays
        // up.
        if (!step || !chooser.Choose(driver, chooser.ItemFor(step->PreferredItem())))
            return;
        if (const Vec2 finger = FingerFor(can, {0.f, height, SurfaceDepth(can)}); ToolTakes(can, finger))
            hand.Down(finger);
        return;
    }
    height += direction * sweepSpeed * Time::Delta();
    if (height >= high || height <= foot) {
        // Brings the height back to the limit before turning round; left outside, a shorter next
        // frame might not bring it back in, and the direction would flip again.
        height = std::clamp(height, foot, high);
        direction = -direction;
    }
    hand.MoveTo(FingerFor(can, {0.f, height, SurfaceDepth(can)}));
}

// Where the can cannot reach, as under a wide top, the coverage stops growing; Next ends the step as it stands.
void PaintPlayer::FinishWithNext(Driver& driver) {
    Hand& hand = driver.GetHand();
    // Lifts the finger first and leaves the tap to a later frame, since the held finger is still
    // spraying.
    if (hand.IsDown()) {
        hand.Up();
        return;
    }
    const SceneObject* next = Hand::GameListens() ? World::Find("GameMenu/Lower/Next") : nullptr;
    if (const std::optional<Vec2> point = next ? Driver::PressPoint(*next) : std::nullopt)
        driver.Tap(*point);
}

std::string PaintPlayer::Doing() const {
    return "spraying paint";
}

float PaintPlayer::Progress() const {
    const PaintRatioCalculator* ratio = state ? state->RatioCalculator() : nullptr;
    // Without a state or a calculator the coverage reads as 0, which `Act` takes as no growth.
    return ratio ? ratio->GetCoveredRatio() : 0.f;
}

} // namespace velmora::playtest
