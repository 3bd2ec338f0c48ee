#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <span>
#include <vector>

namespace velmora {

/// Which way a line's strip faces: towards an eye, or along one direction for the whole line.
struct LineFacing {
    static LineFacing TowardsEye(Vec3 eye) { return {eye, true}; }
    static LineFacing Along(Vec3 direction) { return {Normalized(direction), false}; }

    Vec3 At(Vec3 point) const { return towardsPoint ? Normalized(vector - point) : vector; }

    Vec3 vector;
    bool towardsPoint = false;
};

/// The triangles that draw a polyline as a flat strip: two vertices at each point, one to each side, mitred where the
/// line turns. Plain geometry, without a window; a `LineRenderer` rebuilds it when its line or its view changes.
struct LineStrip {
    /// Widths and colours are asked for by the share of the line's length, from 0 at its start to 1 at its end. On a
    /// loop the last pair of vertices lies on the first, with a U of 1 where the first has 0, so that a texture wraps
    /// once. Repeated points count once; fewer than two give nothing.
    static LineStrip Build(std::span<const Vec3> points, bool loop, LineFacing facing,
                           const std::function<float(float)>& width, const std::function<Color(float)>& color);

    std::vector<Vec3> positions;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;           ///< U along the line, V across it.
    std::vector<uint32_t> triangles; ///< Their fronts face the way the strip faces.
};

} // namespace velmora
