#pragma once

#include "engine/physics/Collider.h"

namespace velmora {

/// A ball about `center`. An uneven scale takes its largest axis.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;

protected:
    ShapeKey Key(Vec3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;
};

} // namespace velmora
