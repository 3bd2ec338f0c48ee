#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Raycaster.h"

namespace velmora {

/// Lets the scene's colliders take pointer events through its camera: a press on a collider's object goes to the
/// pointer handlers on it and above it, as for an interface element, unless the interface is in front. It lives on
/// the camera's object.
class PhysicsRaycaster : public Component, public Raycaster {
public:
    void Describe(Fields& fields) override;
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) const override;

    /// The layers whose colliders take pointers.
    LayerMask eventMask;
    float maxDistance = 1000.f;

private:
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
};

} // namespace velmora
