#include "engine/physics/SphereCollider.h"

#include "engine/physics/Shapes.h"

namespace velmora {

VELMORA_COMPONENT(SphereCollider);

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

Collider::ShapeKey SphereCollider::Key(Vec3 scale) const {
    return {radius * LargestAxis(scale)};
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) {
    return std::make_unique<btSphereShape>(radius * LargestAxis(scale));
}

} // namespace velmora
