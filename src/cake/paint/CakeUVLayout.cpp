/*
 * Turns cake-space points into places in the paint square, from a profile of ring positions that
 * ends with the centre of the top. The constructor derives lengths and circumferences once, and
 * the mapping reads them afterwards. GetPointUV chooses between band and disc by flag and height,
 * MeshUVs by vertex index, and both get the angle from AngleOf.
 */
#include "cake/paint/CakeUVLayout.h"

#include "cake/body/CakeMeshGenerator.h"

namespace velmora {
namespace {

constexpr float fullTurn = 6.2831855f;

bool Approximately(float a, float b) {
    constexpr float relative = 1e-6f;
    // The floor and the strict comparison together let two exact zeros count as equal, where a
    // purely relative tolerance would be zero.
    return std::abs(a - b) < std::max(relative * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

} // namespace

CakeUVLayout::CakeUVLayout(std::vector<Vec3> cakeControlPositions) : controlPositions(std::move(cakeControlPositions)) {
    const size_t count = controlPositions.size();
    // Needs at least two positions, the rim and the centre. The centre gets no length of its own,
    // so the last length is that of the whole side.
    controlPointLength.assign(count - 1, 0.f);
    for (size_t i = 1; i + 1 < count; ++i)
        controlPointLength[i] = controlPointLength[i - 1] + glm::distance(controlPositions[i], controlPositions[i - 1]);
    topLayerRadius = glm::distance(controlPositions[count - 1], controlPositions[count - 2]);
    for (size_t i = 0; i + 1 < count; ++i) {
        controlPointCirc.push_back(fullTurn * GetPointRadius(controlPositions[i]));
        maxControlPointCirc = std::max(maxControlPointCirc, controlPointCirc.back());
    }
}

float CakeUVLayout::GetPointRadius(Vec3 point) const {
    const Vec3 axis = controlPositions.back();
    return glm::length(Vec2(point.x - axis.x, point.z - axis.z));
}

float CakeUVLayout::AngleOf(Vec3 point, bool connectPoint) const {
    if (connectPoint)
        return 360.f;
    // The angle to the z axis has no sign, so the half with negative x is mirrored: 90 there
    // becomes 270.
    const float angle = Angle(axisZ, Vec3(point.x, 0.f, point.z));
    return point.x >= 0.f ? angle : 360.f - angle;
}

Vec2 CakeUVLayout::GetPointUV(Vec3 point, bool topLayerPoint, bool connectPoint) const {
    const float angle = AngleOf(point, connectPoint);
    const int highest = static_cast<int>(controlPositions.size()) - 2;
    const int above = Clamp(CeilToInt(point.y / CakeMeshGenerator::layerHeight), 0, highest);
    const bool onSide = above < highest || Approximately(point.y, controlPositions[static_cast<size_t>(highest)].y);
    return !topLayerPoint && onSide ? BandUV(point, angle) : DiscUV(point, angle);
}

std::vector<Vec2> CakeUVLayout::MeshUVs(std::span<const Vec3> vertices, int segmentNum) const {
    // The disc's rim and centre come last. A side vertex keeps to the band even where rounding would call its
    // height the top layer's, which would stretch its triangles across the square.
    const size_t firstTop = vertices.size() - static_cast<size_t>(segmentNum) - 1;
    // Each ring repeats its first vertex at the end, and that copy must get 360, not 0, or the
    // last segment would run back across the band. With 4 segments and 15 vertices, 4 and 9 are
    // seam copies and the disc starts at 10.
    const auto seam = static_cast<size_t>(segmentNum);
    std::vector<Vec2> uvs;
    uvs.reserve(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float angle = AngleOf(vertices[i], i % (seam + 1) == seam);
        uvs.push_back(i >= firstTop ? DiscUV(vertices[i], angle) : BandUV(vertices[i], angle));
    }
    return uvs;
}

Vec2 CakeUVLayout::BandUV(Vec3 point, float angle) const {
    const float width = Width();
    const int highest = static_cast<int>(controlPositions.size()) - 2;
    const auto below = static_cast<size_t>(Clamp(FloorToInt(point.y / CakeMeshGenerator::layerHeight), 0, highest));
    // Angle 180 lies on the band's middle, and the arc length from there sets u, so narrower rings
    // leave margins on both sides.
    const float u = BandShare() * 0.5f - (180.f - angle) * (pi / 180.f) * GetPointRadius(point) / width;
    // Turning the control position to the point's own angle makes the distance run up the slope,
    // not around the cake.
    const Vec3 ring = AngleAxis(angle, axisY) * controlPositions[below];
    const float v = (glm::distance(ring, point) + controlPointLength[below]) / SideLength();
    return {u, v};
}

Vec2 CakeUVLayout::DiscUV(Vec3 point, float angle) const {
    const float width = Width();
    // The disc touches the right and upper edges. With a circumference of 8 and a radius of 1 the
    // width is 10, the centre 0.9, and the disc starts at 0.8, where the band ends.
    const float centre = 1.f - topLayerRadius / width;
    const float distance = glm::distance(point, controlPositions.back());
    const float radians = Radians(angle);
    return {centre - std::sin(radians) * distance / width, centre + std::cos(radians) * distance / width};
}

} // namespace velmora
