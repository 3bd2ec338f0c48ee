#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

#include <array>

class btCollisionShape;
class btRigidBody;

namespace velmora {

class Rigidbody;

/// The shape of its object in the physics world: solid, or a trigger volume that only reports what comes and goes.
/// Without a `Rigidbody` it stays where its object is put; once a script moves it, it pushes bodies out of its way.
/// It is in the world while it runs; the shape follows the object's scale, and is made anew when its fields change.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// A ray against this collider alone, whatever its layer. False when it is not running.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = unlimited);
    /// The body that moves it: the running `Rigidbody` of its object, if this is the object's first collider.
    Rigidbody* AttachedRigidbody() const;

    bool isTrigger = false;
    Vec3 center; ///< In the object's space, before its scale.

protected:
    /// Whatever decides the shape: its measures and the object's scale. A change makes the shape anew.
    using ShapeKey = std::array<float, 8>;

    virtual ShapeKey Key(Vec3 scale) const = 0;
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) = 0;
    /// Adds what only the shape knows to a hit, such as the texture coordinate on a mesh.
    virtual void CompleteHit(RaycastHit& /*hit*/) const {}
    /// Where the shape sits in the object's space; the mesh sits at the object's origin.
    virtual Vec3 Offset() const { return center; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    btRigidBody* body = nullptr; ///< Owned by the world while the collider runs.
};

} // namespace velmora
