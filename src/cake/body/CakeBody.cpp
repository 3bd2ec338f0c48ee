/*
 * Works out cuts on plain arrays: a cut moves control rings inward, rewrites the vertices on them,
 * then refreshes the normals nearby. The control profile is the source, and the vertices and
 * normals are derived from it by the row layout that CakeMeshGenerator writes. Positions must
 * change before normals are refreshed, because each normal is computed from neighbouring rings.
 */
#include "cake/body/CakeBody.h"

namespace velmora {
namespace {

/// Rings above and below a cut whose normals may bend with it.
constexpr int normalsBelowCut = 3;
constexpr int normalsAboveCut = 5;

Vec3 AtDistance(Vec3 point, float radius) {
    // A point on the axis has no direction of its own, so it goes toward +Z.
    const Vec3 flat = Normalized(Vec3(point.x, 0.f, point.z));
    return Vec3(0.f, point.y, 0.f) + (flat == Vec3() ? axisZ : flat) * radius;
}

float AxisDistance(Vec3 point) {
    return glm::length(Vec2(point.x, point.z));
}

} // namespace

CakeBody::CakeBody(CakeBodyMesh mesh, std::vector<Vec2> origin, std::vector<Vec2> target)
    : cakeVertices(std::move(mesh.vertices)),
      cakeNormals(std::move(mesh.normals)),
      controlPositions(std::move(mesh.controlPositions)),
      controlNormals(std::move(mesh.controlNormals)),
      originShape(std::move(origin)),
      targetShape(std::move(target)) {}

Vec3 CakeBody::GetSurfacePos(Vec3 point) const {
    const float h = CakeMeshGenerator::layerHeight;
    const int layer = FloorToInt(point.y / h);
    // Layer n is still allowed: there the radius shrinks from the highest ring toward the top
    // centre. An empty body has a layer count of -2, so every point returns here unchanged.
    if (layer < 0 || layer >= LayerCount() + 1)
        return point;
    const Vec3 below = controlPositions[static_cast<size_t>(layer)];
    const Vec3 above = controlPositions[static_cast<size_t>(layer + 1)];
    // With h = 0.025, a point at height 0.03 lies a fifth of the way up layer 1. Between radii 0.4
    // and 0.3 the surface is at 0.38, and a point 0.2 from the axis moves out to there.
    const float radius = below.z + (point.y - below.y) / h * (above.z - below.z);
    return AxisDistance(point) < radius ? AtDistance(point, radius) : point;
}

Vec3 CakeBody::GetMaxCutPos(Vec3 point) const {
    return AtDistance(point, CakeMeshGenerator::GetLerpRadius(point.y, std::span<const Vec2>(targetShape)));
}

float CakeBody::CutCake(Vec3 point, bool autoShape) {
    const int n = LayerCount();
    const float radius = AxisDistance(point);
    const int layer = FloorToInt(point.y / CakeMeshGenerator::layerHeight);
    if (layer >= 0)
        CutLayer(layer, radius, autoShape);
    if (layer < n)
        CutLayer(layer + 1, radius, autoShape);
    // Ring i owns normals 2i - 1 and 2i, and each depends on the rings next to it. A cut at height
    // 0.06 falls in layer 2 and moves rings 2 and 3, so normals 1 to 9 are refreshed, as far as
    // they exist.
    const int first = std::max(2 * layer - normalsBelowCut, 0);
    const int last = std::min(2 * layer + normalsAboveCut, 2 * n);
    for (int ring = first; ring <= last; ++ring)
        RefreshNormal(ring);
    return RemainingShare();
}

void CakeBody::CutCakeAll(bool autoShape) {
    const int n = LayerCount();
    // Radius 0 lets the clamp in CutLayer decide: rings stop at the target with autoShape and at
    // the axis without it.
    for (int layer = 0; layer <= n; ++layer)
        CutLayer(layer, 0.f, autoShape);
    for (int ring = 0; ring < 2 * n; ++ring)
        RefreshNormal(ring);
}

void CakeBody::CutLayer(int layer, float radius, bool autoShape) {
    const int n = LayerCount();
    if (layer < 0 || layer > n)
        return;
    const float h = CakeMeshGenerator::layerHeight;
    const float target = CakeMeshGenerator::GetLerpRadius(static_cast<float>(layer) * h, targetShape);
    radius = autoShape ? std::max(radius, target) : std::max(radius, 0.f);
    Vec3& ring = controlPositions[static_cast<size_t>(layer)];
    // Rings only shrink; a cut outside the present radius changes nothing.
    if (radius >= ring.z)
        return;
    ring.z = radius;
    const int s = CakeMeshGenerator::segmentNum;
    const auto vertex = [&](int index) -> Vec3& { return cakeVertices[static_cast<size_t>(index)]; };
    // A ring is stored twice, as the upper row of the layer below and the lower row of the layer
    // above. With 18 segments a row has 19 vertices, so ring 3 fills rows 5 and 6, from vertices
    // 95 and 114. The highest ring has the top disc's rim as its second row.
    for (int k = 0; k <= s; ++k) {
        const Vec3 moved = CakeMeshGenerator::RotateToSegment(ring, k);
        if (layer >= 1)
            vertex((2 * layer - 1) * (s + 1) + k) = moved;
        if (layer <= n - 1)
            vertex(2 * layer * (s + 1) + k) = moved;
        if (layer == n && k < s)
            vertex(2 * n * (s + 1) + k) = moved;
    }
}

void CakeBody::RefreshNormal(int ring) {
    CakeMeshGenerator::CalculateControlNormal(controlPositions, controlNormals, ring);
    const int s = CakeMeshGenerator::segmentNum;
    // The rim row has no repeated seam vertex; one step more would overwrite the normal of the top
    // centre.
    const int count = ring == 2 * LayerCount() ? s : s + 1;
    for (int k = 0; k < count; ++k)
        cakeNormals[static_cast<size_t>(ring * (s + 1) + k)] =
            CakeMeshGenerator::RotateToSegment(controlNormals[static_cast<size_t>(ring)], k);
}

float CakeBody::RemainingShare() const {
    const float h = CakeMeshGenerator::layerHeight;
    float remaining = 0.f;
    float total = 0.f;
    for (int i = 0; i <= LayerCount(); ++i) {
        const float height = static_cast<float>(i) * h;
        const float target = CakeMeshGenerator::GetLerpRadius(height, std::span<const Vec2>(targetShape));
        // If each ring goes from 0.5 to a target of 0.3 and stands at 0.4, the share is 0.5. A
        // ring inside its target counts by its distance too.
        remaining += std::abs(controlPositions[static_cast<size_t>(i)].z - target);
        total += std::abs(CakeMeshGenerator::GetLerpRadius(height, std::span<const Vec2>(originShape)) - target);
    }
    // Outlines that agree everywhere leave nothing to cut.
    return total == 0.f ? 0.f : remaining / total;
}

} // namespace velmora
