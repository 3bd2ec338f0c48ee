/*
 * Enters the physics world when enabled and leaves it when disabled; `body` is null outside that
 * span.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace velmora {

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("center", center);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return body && PhysicsWorld::Current().Raycast(*this, ray, hit, maxDistance);
}

// Of several colliders on one object, the one that the `Rigidbody` names as its shape gets it; the
// others get null.
Rigidbody* Collider::AttachedRigidbody() const {
    Rigidbody* rigidbody = Object().Get<Rigidbody>();
    return rigidbody && rigidbody->IsRunning() && rigidbody->Shape() == this ? rigidbody : nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

} // namespace velmora
