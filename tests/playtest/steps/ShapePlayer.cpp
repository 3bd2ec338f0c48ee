#include "playtest/steps/ShapePlayer.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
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
    const float body = BodySize();
    idleFor = body == lastBodySize ? idleFor + Time::Delta() : 0.f;
    lastBodySize = body;
    const GameMenuViewModel* menu = GameMenuViewModel::instance.Get();
    if (tappedNext || (menu && menu->ShowNextButton() && idleFor > idleSeconds)) {
        FinishWithNext(driver);
        return;
    }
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

// The sum of the profile's radii, which every cut shrinks. The knife's crumbs are no sign: they also show where the
// body stands cut to the outline already.
float ShapePlayer::BodySize() const {
    const CakeRoot* cake = state && state->useDish ? state->useDish->cakeRoot.Get() : nullptr;
    float size = 0.f;
    if (cake)
        for (const Vec3& point : cake->Body().controlPositions)
            size += glm::length(Vec2(point.x, point.z));
    return size;
}

// What the knife cannot reach from its sliding surface, such as a narrow top far inside it, the automatic cut takes.
void ShapePlayer::FinishWithNext(Driver& driver) {
    Hand& hand = driver.GetHand();
    if (hand.IsDown()) {
        hand.Up();
        return;
    }
    if (tappedNext)
        return;
    if (const SceneObject* next = Hand::GameListens() ? World::Find("GameMenu/Lower/Next") : nullptr)
        if (const std::optional<Vec2> point = Driver::PressPoint(*next)) {
            driver.Tap(*point);
            tappedNext = true;
        }
}

std::string ShapePlayer::Doing() const {
    return tappedNext ? "waiting for the automatic cut" : "cutting with the knife";
}

float ShapePlayer::Progress() const {
    // Next shows once most of the body has been cut away.
    const GameMenuViewModel* menu = GameMenuViewModel::instance.Get();
    return menu && menu->ShowNextButton() ? 0.8f : 0.f;
}

} // namespace velmora::playtest
