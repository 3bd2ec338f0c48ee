#pragma once

#include "engine/physics/Collider.h"

namespace velmora {

enum class Axis { X, Y, Z };

/// A cylinder with round ends along one axis of its object, as walking figures have. `height` includes the ends.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;
    float height = 2.f;
    Axis direction = Axis::Y;

protected:
    ShapeKey Key(Vec3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;
};

} // namespace velmora
