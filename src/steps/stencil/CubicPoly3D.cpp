/*
 * Derives the cubic's coefficients from its end conditions: values p1 and p2, slopes m1 and m2.
 */
#include "steps/stencil/CubicPoly3D.h"

namespace velmora {

CubicPoly3D::CubicPoly3D(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float tension) {
    const Vec3 m1 = tension * (p2 - p0);
    const Vec3 m2 = tension * (p3 - p1);
    c0 = p1;
    c1 = m1;
    c2 = -3.f * p1 + 3.f * p2 - 2.f * m1 - m2;
    c3 = 2.f * p1 - 2.f * p2 + m1 + m2;
}

} // namespace velmora
