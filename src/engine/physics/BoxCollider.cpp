#include "engine/physics/BoxCollider.h"

#include "engine/physics/Shapes.h"

namespace velmora {

VELMORA_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

Collider::ShapeKey BoxCollider::Key(Vec3 scale) const {
    const Vec3 extent = size * glm::abs(scale);
    return {extent.x, extent.y, extent.z};
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) {
    const Vec3 half = size * glm::abs(scale) * 0.5f;
    return WithMargin(std::make_unique<btBoxShape>(ToBullet(half)), std::min({half.x, half.y, half.z}));
}

} // namespace velmora
