#pragma once

#include "engine/core/Math.h"

namespace velmora {

/// One cubic segment of a spline through points: from P1 at t = 0 to P2 at t = 1, its tangents there taken from the
/// neighbours P0 and P3 and scaled by the tension; a tension of 0.5 gives the Catmull-Rom segment.
class CubicPoly3D {
public:
    CubicPoly3D(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float tension);

    Vec3 Calculate(float t) const { return c0 + c1 * t + c2 * (t * t) + c3 * (t * t * t); }

    Vec3 c0{0.f};
    Vec3 c1{0.f};
    Vec3 c2{0.f};
    Vec3 c3{0.f};
};

} // namespace velmora
