/*
 * Turns a radius, a height and an axis into a Bullet capsule, with one helper measuring for both
 * key and shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/Shapes.h"

namespace velmora {
namespace {

struct Measures {
    float radius;
    float straight; ///< Between the centres of the two round ends.
};

// The larger of the two scales across the axis widens the ends, since they must stay round. Radius
// 0.5 and height 2 along Y at scale (1, 2, 3) give radius 1.5 and straight part 2 * 2 - 3 = 1. A
// height below the diameter leaves a ball.
Measures Measure(const CapsuleCollider& capsule, Vec3 scale) {
    scale = glm::abs(scale);
    const int along = static_cast<int>(capsule.direction);
    float across = 0.f;
    for (int axis = 0; axis < 3; ++axis)
        across = axis == along ? across : std::max(across, scale[axis]);
    const float radius = std::max(std::abs(capsule.radius) * across, thinnest);
    return {radius, std::max(std::abs(capsule.height) * scale[along] - 2.f * radius, 0.f)};
}

} // namespace

VELMORA_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
    fields("direction", direction);
}

Collider::ShapeKey CapsuleCollider::Key(Vec3 scale) const {
    const Measures measures = Measure(*this, scale);
    return {measures.radius, measures.straight, static_cast<float>(direction), center.x, center.y, center.z};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) {
    const auto [radius, straight] = Measure(*this, scale);
    switch (direction) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, straight);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, straight);
    default: return std::make_unique<btCapsuleShape>(radius, straight);
    }
}

} // namespace velmora
