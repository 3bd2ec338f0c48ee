#pragma once

#include "engine/scene/Component.h"

class btRigidBody;

namespace velmora {

class Collider;

/// Whether a fast body is swept from one step to the next, so that it cannot pass through thin walls.
enum class CollisionDetection { Discrete, Continuous };

enum class ForceMode {
    Force,         ///< Newtons, over the step.
    Acceleration,  ///< Over the step, whatever the mass.
    Impulse,       ///< At once.
    VelocityChange ///< At once, whatever the mass.
};

/// Lets the physics world move its object: by gravity, pushes and collisions, or, when kinematic, only by the scripts
/// that set its pose, while it pushes others away. It takes its shape from the first collider of its object, and does
/// nothing without one. Settings count from the next step.
class Rigidbody final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Degrees per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

    float mass = 1.f;
    /// Slows it down in proportion to its speed: 0 for none, a few for a feather.
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;

private:
    friend class Collider;
    friend class PhysicsWorld;

    Collider* Shape() const;
    /// Null unless the world moves it.
    btRigidBody* Body() const;

    /// Kept until the body exists, so that a body may be launched in the frame that made it.
    Vec3 launchVelocity;
    Vec3 launchSpin;
};

} // namespace velmora
