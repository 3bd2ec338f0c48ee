/*
 * Samples an outline at evenly spaced heights into a control profile, then turns that profile
 * about the Y axis into vertices, normals, triangles and tier UVs. Build runs in a fixed order,
 * since normals need all positions and the surface needs both. Generate wraps the result in a mesh
 * for a scene object. CakeBody rewrites the arrays later by the same row layout, so a change to
 * the order of vertices here must be made there too.
 */
#include "cake/body/CakeMeshGenerator.h"

#include "cake/level/LevelDefineAsset.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <set>
#include <utility>

namespace velmora {
namespace {

/// Below this the two sides of a ring are taken for one straight line (a bend under about 0.6°).
constexpr float straightBend = 0.01f;
/// From this on the bend is an edge (60° or more), which stays hard.
constexpr float sharpBend = 1.f;

/// Turns a direction along the profile outward: (x, y, z) to (x, -z, y).
Vec3 TurnOutward(Vec3 v) {
    // Straight up (0, 1, 0) becomes (0, 0, 1), the outward direction of the profile.
    return {v.x, -v.z, v.y};
}

/// The opposite turn, which takes the downward direction outward.
Vec3 TurnOutwardFromBelow(Vec3 v) {
    return {v.x, v.z, -v.y};
}

} // namespace

CakeBodyMesh CakeMeshGenerator::Build(std::span<const Vec2> originShape, std::span<const float> cakeLayer,
                                      std::span<const Vec2> radiusShape) {
    // The outline must have at least one point, and its first must be the highest.
    const float top = originShape.front().y;
    const int n = LayerCount(top);
    CakeBodyMesh mesh;
    for (int i = 0; i <= n; ++i) {
        const float height = static_cast<float>(i) * layerHeight;
        mesh.controlPositions.push_back({0.f, height, GetLerpRadius(height, radiusShape)});
    }
    // The centre stands at the exact top, even where the highest ring lies above it.
    mesh.controlPositions.push_back({0.f, top, 0.f});

    mesh.controlNormals.resize(static_cast<size_t>(2 * n + 2));
    for (int k = 0; k <= 2 * n; ++k)
        CalculateControlNormal(mesh.controlPositions, mesh.controlNormals, k);
    // The centre has no ring above it to compute a normal from, so it is set by hand.
    mesh.controlNormals.back() = axisY;

    AddSide(mesh, cakeLayer);
    mesh.heightUV = GetSubHeightUV2(mesh.vertices, top, cakeLayer);
    return mesh;
}

CakeBodyMesh CakeMeshGenerator::Generate(SceneObject& gameObject, const LevelDefineAsset& cakeData,
                                         std::span<const Vec2> targetShape) {
    CakeBodyMesh built = Build(cakeData.originShape, cakeData.cakeLayer, targetShape);
    const AssetRef<Mesh> mesh = Mesh::Create(cakeData.cakeName);
    mesh->positions = built.vertices;
    mesh->normals = built.normals;
    mesh->uv1 = built.heightUV;
    mesh->SetSubmeshCount(static_cast<int>(built.parts.size()));
    for (size_t part = 0; part < built.parts.size(); ++part)
        mesh->SetTriangles(static_cast<int>(part), built.parts[part]);
    mesh->Apply();
    // An object that already has a renderer keeps it and only gets the new mesh.
    gameObject.GetOrAdd<MeshRenderer>().mesh = mesh;
    return built;
}

int CakeMeshGenerator::LayerCount(float top) {
    const int below = FloorToInt(top / layerHeight);
    // A top of 0.06 with h = 0.025 gives 2 whole layers that reach 0.05, so a third is added and
    // the highest ring stands at 0.075.
    return static_cast<float>(below) * layerHeight < top ? below + 1 : below;
}

Vec3 CakeMeshGenerator::RotateToSegment(Vec3 profile, int k) {
    // With 18 segments each step is 20°, starting at +Z and turning toward +X. Step 18 lands on
    // step 0 again, which gives the side rows their seam vertex.
    const float angle = Radians(static_cast<float>(k) * 360.f / static_cast<float>(segmentNum));
    return {profile.z * std::sin(angle), profile.y, profile.z * std::cos(angle)};
}

void CakeMeshGenerator::AddSide(CakeBodyMesh& mesh, std::span<const float> cakeLayer) {
    const auto& positions = mesh.controlPositions;
    const auto& normals = mesh.controlNormals;
    const int n = static_cast<int>(positions.size()) - 2;
    const int s = segmentNum;
    std::set<int> tierEnds;
    // The layer that holds a boundary is the last of the tier below: 0.06 / 0.025 gives layer 2.
    // Boundaries within one layer fall together, and one beyond the side layers ends no part.
    for (const float boundary : cakeLayer)
        tierEnds.insert(FloorToInt(boundary / layerHeight));

    std::vector<uint32_t> indices;
    // Each layer gets two rows of its own instead of sharing them with its neighbours, so that a
    // sharp bend can have two different normals at one height.
    for (int j = 0; j < n; ++j) {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (int ring = 0; ring < 2; ++ring)
            for (int k = 0; k <= s; ++k) {
                mesh.vertices.push_back(RotateToSegment(positions[static_cast<size_t>(j + ring)], k));
                mesh.normals.push_back(RotateToSegment(normals[static_cast<size_t>(2 * j + ring)], k));
            }
        const auto next = static_cast<uint32_t>(s + 1);
        // Both triangles of a quad wind the same way: with 18 segments the first quad is 0, 1, 19
        // and 20, 19, 1.
        for (uint32_t o = base; o < base + static_cast<uint32_t>(s); ++o)
            indices.insert(indices.end(), {o, o + 1, o + next, o + next + 1, o + next, o + 1});
        if (tierEnds.erase(j) > 0)
            mesh.parts.push_back(std::exchange(indices, {}));
    }
    // The disc joins the triangles left over from the highest tier, so the last part is never
    // empty.
    AddTopDisc(mesh, indices);
    mesh.parts.push_back(std::move(indices));
}

void CakeMeshGenerator::AddTopDisc(CakeBodyMesh& mesh, std::vector<uint32_t>& indices) {
    const size_t n = mesh.controlPositions.size() - 2;
    const auto m = static_cast<uint32_t>(mesh.vertices.size());
    const auto s = static_cast<uint32_t>(segmentNum);
    // The rim repeats the highest ring's positions with its own normals, so the edge between side
    // and top can stay hard.
    for (int k = 0; k < segmentNum; ++k) {
        mesh.vertices.push_back(RotateToSegment(mesh.controlPositions[n], k));
        mesh.normals.push_back(RotateToSegment(mesh.controlNormals[2 * n], k));
    }
    mesh.vertices.push_back(mesh.controlPositions.back());
    mesh.normals.push_back(axisY);
    const uint32_t centre = m + s;
    for (uint32_t k = 0; k + 1 < s; ++k)
        indices.insert(indices.end(), {m + k, m + k + 1, centre});
    // The rim has no seam vertex, so the last triangle returns to the first one.
    indices.insert(indices.end(), {m + s - 1, m, centre});
}

float CakeMeshGenerator::GetLerpRadius(float height, std::span<const Vec2> useShape) {
    if (useShape.empty())
        return 0.f;
    for (size_t i = 0; i + 1 < useShape.size(); ++i) {
        const Vec2 upper = useShape[i];
        const Vec2 lower = useShape[i + 1];
        if (height < lower.y)
            continue;
        // A level step in the outline has no slope to follow: it keeps the radius above it.
        if (upper.y == lower.y)
            return upper.x;
        // Between (0.3, 0.1) and (0.5, 0), height 0.05 gives radius 0.4. Clamping keeps heights
        // above the first point at its radius.
        return lower.x + (upper.x - lower.x) * Clamp01((height - lower.y) / (upper.y - lower.y));
    }
    return useShape.back().x;
}

float CakeMeshGenerator::GetLerpRadius(float height, std::span<const Vec3> controlPositions) {
    // The loop leaves out the top centre, whose radius of 0 answers for heights above the highest
    // ring. Below the lowest ring the clamp keeps that ring's radius.
    for (size_t i = 1; i + 1 < controlPositions.size(); ++i) {
        const Vec3 upper = controlPositions[i];
        const Vec3 lower = controlPositions[i - 1];
        if (upper.y >= height)
            return upper.z + (lower.z - upper.z) * Clamp01((height - upper.y) / (lower.y - upper.y));
    }
    return controlPositions.back().z;
}

Vec3 CakeMeshGenerator::GetLerpNormal(float height, std::span<const Vec3> controlNormals) {
    const int a = FloorToInt(height / layerHeight);
    if (2 * a < 0 || 2 * a + 1 >= static_cast<int>(controlNormals.size()))
        return axisZ;
    // Height 0.06 with h = 0.025 lies in layer 2 with t = 0.4, so normals 4 and 5 are blended.
    // Above the highest ring the blend runs from the rim to straight up.
    const float t = Clamp01((height - layerHeight * static_cast<float>(a)) / layerHeight);
    return Normalized(
        Lerp(controlNormals[static_cast<size_t>(2 * a)], controlNormals[static_cast<size_t>(2 * a + 1)], t));
}

void CakeMeshGenerator::CalculateControlNormal(std::span<const Vec3> controlPositions, std::span<Vec3> controlNormals,
                                               int nomrmalLayer) {
    // Normals 3 and 4 both belong to ring 2. The last one allowed is 2n, since the ring above is
    // read as well.
    const auto i = static_cast<size_t>((nomrmalLayer + 1) / 2);
    const Vec3 up = Normalized(controlPositions[i + 1] - controlPositions[i]);
    Vec3 normal = TurnOutward(up);
    if (nomrmalLayer > 0) {
        const Vec3 down = Normalized(controlPositions[i - 1] - controlPositions[i]);
        const Vec3 bisector = up + down;
        // The two unit directions cancel on a straight line and grow as the profile bends: length
        // 1 at 60°, about 1.41 at 90°.
        const float bend = glm::length(bisector);
        // At a flat top's rim, up is (0, 0, -1) and down is (0, -1, 0). The odd normal takes the
        // side's face and points to +Z, the even one takes the top's face and points to +Y.
        if (bend >= sharpBend)
            normal = nomrmalLayer % 2 == 1 ? TurnOutwardFromBelow(down) : TurnOutward(up);
        else if (bend > straightBend)
            normal = bisector.z < 0.f ? -bisector : bisector;
    }
    controlNormals[static_cast<size_t>(nomrmalLayer)] = Normalized(normal);
}

std::vector<Vec2> CakeMeshGenerator::GetSubHeightUV2(std::span<const Vec3> vertices, float top,
                                                     std::span<const float> cakeLayer) {
    std::vector<float> boundaries;
    for (const float boundary : cakeLayer)
        if (boundary > 0.f && boundary < top)
            boundaries.push_back(boundary);
    // The binary searches below need sorted boundaries.
    std::ranges::sort(boundaries);

    std::vector<Vec2> result;
    result.reserve(vertices.size());
    for (const Vec3& vertex : vertices) {
        // A vertex on a boundary belongs to the tier below it.
        const auto above = std::ranges::lower_bound(boundaries, vertex.y);
        // With boundaries 0.05 and 0.1, height 0.075 has its tier's bottom at 0.05, so it gets
        // 0.025 and a share of 0.5. Height 0.05 itself gets a share of 1 in the lowest tier.
        const float bottom = above == boundaries.begin() ? 0.f : *(above - 1);
        // Searching past the bottom skips equal boundaries, which would otherwise give a tier of
        // no thickness.
        const auto ceiling = std::ranges::upper_bound(boundaries, bottom);
        const float thickness = (ceiling == boundaries.end() ? top : *ceiling) - bottom;
        const float height = vertex.y - bottom;
        result.push_back({height, Clamp01(height / thickness)});
    }
    return result;
}

} // namespace velmora
