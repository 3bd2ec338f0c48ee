/*
 * Keeps the view as a target, a distance and two angles, and derives the camera's position and
 * rotation from them each frame after the updates.
 */
#include "authoring/host/OrbitCamera.h"

#include "authoring/drivers/MousePick.h"
#include "engine/platform/Input.h"

namespace velmora {
namespace {

constexpr int orbitButton = 1;

} // namespace

VELMORA_COMPONENT(OrbitCamera);

void OrbitCamera::Describe(Fields& fields) {
    fields("target", target);
    fields("distance", distance);
    fields("yaw", yaw);
    fields("pitch", pitch);
}

void OrbitCamera::OnLateUpdate() {
    const Vec2 mouse = Input::MousePosition();
    if (!MousePick::pointerTaken) {
        // The frame of the press is left out, so movement before it does not turn the view.
        if (Input::GetMouseButton(orbitButton) && !Input::GetMouseButtonDown(orbitButton)) {
            yaw += (mouse.x - lastMouse.x) * degreesPerPixel;
            pitch = std::clamp(pitch - (mouse.y - lastMouse.y) * degreesPerPixel, -steepest, steepest);
        }
        // Zoom is proportional: one step takes 3 to 2.7.
        distance = std::max(closest, distance * (1.f - Input::WheelDelta() * zoomStep));
    }
    // Recorded even while the pointer is taken, or the view would jump afterwards.
    lastMouse = mouse;
    Place();
}

void OrbitCamera::Place() {
    const Quat turn = Euler({pitch, yaw, 0.f});
    // With both angles 0 and distance 3, the camera stands 3 behind the target on -Z, looking at
    // it.
    Object().SetPosition(target - turn * axisZ * distance);
    Object().SetRotation(turn);
}

} // namespace velmora
