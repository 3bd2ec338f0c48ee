#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace velmora {

/// A box upright in its object's space. Without a size of its own it wraps the mesh that its object draws, as a
/// collider added to a copy of a sprinkle should.
class BoxCollider final : public Collider {
public:
    struct Measures {
        Vec3 center;
        Vec3 size;
    };

    void Describe(Fields& fields) override;

    /// Where the box is: about `center` with `size`, or else about the drawn mesh, or else a unit box.
    Measures Measure() const;

    std::optional<Vec3> size;

protected:
    ShapeKey Key(Vec3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;
    Vec3 Offset() const override { return Measure().center; }
};

} // namespace velmora
