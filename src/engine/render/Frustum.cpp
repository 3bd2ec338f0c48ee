#include "engine/render/Frustum.h"

#include <glm/mat3x3.hpp>

namespace velmora {

// A point is in view when −w ≤ x, y, z ≤ w in clip space; each bound is a row of the matrix plus or minus the last.
Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[static_cast<size_t>(axis * 2)] = rows[3] + rows[axis];
        planes[static_cast<size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
}

// The posed box is bounded by an upright box around its centre whose half sizes are the absolute matrix times the
// box's own.
bool Frustum::MaySee(const Box3& box, const Mat4& model) const {
    const Vec3 center = MultiplyPoint(model, box.Center());
    const glm::mat3 turn(model);
    const glm::mat3 reach(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    const Vec3 extents = reach * box.Extents();
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        if (glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), extents) < 0.f)
            return false;
    }
    return true;
}

} // namespace velmora
