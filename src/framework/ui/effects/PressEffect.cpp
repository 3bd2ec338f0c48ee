/*
 * Plays the squeeze that the button components share, and returns its tween for the caller to own
 * or chain.
 */
#include "framework/ui/effects/PressEffect.h"

#include "engine/scene/Tweens.h"

namespace velmora {
namespace {

constexpr Vec3 pressPunch{-0.1f, -0.1f, -0.1f};
constexpr int pressVibrato = 10;
constexpr float pressElasticity = 1.f;

} // namespace

Tween PlayPressEffect(SceneObject& element) {
    // A squeeze cut short leaves an in-between scale, which repeated presses would otherwise build
    // on.
    element.SetLocalScale(1.f);
    return Tweens::PunchScale(element, pressPunch, pressEffectSeconds, pressVibrato, pressElasticity);
}

} // namespace velmora
