/*
 * Builds one endless tween chain at the start and needs no per-frame work of its own.
 */
#include "framework/ui/effects/CurveEffectUI.h"

#include "engine/scene/Tweens.h"

namespace velmora {
namespace {

constexpr float swingDegrees = 5.f;
constexpr float swingSeconds = 0.1f;
constexpr int swingRounds = 4;
constexpr float restSeconds = 1.f;

} // namespace

void CurveEffectUI::OnStart() {
    SceneObject& element = Object();
    Sequence wiggle = Tweens::Chain(*this);
    // Four rounds of four 0.1-second legs take 1.6 seconds, so with the rest one loop lasts 2.6
    // seconds.
    for (int round = 0; round < swingRounds; ++round)
        for (const float z : {swingDegrees, 0.f, -swingDegrees, 0.f})
            wiggle = wiggle.Then(Tweens::Rotate(element, Euler({0.f, 0.f, z}), swingSeconds));
    wiggle.ThenWait(restSeconds).WithLoops(Tween::forever);
}

VELMORA_COMPONENT(CurveEffectUI);

} // namespace velmora
