/*
 * Reads and changes the motion of the Bullet body that belongs to the object's first running
 * collider. Calls look that body up afresh through `Body` and hold no pointer to it. While there
 * is no body that the world moves, velocities are written to and read from the launch fields,
 * whereas forces and wake-ups are dropped. Angular speeds are in degrees on this side and in
 * radians in Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"

namespace velmora {
namespace {

btVector3 DegreesToRadians(Vec3 degrees) {
    return ToBullet(degrees * (pi / 180.f));
}

} // namespace

VELMORA_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic);
    fields("collisionDetection", collisionDetection);
}

// With several running colliders, the order of the object's components decides: the first one
// wins.
Collider* Rigidbody::Shape() const {
    for (const auto& component : Object().Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->IsRunning())
            return collider;
    return nullptr;
}

// A static or kinematic body counts as none, so velocities set on a kinematic rigidbody land in
// the launch fields.
btRigidBody* Rigidbody::Body() const {
    Collider* collider = IsRunning() ? Shape() : nullptr;
    btRigidBody* body = collider ? collider->body : nullptr;
    return body && !body->isStaticOrKinematicObject() ? body : nullptr;
}

Vec3 Rigidbody::Velocity() const {
    const btRigidBody* body = Body();
    return body ? FromBullet(body->getLinearVelocity()) : launchVelocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (btRigidBody* body = Body()) {
        body->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move a sleeping body, and a new velocity alone does not wake it.
        body->activate(true);
    } else {
        launchVelocity = velocity;
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    const btRigidBody* body = Body();
    return body ? FromBullet(body->getAngularVelocity()) * (180.f / pi) : launchSpin;
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (btRigidBody* body = Body()) {
        body->setAngularVelocity(DegreesToRadians(degreesPerSecond));
        body->activate(true);
    } else {
        // Kept in degrees, so the getter hands it back without conversion.
        launchSpin = degreesPerSecond;
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody* body = Body();
    if (!body)
        return;
    // Bullet keeps the inverse mass: 0.5 gives 2 here, and 0 would give 0 instead of a division by
    // zero.
    const float massOf = body->getInvMass() > 0.f ? 1.f / body->getInvMass() : 0.f;
    switch (mode) {
    case ForceMode::Force: body->applyCentralForce(ToBullet(force)); break;
    // Bullet divides a force by the mass, so it is multiplied in first: 3 m/s² on 2 kg is applied
    // as 6 N.
    case ForceMode::Acceleration: body->applyCentralForce(ToBullet(force * massOf)); break;
    case ForceMode::Impulse: body->applyCentralImpulse(ToBullet(force)); break;
    case ForceMode::VelocityChange: body->setLinearVelocity(body->getLinearVelocity() + ToBullet(force)); break;
    }
    body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Body();
    return body && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = Body())
        body->activate(true);
}

} // namespace velmora
