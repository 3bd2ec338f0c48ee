#pragma once

#include "engine/physics/Collider.h"

namespace velmora {

/// A box about `center`, upright in its object's space.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 size{1.f};

protected:
    ShapeKey Key(Vec3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;
};

} // namespace velmora
