#pragma once

#include "engine/core/Math.h"

#include <array>

namespace velmora {

/// The space that a camera sees, as six planes, so that draws wholly outside it can be skipped. A value, made for each
/// camera that draws; made empty, it sees everything.
class Frustum {
public:
    Frustum() { planes.fill(Vec4(0.f, 0.f, 0.f, 1.f)); }
    /// From a camera's projection times its view, in clip space whose depth runs from −1 to 1.
    explicit Frustum(const Mat4& viewProjection);

    /// False only when the box, placed by `model`, lies wholly on the far side of one of the planes. A box near a
    /// corner of the view may be kept although it shows nothing, which costs a draw but never a pixel.
    bool MaySee(const Box3& box, const Mat4& model) const;

private:
    /// Each as (normal, offset), facing inward: a point p is inside when dot(normal, p) + offset ≥ 0. The empty
    /// frustum's planes, (0, 0, 0, 1), hold every point.
    std::array<Vec4, 6> planes;
};

} // namespace velmora
