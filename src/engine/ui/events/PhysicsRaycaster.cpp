/*
 * Casts one ray through the screen point from the camera on its own object and appends at most one
 * hit, leaving earlier ones in place, as the event system passes the same list to each raycaster
 * and sorts it afterwards. Without a running camera it adds nothing.
 */
#include "engine/ui/events/PhysicsRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace velmora {

VELMORA_COMPONENT(PhysicsRaycaster);

void PhysicsRaycaster::Describe(Fields& fields) {
    fields("eventMask", eventMask);
    fields("maxDistance", maxDistance);
}

void PhysicsRaycaster::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) const {
    const Camera* camera = Object().Get<Camera>();
    if (!camera || !camera->IsRunning())
        return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, maxDistance, eventMask) || !hit.collider)
        return;
    hits.push_back({hit.collider->Object(), hit.point, hit.distance, false});
}

} // namespace velmora
