#pragma once

#include "engine/core/Math.h"

namespace velmora {

class Collider;

/// Two solid colliders touching, as one of them sees it.
struct Collision {
    /// The other collider.
    Collider& collider;
    /// A point where they touch, and the other's surface normal there, pointing toward this one.
    Vec3 point;
    Vec3 normal;
    /// This body's velocity less the other's.
    Vec3 relativeVelocity;
};

/// Mixed into a component that wants to hear when its object's colliders touch others or meet trigger volumes. The
/// calls come after each physics step, to the running components on the objects of both colliders. A collider that is
/// switched off or destroyed leaves without an exit.
class ContactReceiver {
public:
    virtual ~ContactReceiver() = default;

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// `other` is the collider that is not this object's, whichever of the two is the trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

} // namespace velmora
