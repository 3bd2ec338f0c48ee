/*
 * Gives a collider its ball shape, with the scale already worked into the radius.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/Shapes.h"

namespace velmora {

VELMORA_COMPONENT(SphereCollider);

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

// Scales (1, 2, 1) and (2, 2, 2) give equal keys: radius 0.5 becomes 1 in both.
Collider::ShapeKey SphereCollider::Key(Vec3 scale) const {
    return {radius * LargestAxis(scale), center.x, center.y, center.z};
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) {
    return std::make_unique<btSphereShape>(std::max(std::abs(radius) * LargestAxis(scale), thinnest));
}

} // namespace velmora
