#include "playtest/steps/ShapePlayer.h"

#include "engine/core/Time.h"
#include "playtest/Driver.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/shape/ShapeState.h"

#include <algorithm>

namespace velmora::playtest {

ShapePlayer::ShapePlayer(ShapeState& shape) : state(&shape) {
    // From the foot of the target up to the top of the uncut body, which may stand above the target's.
    const auto byHeight = [](Vec2 a, Vec2 b) { return a.y < b.y; };
    const AssetRef<LevelDefineAsset>& level = shape.levelDefine;
    if (level && !level->targetShape.empty() && !level->originShape.empty()) {
        low = std::min_element(level->targetShape.begin(), level->targetShape.end(), byHeight)->y + marginBelow;
        const float top = std::max_element(level->originShape.begin(), level->originShape.end(), byHeight)->y;
        high = std::max(low, top - marginAbove);
    }
    height = (low + high) * 0.5f;
}

void ShapePlayer::Act(Driver& driver) {
    if (!state || !state->shapeTool)
        return;
    const ShapeTool& knife = *state->shapeTool;
    Hand& hand = driver.GetHand();
    if (hand.IsDown() && Abandoned(knife, hand))
        hand.Up();
    if (!hand.IsDown()) {
        if (const Vec2 finger = FingerFor(knife, {offAxis, height, SurfaceDepth(knife)}); ToolTakes(knife, finger))
            hand.Down(finger);
        return;
    }
    height += direction * sweepSpeed * Time::Delta();
    if (height >= high || height <= low) {
        height = std::clamp(height, low, high);
        direction = -direction;
    }
    hand.MoveTo(FingerFor(knife, {offAxis, height, SurfaceDepth(knife)}));
}

std::string ShapePlayer::Doing() const {
    return "cutting with the knife";
}

float ShapePlayer::Progress() const {
    // Next shows once most of the body has been cut away.
    const GameMenuViewModel* menu = GameMenuViewModel::instance.Get();
    return menu && menu->ShowNextButton() ? 0.8f : 0.f;
}

} // namespace velmora::playtest
