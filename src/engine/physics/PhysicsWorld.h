#pragma once

#include "engine/physics/Physics.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace velmora {

class Collider;

/// The physics world: a body for each running collider, the collision matrix and the contacts of the last step. The
/// `Engine` owns the one world and steps it right after the components' physics step.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    static PhysicsWorld& Current();

    /// Takes in what scripts moved, moves the bodies on by one step, and tells the components of the contacts.
    void Step(float seconds);

private:
    friend class Collider;
    friend class MeshCollider;
    friend bool Physics::Raycast(const Ray&, RaycastHit&, float, LayerMask, QueryTriggers);
    friend Vec3 Physics::Gravity();
    friend void Physics::SetGravity(Vec3);
    friend void Physics::SetLayersCollide(Layer, Layer, bool);
    friend bool Physics::LayersCollide(Layer, Layer);

    struct Bullet;
    struct Body;
    /// Two colliders that touched after a step. The first is the one whose body came first.
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
        Vec3 point;
        Vec3 normal; ///< On the second, toward the first.
    };
    /// The serial numbers of two bodies, the lower first.
    using Pair = std::pair<int, int>;

    void Add(Collider& collider);
    /// Makes the collider's shape anew at once.
    void Refresh(Collider& collider);
    void Remove(Collider& collider);
    /// Brings the bodies in line with their objects and colliders, before a step or a query.
    void Follow(bool stepping);
    void Follow(Body& body, bool stepping);
    void Rebuild(Body& body);
    /// Adds the body to Bullet's world as its collider now is: on its layer, solid or a trigger.
    void Enter(Body& body);
    /// Gives a body that the world moves its rigidbody's settings.
    void Settle(Body& body);
    /// Puts the objects of the moving bodies where the step left them.
    void WriteBack();
    std::map<Pair, Touch> FindTouches() const;
    void ReportContacts();
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers);
    bool Raycast(Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance);
    void Deliver(const Touch& touch, int phase) const;
    static bool Collides(const Collider& first, const Collider& second);

    std::unique_ptr<Bullet> bullet;
    std::vector<std::unique_ptr<Body>> bodies;
    std::map<Pair, Touch> touches;
    std::array<uint32_t, 32> layerMatrix;
    Vec3 gravity = Physics::earthGravity;
    int serials = 0;
};

} // namespace velmora
