/*
 * Compares the object's pose version at each update with the one last seen, and raises the
 * handle's index to its subscribers when the two differ. However often a handle moved between two
 * updates, they hear of it once.
 */
#include "authoring/editors/ControlPoint.h"

namespace velmora {
namespace {

constexpr Color forwardColor{0.f, 0.f, 1.f, 1.f};
constexpr Color upColor{0.f, 1.f, 0.f, 1.f};
constexpr Color rightColor{1.f, 0.f, 0.f, 1.f};

} // namespace

VELMORA_COMPONENT(ControlPoint);

void ControlPoint::Describe(Fields& fields) {
    fields("drawDirection", drawDirection);
    fields("index", index);
    fields("color", color);
}

void ControlPoint::OnStart() {
    // The starting pose counts as seen, so placing a handle before it starts raises no event.
    seenPose = Object().PoseVersion();
}

void ControlPoint::OnUpdate() {
    const uint32_t pose = Object().PoseVersion();
    if (pose == seenPose)
        return;
    seenPose = pose;
    transformChangedEvent.Raise(index);
}

void ControlPoint::OnDrawOverlay() {
    const SceneObject& object = Object();
    const Vec3 position = object.Position();
    Overlay::WireSphere(position, sphereRadius, color);
    if (!drawDirection)
        return;
    Overlay::Line(position, position + object.Forward() * axisLength, forwardColor);
    Overlay::Line(position, position + object.Up() * axisLength, upColor);
    Overlay::Line(position, position + object.Right() * axisLength, rightColor);
}

} // namespace velmora
