/*
 * Keeps one Bullet body for each running collider and carries poses and contacts between the scene
 * and Bullet. A step first brings the bodies up to date with what scripts changed, then simulates,
 * writes the poses of moving bodies back to their objects, and tells the components who touched
 * whom. Ray queries bring the bodies up to date too, so they see changes made since the last step.
 * Pose versions and shape keys tell which bodies need work, and serial numbers give contacts a
 * fixed order.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"

#include <bit>
#include <cmath>

namespace velmora {
namespace {

// Set by the constructor and cleared by the destructor; a second world would take the place of the
// first here.
PhysicsWorld* current = nullptr;

/// Nearer than this, two colliders touch: resting bodies hover within it.
constexpr float touchDistance = 0.005f;
/// A move of more than this in one step is a jump, which pushes nothing, rather than a motion.
constexpr float jumpDistance = 1.f;
/// Rays that are told no limit stop here, far beyond any room.
constexpr float farthestRay = 1e4f;
/// Bullet needs some mass for a body that it moves.
constexpr float lightest = 1e-6f;
/// Continuous detection sweeps a ball of this share of the body's smallest half measure.
constexpr float sweptShare = 0.5f;

enum class Kind { Static, Kinematic, Dynamic };
// The values index the hook tables in `Deliver`, so both must keep the same order.
enum Phase { enter, stay, exit };

// The row in the layer matrix is the place of the layer's bit: a bit of 8 gives row 3.
size_t IndexOf(Layer layer) {
    return static_cast<size_t>(std::countr_zero(layer.Bit()));
}

Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

/// Bullet damps by a share per second; drag slows by 1 / (1 + drag × step) in each step.
float DampingOf(float drag) {
    const float step = Time::physicsStep;
    // Bullet multiplies the velocity by (1 - damping) ^ step, and the power of -1 / step cancels
    // that exponent. With drag 1 and a step of 0.02, damping is 1 - 1.02 ^ -50, about 0.63, and
    // one step divides the velocity by 1.02. Negative drag counts as none.
    return Clamp01(1.f - std::pow(1.f + std::max(drag, 0.f) * step, -1.f / step));
}

btTransform PoseOf(const Collider& collider, Vec3 offset) {
    const SceneObject& object = collider.Object();
    // A Bullet transform has no scale: the shape carries it, and `PointToWorld` applies it to the
    // offset.
    return btTransform(ToBullet(object.Rotation()), ToBullet(object.PointToWorld(offset)));
}

/// A ray that meets only the colliders that the query asks for, and remembers which triangle it met.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, LayerMask layerMask, QueryTriggers queryTriggers)
        : ClosestRayResultCallback(from, to), mask(layerMask), triggers(queryTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // This replaces Bullet's test of groups and masks, which could not tell layers apart, as
        // all bodies enter with the same group.
        const Collider* collider = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return mask.Contains(collider->Object().layer) && (triggers == QueryTriggers::Collide || !collider->isTrigger);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports a hit when it is nearer than the last, so the triangle of the final call
        // belongs to the nearest hit. Shapes without triangles pass no shape info.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    LayerMask mask;
    QueryTriggers triggers;
    int triangle = -1;
};

/// A ray with a place, a direction and a length, which Bullet can follow.
bool Casts(const Ray& ray, float maxDistance) {
    const bool finite = std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z);
    // Infinity is a valid limit and is cut short later; the comparison also turns away a distance
    // that is not a number.
    return finite && Normalized(ray.direction) != Vec3() && maxDistance > 0.f;
}

} // namespace

struct PhysicsWorld::Bullet : btOverlapFilterCallback {
    Bullet() {
        // With this callback in place, Bullet asks it about each new pair instead of comparing
        // groups and masks.
        world.getPairCache()->setOverlapFilterCallback(this);
        world.setGravity(ToBullet(Physics::earthGravity));
    }

    /// Pairs that only scripts move and that are both solid have nothing to say to each other.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto* one = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* other = static_cast<const btCollisionObject*>(second->m_clientObject);
        // A trigger has no contact response, so a pair with one passes even if neither body is
        // moved by the world.
        const bool matters = !one->isStaticOrKinematicObject() || !other->isStaticOrKinematicObject() ||
                             !one->hasContactResponse() || !other->hasContactResponse();
        return matters && Collides(*ColliderOf(one), *ColliderOf(other));
    }

    // The world uses the four members before it, so it must be declared last: it is then built
    // last and destroyed first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct PhysicsWorld::Body {
    /// What the body must be now: moved by the world, by scripts, or not at all.
    Kind Wanted() const {
        if (const Rigidbody* rigidbody = collider->AttachedRigidbody())
            return rigidbody->isKinematic ? Kind::Kinematic : Kind::Dynamic;
        // `moved` is not taken back, so a collider that a script has once moved stays kinematic
        // until it leaves the world or gains a body.
        return moved ? Kind::Kinematic : Kind::Static;
    }

    Collider* collider = nullptr;
    // Declared before `rigid`, which points to it, so that the body is destroyed first.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    Collider::ShapeKey key{};
    Kind kind = Kind::Static;
    int serial = 0;       ///< Orders contacts the same way in every run, so that a seed replays a game.
    uint32_t pose = 0;    ///< The object's pose version that the body matches.
    Layer layer;          ///< The object's layer when the body's pairs were last sorted.
    bool trigger = false; ///< Whether it was a trigger then.
    bool moved = false;   ///< A script moved it after its first step: from then on it pushes.
    bool stepped = false; ///< It has been through a step; until then a move only places it.
};

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) {
    // All bits set: each layer collides with each until `SetLayersCollide` clears some.
    layerMatrix.fill(~0u);
    current = this;
}

PhysicsWorld::~PhysicsWorld() {
    for (const auto& body : bodies)
        Log::Error("the collider of {} is left over at shutdown", body->collider->Object().FullPath());
    // `Remove` also clears the pointer in each collider, so none is left pointing at a destroyed
    // body.
    while (!bodies.empty())
        Remove(*bodies.back()->collider);
    current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (!current)
        ThrowNullReference("PhysicsWorld");
    return *current;
}

void PhysicsWorld::Step(float seconds) {
    // Script changes must be in before the simulation, or the step would work from old poses,
    // masses and launches.
    Follow(true);
    // With no substeps allowed, Bullet takes `seconds` as one whole step and keeps no remainder,
    // so the caller decides the step length.
    bullet->world.stepSimulation(seconds, 0);
    for (const auto& body : bodies)
        body->stepped = true;
    // Poses go back before contacts are told, so the hooks find objects where the step left them.
    WriteBack();
    ReportContacts();
}

void PhysicsWorld::Add(Collider& collider) {
    Body& body = *bodies.emplace_back(std::make_unique<Body>());
    body.collider = &collider;
    // A collider that is switched off and on gets a new number, so its contacts begin with an
    // enter again. It must not be in the world already, or it would have two bodies.
    body.serial = ++serials;
    Rebuild(body);
}

void PhysicsWorld::Refresh(Collider& collider) {
    for (const auto& body : bodies)
        if (body->collider == &collider)
            Rebuild(*body);
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto found = std::ranges::find(bodies, &collider, [](const auto& body) { return body->collider; });
    if (found == bodies.end())
        return;
    // The body must leave Bullet's lists before `erase` destroys it.
    bullet->world.removeRigidBody((*found)->rigid.get());
    // Touches are keyed by serial numbers. Dropping them here is what keeps the next report from
    // sending an exit for this collider.
    std::erase_if(touches, [serial = (*found)->serial](const auto& touch) {
        return touch.first.first == serial || touch.first.second == serial;
    });
    collider.body = nullptr;
    bodies.erase(found);
}

void PhysicsWorld::Follow(bool stepping) {
    for (const auto& body : bodies)
        Follow(*body, stepping);
}

void PhysicsWorld::Follow(Body& body, bool stepping) {
    const Collider& collider = *body.collider;
    const SceneObject& object = collider.Object();
    const uint32_t pose = object.PoseVersion();
    // The first move after a step makes a static body kinematic: `Wanted` then differs from
    // `kind`, and the body is rebuilt below.
    if (pose != body.pose && body.stepped && body.kind == Kind::Static)
        body.moved = true;
    const Kind kind = body.Wanted();
    // The key catches changes of scale, centre and measures, which the pose version alone need not
    // show.
    if (kind != body.kind || collider.Key(object.WorldScale()) != body.key) {
        Rebuild(body);
    } else if (pose != body.pose) {
        btRigidBody& rigid = *body.rigid;
        const btTransform place = PoseOf(collider, collider.Offset());
        // The interpolation transform holds the place at the last step. A move of 0.1 in a step of
        // 0.02 gives a velocity of 5; a move of 1.5 is a jump and gives none.
        const float jump = (place.getOrigin() - rigid.getInterpolationWorldTransform().getOrigin()).length();
        rigid.setWorldTransform(place);
        // A kinematic body finds its velocity from where it was at the last step.
        if (kind != Kind::Kinematic || !body.stepped || jump > jumpDistance)
            rigid.setInterpolationWorldTransform(place);
        // Bullet leaves a sleeping body where it is, so one that was moved must be woken to fall
        // or push from its new place.
        if (kind != Kind::Static)
            rigid.activate(true);
        // A ray may come before the next step, and it finds bodies by these bounds.
        bullet->world.updateSingleAabb(&rigid);
        body.pose = pose;
    }
    if (object.layer != body.layer || collider.isTrigger != body.trigger) {
        // The broadphase keeps the pairs that it found before; a body that comes in anew is sorted anew.
        bullet->world.removeRigidBody(body.rigid.get());
        Enter(body);
        if (body.kind != Kind::Static)
            body.rigid->activate(true);
    }
    // Mass, drag and launches matter to a step alone, so queries leave them waiting.
    if (stepping && body.kind == Kind::Dynamic)
        Settle(body);
}

void PhysicsWorld::Rebuild(Body& body) {
    Collider& collider = *body.collider;
    const SceneObject& object = collider.Object();
    // The old body lives until the end of this method, because its pose and velocities are read
    // below.
    const std::unique_ptr<btRigidBody> old = std::move(body.rigid);
    if (old)
        bullet->world.removeRigidBody(old.get());

    const Vec3 scale = object.WorldScale();
    body.key = collider.Key(scale);
    std::unique_ptr<btCollisionShape> oldShape = std::exchange(body.shape, collider.MakeShape(scale));
    body.kind = body.Wanted();
    // Bullet takes mass 0 for a body that it must not move. A dynamic kind implies an attached
    // `Rigidbody`, so the pointer is not null here.
    const float mass = body.kind == Kind::Dynamic ? std::max(collider.AttachedRigidbody()->mass, lightest) : 0.f;
    btVector3 inertia(0.f, 0.f, 0.f);
    if (mass > 0.f)
        body.shape->calculateLocalInertia(mass, inertia);
    // There is no motion state: `Follow` and `WriteBack` carry the poses themselves.
    body.rigid = std::make_unique<btRigidBody>(mass, nullptr, body.shape.get(), inertia);
    btRigidBody& rigid = *body.rigid;
    rigid.setUserPointer(&collider);
    rigid.setUserIndex(body.serial);
    rigid.setWorldTransform(PoseOf(collider, collider.Offset()));
    // Keeping the old place lets the very move that made a static body kinematic count as motion,
    // with a velocity that pushes.
    rigid.setInterpolationWorldTransform(old && body.kind == Kind::Kinematic ? old->getWorldTransform()
                                                                             : rigid.getWorldTransform());
    if (body.kind == Kind::Kinematic) {
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet works out the velocity of a kinematic body while it is awake, so it must not fall
        // asleep.
        rigid.setActivationState(DISABLE_DEACTIVATION);
    }
    // A falling body keeps its motion when its scale or centre changes.
    if (body.kind == Kind::Dynamic && old) {
        rigid.setLinearVelocity(old->getLinearVelocity());
        rigid.setAngularVelocity(old->getAngularVelocity());
    }
    Enter(body);
    // The pointer must change with each rebuild, since the old body is destroyed on return.
    collider.body = &rigid;
    body.pose = object.PoseVersion();
    // Adding a body to the world may give it the world's gravity, so its own settings come after
    // `Enter`.
    if (body.kind == Kind::Dynamic)
        Settle(body);
}

void PhysicsWorld::Enter(Body& body) {
    btRigidBody& rigid = *body.rigid;
    body.layer = body.collider->Object().layer;
    body.trigger = body.collider->isTrigger;
    const int flags = rigid.getCollisionFlags();
    const int passing = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // The flag must be right before the body is added, because the pair filter reads it as pairs
    // are found.
    rigid.setCollisionFlags(body.trigger ? flags | passing : flags & ~passing);
    // One group and a full mask for all bodies: layers and triggers are sorted by the callbacks
    // instead.
    bullet->world.addRigidBody(&rigid, 1, -1);
}

void PhysicsWorld::Settle(Body& body) {
    // Callers must have checked that the body is dynamic, as the attached `Rigidbody` is used
    // without a test.
    Rigidbody& rigidbody = *body.collider->AttachedRigidbody();
    btRigidBody& rigid = *body.rigid;
    rigid.setDamping(DampingOf(rigidbody.drag), DampingOf(rigidbody.angularDrag));
    // Without the flag, a later change of the world's gravity would reach this body too.
    rigid.setFlags(rigidbody.useGravity ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                        : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(rigidbody.useGravity ? ToBullet(gravity) : btVector3(0.f, 0.f, 0.f));
    const float mass = std::max(rigidbody.mass, lightest);
    // Bullet stores the inverse, found by the same division, so an unchanged mass compares equal
    // and its inertia is not worked out again in each step.
    if (rigid.getInvMass() != 1.f / mass) {
        btVector3 inertia;
        body.shape->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.updateInertiaTensor();
    }
    // Bounds in the shape's own axes give its half measures. With 0.5, 0.2 and 0.3 the swept ball
    // has radius 0.1, and a step that moves the body farther than that is swept. Zero turns the
    // sweep off.
    btVector3 low;
    btVector3 high;
    body.shape->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const float swept = rigidbody.collisionDetection == CollisionDetection::Continuous
                            ? sweptShare * std::min({half.x(), half.y(), half.z()})
                            : 0.f;
    rigid.setCcdMotionThreshold(swept);
    rigid.setCcdSweptSphereRadius(swept);
    // A launch is used up by the exchange, so it acts once. Either value sets both velocities: a
    // launch without spin stops the spin that was there. Spin is given in degrees, so 180 becomes
    // pi.
    if (rigidbody.launchVelocity != Vec3() || rigidbody.launchSpin != Vec3()) {
        rigid.setLinearVelocity(ToBullet(std::exchange(rigidbody.launchVelocity, {})));
        rigid.setAngularVelocity(ToBullet(std::exchange(rigidbody.launchSpin, {}) * (pi / 180.f)));
        rigid.activate(true);
    }
}

void PhysicsWorld::WriteBack() {
    for (const auto& body : bodies) {
        // A sleeping body has not moved, and the poses of the other kinds belong to the scripts.
        if (body->kind != Kind::Dynamic || !body->rigid->isActive())
            continue;
        SceneObject& object = body->collider->Object();
        const btTransform& place = body->rigid->getWorldTransform();
        const Quat rotation = FromBullet(place.getRotation());
        object.SetRotation(rotation);
        // Undoes the offset that `PoseOf` added. With offset (0, 1, 0), scale 2 and no rotation, a
        // body at height 5 puts its object at height 3.
        object.SetPosition(FromBullet(place.getOrigin()) - rotation * (body->collider->Offset() * object.WorldScale()));
        // Taken after the writes above, or the next `Follow` would mistake them for a script's
        // move.
        body->pose = object.PoseVersion();
    }
}

std::map<PhysicsWorld::Pair, PhysicsWorld::Touch> PhysicsWorld::FindTouches() const {
    std::map<Pair, Touch> found;
    btDispatcher& dispatcher = bullet->dispatcher;
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        const btManifoldPoint* deepest = nullptr;
        // Distances below zero mean overlap, so the smallest one is the deepest point. A manifold
        // can exist while its shapes are still apart; then no point qualifies and the pair is
        // skipped.
        for (int point = 0; point < manifold.getNumContacts(); ++point)
            if (const btManifoldPoint& contact = manifold.getContactPoint(point);
                contact.getDistance() < touchDistance && (!deepest || contact.getDistance() < deepest->getDistance()))
                deepest = &contact;
        Collider* first = ColliderOf(manifold.getBody0());
        Collider* second = ColliderOf(manifold.getBody1());
        // The pair was sorted when its bodies entered, and the matrix may have changed since.
        if (!deepest || !Collides(*first, *second))
            continue;
        // Bullet may hold a pair in either order. The lower serial goes first, so the same pair
        // has the same key in each step; the normal turns with the swap and still points toward
        // the first.
        const bool swap = manifold.getBody1()->getUserIndex() < manifold.getBody0()->getUserIndex();
        Vec3 normal = FromBullet(deepest->m_normalWorldOnB);
        if (swap) {
            std::swap(first, second);
            normal = -normal;
        }
        found[{first->body->getUserIndex(), second->body->getUserIndex()}] = {
            first, second, first->isTrigger || second->isTrigger, FromBullet(deepest->getPositionWorldOnB()), normal};
    }
    return found;
}

void PhysicsWorld::ReportContacts() {
    std::map<Pair, Touch> now = FindTouches();
    std::vector<std::pair<Touch, Phase>> events;
    // The map is sorted by serials, so enters and stays come in that order, and the exits follow
    // in the same order.
    for (const auto& [pair, touch] : now)
        events.emplace_back(touch, touches.contains(pair) ? stay : enter);
    // An exit carries the point and normal of the last step in which the two touched.
    for (const auto& [pair, touch] : touches)
        if (!now.contains(pair))
            events.emplace_back(touch, exit);
    // Hooks may switch colliders off, which erases from `touches`. The new set must be in place by
    // then, and the events are a list of their own that such a change does not disturb.
    touches = std::move(now);
    for (const auto& [touch, phase] : events)
        Deliver(touch, phase);
}

void PhysicsWorld::Deliver(const Touch& touch, int phase) const {
    static constexpr void (ContactReceiver::* triggerHooks[])(Collider&) = {
        &ContactReceiver::OnTriggerEnter, &ContactReceiver::OnTriggerStay, &ContactReceiver::OnTriggerExit};
    static constexpr void (ContactReceiver::* collisionHooks[])(const Collision&) = {
        &ContactReceiver::OnCollisionEnter, &ContactReceiver::OnCollisionStay, &ContactReceiver::OnCollisionExit};
    const auto velocity = [](const Collider& collider) {
        // An earlier hook may have switched the collider off, which leaves it without a body; it
        // then counts as still.
        return collider.body ? FromBullet(collider.body->getLinearVelocity()) : Vec3();
    };
    for (const bool firstHears : {true, false}) {
        const Ref<Collider>& hearer = firstHears ? touch.first : touch.second;
        const Ref<Collider>& other = firstHears ? touch.second : touch.first;
        // A hook of the first collider may have destroyed either one, and then the second has
        // nothing to hear.
        if (!hearer || !other)
            return;
        // Hooks may add or remove components, so the loop runs over a copy of the list, made of
        // references that can be tested before each call.
        std::vector<Ref<Component>> components;
        for (const auto& component : hearer->Object().Components())
            components.emplace_back(component.get());
        for (const Ref<Component>& component : components) {
            auto* receiver = dynamic_cast<ContactReceiver*>(component.Get());
            if (!receiver || !component->IsRunning() || !other || !hearer)
                continue;
            Log::Guard(component->Type().name, [&] {
                if (touch.trigger) {
                    (receiver->*triggerHooks[phase])(*other);
                    return;
                }
                // The stored normal points toward the first collider, so the second gets it
                // reversed. A hearer moving at 3 against another at -1 sees a relative velocity of
                // 4.
                const Collision collision{*other, touch.point, firstHears ? touch.normal : -touch.normal,
                                          velocity(*hearer) - velocity(*other)};
                (receiver->*collisionHooks[phase])(collision);
            });
        }
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    // This may rebuild bodies, so body pointers taken before a query may no longer hold after it.
    Follow(false);
    const Vec3 direction = Normalized(ray.direction);
    if (!Casts(ray, maxDistance))
        return false;
    const btVector3 from = ToBullet(ray.origin);
    // An infinite limit would give an end point that Bullet cannot use.
    const btVector3 to = ToBullet(ray.origin + direction * std::min(maxDistance, farthestRay));
    RayCallback callback(from, to, mask, triggers);
    bullet->world.rayTest(from, to, callback);
    if (!callback.hasHit())
        return false;
    // The fraction is of the shortened ray: 0.25 with a limit of 20 gives a distance of 5. On a
    // miss `hit` stays as it was.
    hit = {FromBullet(callback.m_hitPointWorld),
           Normalized(FromBullet(callback.m_hitNormalWorld)),
           callback.m_closestHitFraction * (to - from).length(),
           ColliderOf(callback.m_collisionObject),
           {},
           callback.triangle};
    if (glm::dot(hit.normal, direction) > 0.f)
        hit.normal = -hit.normal;
    // The shape reads the point and the triangle, so the hit must be filled in first.
    hit.collider->CompleteHit(hit);
    return true;
}

bool PhysicsWorld::Raycast(Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance) {
    Follow(false);
    const Vec3 direction = Normalized(ray.direction);
    // The body is tested after `Follow`, which may have replaced it.
    if (!Casts(ray, maxDistance) || !collider.body)
        return false;
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(),
                         ToBullet(ray.origin + direction * std::min(maxDistance, farthestRay)));
    RayCallback callback(from.getOrigin(), to.getOrigin(), LayerMask(), QueryTriggers::Collide);
    // Tests this one shape directly, so no other collider can stand in the way.
    btCollisionWorld::rayTestSingle(from, to, collider.body, collider.body->getCollisionShape(),
                                    collider.body->getWorldTransform(), callback);
    if (!callback.hasHit())
        return false;
    hit = {FromBullet(callback.m_hitPointWorld),
           Normalized(FromBullet(callback.m_hitNormalWorld)),
           callback.m_closestHitFraction * (to.getOrigin() - from.getOrigin()).length(),
           &collider,
           {},
           callback.triangle};
    if (glm::dot(hit.normal, direction) > 0.f)
        hit.normal = -hit.normal;
    collider.CompleteHit(hit);
    return true;
}

bool PhysicsWorld::Collides(const Collider& first, const Collider& second) {
    // Colliders on one object do not touch each other. One row is enough, because
    // `SetLayersCollide` writes both.
    return &first.Object() != &second.Object() && current &&
           (current->layerMatrix[IndexOf(first.Object().layer)] & second.Object().layer.Bit()) != 0;
}

namespace Physics {

Vec3 Gravity() {
    return PhysicsWorld::Current().gravity;
}

void SetGravity(Vec3 gravity) {
    PhysicsWorld& world = PhysicsWorld::Current();
    // Kept twice: `Settle` gives this value to each dynamic body that wants gravity, and Bullet
    // uses its own for bodies that enter.
    world.gravity = gravity;
    world.bullet->world.setGravity(ToBullet(gravity));
}

void SetLayersCollide(Layer first, Layer second, bool collide) {
    auto& matrix = PhysicsWorld::Current().layerMatrix;
    // Both rows change, so the answer does not depend on the order of the layers. Parting bits 2
    // and 8 clears 8 in row 1 and 2 in row 3.
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)})
        matrix[IndexOf(row)] = collide ? matrix[IndexOf(row)] | column.Bit() : matrix[IndexOf(row)] & ~column.Bit();
}

bool LayersCollide(Layer first, Layer second) {
    return (PhysicsWorld::Current().layerMatrix[IndexOf(first)] & second.Bit()) != 0;
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, mask, triggers);
}

} // namespace Physics
} // namespace velmora
