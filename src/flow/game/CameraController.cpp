/*
 * Tweens its object to a viewpoint given as an object or by name. Both static calls go through
 * instance to MoveTo, which drops the running tweens first.
 */
#include "flow/game/CameraController.h"

#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"

namespace velmora {

void CameraController::Describe(Fields& fields) {
    fields("cameraPos", cameraPos);
}

void CameraController::OnDestroy() {
    // A newer controller may have taken over instance already, and must keep it.
    if (instance == this)
        instance = nullptr;
}

Tween CameraController::MoveCamera(const SceneObject& target, float time) {
    if (!instance)
        return {};
    return instance->MoveTo(target, time == 0.f ? defaultTime : time);
}

Tween CameraController::MoveCamera(std::string_view targetName, float time) {
    if (!instance)
        return {};
    // The lookup runs only while the field is empty; its result is kept for later calls.
    if (!instance->cameraPos)
        instance->cameraPos = World::Find("CameraPos");
    if (!instance->cameraPos)
        return {};
    for (const auto& child : instance->cameraPos->Children())
        if (child->name == targetName)
            return instance->MoveTo(*child, time);
    return {};
}

// The turn is not answered: it ends with the move, which is what callers wait for.
Tween CameraController::MoveTo(const SceneObject& target, float time) {
    Tweens::Kill(Object());
    Tweens::Rotate(Object(), target.Rotation(), time);
    return Tweens::Move(Object(), target.Position(), time);
}

VELMORA_COMPONENT(CameraController);

} // namespace velmora
