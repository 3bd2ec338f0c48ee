#pragma once

#include "engine/core/Math.h"

#include <limits>
#include <span>
#include <vector>

namespace velmora {

/// Where each point of a cake lies in the square paint texture: the side unrolled into a band on the left, each ring
/// centred and as wide as its circumference, and the top as a disc in the upper right corner. Made from the control
/// profile of one build as it stood when paint was first asked for; plain numbers, usable without a window.
class CakeUVLayout {
public:
    CakeUVLayout() = default;
    explicit CakeUVLayout(std::vector<Vec3> cakeControlPositions);

    /// The horizontal distance of a cake-space point from the axis.
    float GetPointRadius(Vec3 point) const;
    /// A point's place in the square. `topLayerPoint` sends it to the disc, `connectPoint` puts it on the seam at 360°.
    Vec2 GetPointUV(Vec3 point, bool topLayerPoint, bool connectPoint) const;
    /// The first UV set of a body mesh: its side rings always in the band, its top disc in the disc.
    std::vector<Vec2> MeshUVs(std::span<const Vec3> vertices, int segmentNum) const;

    /// The width in cake units that the square stands for, and the full side length.
    float Width() const { return maxControlPointCirc + 2.f * topLayerRadius; }
    float SideLength() const { return controlPointLength.empty() ? 0.f : controlPointLength.back(); }
    /// The band's share of the square's width, where the disc begins.
    float BandShare() const { return maxControlPointCirc / Width(); }

    std::vector<Vec3> controlPositions;
    std::vector<float> controlPointLength; ///< Along the profile from the bottom ring to each ring.
    std::vector<float> controlPointCirc;
    float maxControlPointCirc = std::numeric_limits<float>::lowest();
    float topLayerRadius = 0.f;

private:
    float AngleOf(Vec3 point, bool connectPoint) const;
    Vec2 BandUV(Vec3 point, float angle) const;
    Vec2 DiscUV(Vec3 point, float angle) const;
};

} // namespace velmora
