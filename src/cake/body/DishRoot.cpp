#include "cake/body/DishRoot.h"

#include "engine/core/Time.h"
#include "engine/scene/Tweens.h"

namespace velmora {
namespace {

/// At this distance from the axis the turntable runs at its base speed.
constexpr float baseSpeedRadius = 0.75f;
/// How much faster the turntable runs while it shows a cake off, and for how long it speeds up and slows down.
constexpr float showSpeedUp = 5.f;
constexpr float speedUpSeconds = 2.f;
constexpr float showSlowDownSeconds = 1.f;

} // namespace

void DishRoot::Describe(Fields& fields) {
    fields("cakeRoot", cakeRoot);
    fields("rotateSpeed", rotateSpeed);
}

void DishRoot::OnPhysicsStep() {
    if (rotateSpeed == 0.f || !cakeRoot)
        return;
    SceneObject& cake = cakeRoot->Object();
    Vec3 angles = cake.LocalEuler();
    angles.y += rotateSpeed * Time::physicsStep;
    cake.SetLocalEuler(angles);
}

void DishRoot::ResetSpeed() {
    if (cakeRoot)
        Tweens::Kill(cakeRoot->Object());
    rotateSpeed = orginSpeed;
}

void DishRoot::SetSpeedWithRadius(float radius) {
    if (cakeRoot)
        Tweens::Kill(cakeRoot->Object());
    // On the axis itself there is nothing to slow down for.
    rotateSpeed = radius == 0.f ? orginSpeed : (orginSpeed + orginSpeed * baseSpeedRadius / radius) * 0.5f;
}

Routine DishRoot::GenerateCakeAt(AssetRef<LevelDefineAsset> levelDefine, float angle, bool finished) {
    Object().SetLocalEuler({0.f, angle, 0.f});
    // The build belongs to the cake root, so that it ends with the cake and gives its turn back.
    const RoutineHandle build = cakeRoot->StartRoutine(cakeRoot->GenerateCake(std::move(levelDefine), finished));
    co_await build;
}

Routine DishRoot::AccountShow(float rotatetime, int num) {
    ResetSpeed();
    SceneObject& cake = cakeRoot->Object();
    const float turn = static_cast<float>(num) * 360.f - cake.LocalEuler().y;
    // The turn adds to the yaw frame by frame, so the turntable's own turning goes on beside it.
    Tweens::Custom(&cake, rotatetime, [object = Ref<SceneObject>(cake), turn]() -> TweenPlayer::Apply {
        return [object, turn, done = 0.f](float t) mutable {
            Vec3 angles = object->LocalEuler();
            angles.y += (t - done) * turn;
            done = t;
            object->SetLocalEuler(angles);
        };
    }).WithEase(Ease::Linear);
    co_await Seconds(rotatetime);
}

Tween DishRoot::SpeedTween(float from, float to, float seconds) {
    return Tweens::Value(*this, from, to, seconds, [this](float speed) { SetRotateSpeed(speed); });
}

Routine DishRoot::ExchangeState(AssetRef<LevelDefineAsset> levelDefine, bool finished) {
    co_await SpeedTween(orginSpeed, orginSpeed * showSpeedUp, speedUpSeconds);
    const RoutineHandle build = cakeRoot->StartRoutine(cakeRoot->GenerateCake(std::move(levelDefine), finished));
    co_await build;
    co_await SpeedTween(orginSpeed * showSpeedUp, orginSpeed, speedUpSeconds);
}

Routine DishRoot::Showcase() {
    co_await SpeedTween(orginSpeed, orginSpeed * showSpeedUp, speedUpSeconds);
    co_await SpeedTween(orginSpeed * showSpeedUp, orginSpeed, showSlowDownSeconds);
}

VELMORA_COMPONENT(DishRoot);

} // namespace velmora
