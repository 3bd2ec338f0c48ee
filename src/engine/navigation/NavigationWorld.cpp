/*
 * Turns the stage's colliders and marked meshes into a navigation mesh with Recast, and walks the
 * agents over it with Detour's crowd. `Build` measures the ground and keeps it; `Carve` cuts the
 * obstacles out of that and makes mesh, query and crowd anew, after which `Populate` puts agents
 * and obstacles back in. `Update` first catches up with changed ground, obstacles and objects,
 * then steps the crowd, and last writes the agents' positions back. Mesh, query and crowd exist
 * together or not at all, so a check of the crowd covers the three.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace velmora {
namespace {

// Set by the constructor and cleared by the destructor; `Current` throws while it is null.
NavigationWorld* current = nullptr;

// Slots in the crowd, shared by agents and obstacles that do not carve. Whoever finds none free
// keeps a `crowdIndex` of -1.
constexpr int mostAgents = 128;
/// Agents and obstacles wider than this are treated as this wide by the crowd.
constexpr float widestAgent = 2.f;
// Counts for `detour->query`, which here only looks up nearest polygons; the crowd plans its paths
// with queries of its own.
constexpr int mostSearchNodes = 2048;
/// A grid wider than this would take more memory than a room is worth.
constexpr float mostCellsAcross = 2048.f;
// A lower bound for both cell sizes, which also keeps the divisions by them away from zero.
constexpr float finestCell = 0.01f;
/// How far from a destination, across and up, the mesh is searched for the nearest point.
constexpr float searchAcross = 2.f;
// Detour takes these as half extents, so the box searched is 4 across and 8 tall, with the point
// in its middle.
constexpr float searchUp = 4.f;
/// A script that moves a running agent by more than this puts it there, as if it had been switched off and on.
constexpr float warpDistance = 0.01f;
/// A destination farther than this beside the mesh can never be reached as closely as walkers look for.
constexpr float offMeshWarning = 0.1f;
/// Below this speed an agent keeps its heading.
constexpr float turningSpeed = 0.01f;

// The mesh is made as in the common recipe: edges of at most 12 units, regions of at least 8 × 8 cells, polygons of
// up to 6 corners, and a detail mesh sampled every 6 cells. Regions are cut in sweeps rather than grown from the
// middle: flat rooms hardly notice, and carving an obstacle takes half the time.
constexpr float longestEdge = 12.f;
// How far, in cells, a simplified outline may stray from the true border.
constexpr float edgeError = 1.3f;
constexpr int smallestRegion = 8 * 8;
// Regions smaller than this are joined to a neighbour where that is possible.
constexpr int mergedRegion = 20 * 20;
// Detour takes no polygon with more corners; a higher number would make `dtCreateNavMeshData`
// fail.
constexpr int cornersPerPolygon = 6;
// In cells across, and the error below in cells up; `ConfigFor` turns both into world units.
constexpr float detailSpacing = 6.f;
constexpr float detailError = 1.f;

// Deletes through a function named in the type, so an `Owned` pointer stores nothing besides the
// pointer and frees a Recast or Detour object with its matching function.
template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// Recast numbers areas from 1, keeping 0 for no ground; an area's polygons carry its bit as their flags.
unsigned char RecastArea(int area) {
    // "Walkable", 0, becomes 1 and area 2 becomes 3. Without the shift "Walkable" would equal
    // `RC_NULL_AREA` and vanish from the mesh. `MakeMesh` takes the 1 off again.
    return area == NavMesh::notWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

} // namespace

/// Triangles in world space, each with the area of its ground.
struct Ground {
    void Add(std::span<const Vec3> corners, std::span<const uint32_t> indices, const Mat4& toWorld,
             unsigned char area) {
        // The indices count from this shape's own first corner, so they are shifted by the corners
        // already stored: after one box, index 0 becomes 8.
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vec3& corner : corners) {
            const Vec3 point = MultiplyPoint(toWorld, corner);
            vertices.insert(vertices.end(), {point.x, point.y, point.z});
        }
        for (const uint32_t index : indices)
            triangles.push_back(first + static_cast<int>(index));
        // One area for each triangle just added, which keeps the two lists in step.
        areas.insert(areas.end(), indices.size() / 3, area);
    }

    /// A box about `center`, its faces turned outward.
    void AddBox(Vec3 center, Vec3 size, const Mat4& toWorld, unsigned char area) {
        std::array<Vec3, 8> corners;
        // The bits of the index choose the sides: 5 is binary 101, so it lies at +x, -y and +z.
        for (size_t index = 0; index < corners.size(); ++index)
            corners[index] = center + size * 0.5f * Vec3(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
        std::vector<uint32_t> indices;
        for (uint32_t axis = 0; axis < 3; ++axis) {
            for (const uint32_t side : {0u, 1u}) {
                const uint32_t bit = 1u << axis;
                // The two axes that span the face. For the top, `axis` 1 and `side` 1, `u` is 4,
                // `v` is 1 and `base` is 2, so the corners go round as 2, 6, 7, 3.
                const uint32_t u = 1u << ((axis + 1) % 3);
                const uint32_t v = 1u << ((axis + 2) % 3);
                const uint32_t base = side ? bit : 0u;
                std::array<uint32_t, 4> quad{base, base | u, base | u | v, base | v};
                const Vec3 outward = Vec3(axis == 0, axis == 1, axis == 2) * (side ? 1.f : -1.f);
                const Vec3 normal =
                    glm::cross(corners[quad[1]] - corners[quad[0]], corners[quad[2]] - corners[quad[0]]);
                // Recast judges the slope by the way a triangle is wound, so a top that faced down
                // would not count as ground. The bottom comes out as 0, 4, 5, 1, facing up, and is
                // turned to 0, 1, 5, 4.
                if (glm::dot(normal, outward) < 0.f)
                    std::swap(quad[1], quad[3]);
                indices.insert(indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
            }
        }
        Add(corners, indices, toWorld, area);
    }

    // Three floats make a corner, three indices a triangle, and `areas` has one entry for each
    // triangle. `MeasureGround` works out its counts from these sizes, so the lists must grow
    // together.
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    /// The colliders and renderers that the triangles came from, which tell whether the ground has changed.
    std::vector<std::pair<uint32_t, uint32_t>> sources;
};

namespace {

/// The ground that a collider adds, or nothing: triggers, bodies and walkers are not ground.
void AddCollider(Ground& geometry, const Collider& collider, const NavMeshSurface& surface) {
    const SceneObject& object = collider.Object();
    const Layer layer = object.layer;
    if (collider.isTrigger || object.Get<Rigidbody>() || object.GetInParents<NavMeshAgent>() ||
        object.GetInParents<NavMeshObstacle>() ||
        !(surface.layers.Contains(layer) || surface.obstacleLayers.Contains(layer)))
        return;
    const NavMeshArea* marked = object.GetInParents<NavMeshArea>();
    // An obstacle layer outweighs any mark, so a `NavMeshArea` cannot make such a collider
    // walkable.
    const int area = surface.obstacleLayers.Contains(layer) ? NavMesh::notWalkable
                     : marked                               ? marked->Area()
                                                            : NavMesh::walkable;
    const Mat4& toWorld = object.WorldMatrix();
    // The ticket is kept rather than the address: a new collider in a reused slot has another
    // generation and so counts as a change.
    geometry.sources.emplace_back(collider.GetTicket().slot, collider.GetTicket().generation);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const BoxCollider::Measures measures = box->Measure();
        geometry.AddBox(measures.center, measures.size, toWorld, RecastArea(area));
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere blocks as the cube around it, and a capsule likewise as a box. Only mesh
        // colliders add their true triangles.
        geometry.AddBox(sphere->center, Vec3(2.f * sphere->radius), toWorld, RecastArea(area));
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        Vec3 size(2.f * capsule->radius);
        // A capsule is never shorter than its two round ends: height 1 with radius 0.6 counts as
        // 1.2.
        size[static_cast<int>(capsule->direction)] = std::max(capsule->height, 2.f * capsule->radius);
        geometry.AddBox(capsule->center, size, toWorld, RecastArea(area));
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        geometry.Add(mesh->Triangles().positions, mesh->Triangles().indices, toWorld, RecastArea(area));
    }
}

/// The ground that a drawn mesh adds, when a `NavMeshArea` marks it and it is on the surface's layers.
void AddMarkedMesh(Ground& geometry, const MeshRenderer& renderer, const NavMeshSurface& surface) {
    const SceneObject& object = renderer.Object();
    const NavMeshArea* marked = object.GetInParents<NavMeshArea>();
    const Layer layer = object.layer;
    if (!marked || !renderer.mesh || object.GetInParents<NavMeshAgent>() || object.GetInParents<NavMeshObstacle>() ||
        !(surface.layers.Contains(layer) || surface.obstacleLayers.Contains(layer)))
        return;
    const Mesh& mesh = *renderer.mesh;
    const int area = surface.obstacleLayers.Contains(layer) ? NavMesh::notWalkable : marked->Area();
    geometry.sources.emplace_back(renderer.GetTicket().slot, renderer.GetTicket().generation);
    // Submeshes of lines or points are passed over, since their indices do not come in threes that
    // form faces.
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh)
        if (mesh.SubmeshTopology(submesh) == Topology::Triangles)
            geometry.Add(mesh.positions, mesh.Indices(submesh), object.WorldMatrix(), RecastArea(area));
}

// Gathers colliders first and drawn meshes second. The order is part of the result, because
// `FollowGround` compares the lists of sources entry by entry.
Ground GroundOf(const NavMeshSurface& surface) {
    Ground geometry;
    for (const Collider* collider : World::Stage().GetAllInChildren<Collider>())
        if (collider->IsRunning())
            AddCollider(geometry, *collider, surface);
    for (const MeshRenderer* renderer : World::Stage().GetAllInChildren<MeshRenderer>())
        if (renderer->IsRunning())
            AddMarkedMesh(geometry, *renderer, surface);
    return geometry;
}

/// The world box that an obstacle covers, grown by the agents' radius, since the walls have already been shrunk by it.
std::pair<Vec3, Vec3> Footprint(const NavMeshObstacle& obstacle, float agentRadius) {
    const SceneObject& object = obstacle.Object();
    const Vec3 size = obstacle.shape == ObstacleShape::Box
                          ? obstacle.size
                          : Vec3(2.f * obstacle.radius, obstacle.height, 2.f * obstacle.radius);
    // Both start beyond any real point, the wrong way round, so the first corner replaces them.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(std::numeric_limits<float>::lowest());
    // All eight corners are needed because the object may be turned: a box 1 wide, turned by 45
    // degrees, covers about 1.41.
    for (int index = 0; index < 8; ++index) {
        const Vec3 corner =
            obstacle.center + size * 0.5f * Vec3(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
        const Vec3 point = object.PointToWorld(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Grown sideways only. An upright box 1 wide takes up 1.6 for agents of radius 0.3, while its
    // height stays as it is.
    const Vec3 grow(agentRadius, 0.f, agentRadius);
    return {low - grow, high + grow};
}

Vec3 FromDetour(const float* point) {
    return {point[0], point[1], point[2]};
}

/// The heading, in degrees of yaw, that a horizontal direction gives.
float YawOf(Vec3 direction) {
    // With x given first, +z is a yaw of 0 and +x one of 90 degrees.
    return Degrees(std::atan2(direction.x, direction.z));
}

/// The surface's grid, coarsened where the ground is too wide for it, over the ground's bounds.
rcConfig ConfigFor(const NavMeshSurface& surface, const Ground& geometry) {
    // Needs at least one corner, since the bounds start from the first; `Build` does not call this
    // for empty ground.
    rcConfig config{};
    rcCalcBounds(geometry.vertices.data(), static_cast<int>(geometry.vertices.size() / 3), config.bmin, config.bmax);
    const float widest = std::max(config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2]);
    // Ground 300 wide asks for cells of at least 300 / 2048, about 0.146, so a `cellSize` of 0.1
    // is raised to that.
    config.cs = std::max({surface.cellSize, finestCell, widest / mostCellsAcross});
    config.ch = std::max(surface.cellHeight, finestCell);
    if (config.cs > surface.cellSize)
        Log::Warning("{}: the ground is measured in cells of {:.3f}, not {:.3f}", surface.Object().FullPath(),
                     config.cs, surface.cellSize);
    config.walkableSlopeAngle = surface.maxSlope;
    // Height and radius are rounded up and the climb down, so the grid never promises more room
    // than there is. A radius of 0.25 in cells of 0.1 becomes 3 cells, and a climb of 0.32 in
    // cells of 0.05 becomes 6.
    config.walkableHeight = CeilToInt(surface.agentHeight / config.ch);
    config.walkableClimb = FloorToInt(surface.maxClimb / config.ch);
    config.walkableRadius = CeilToInt(surface.agentRadius / config.cs);
    // Recast wants this one in cells: 12 units in cells of 0.25 are 48.
    config.maxEdgeLen = static_cast<int>(longestEdge / config.cs);
    config.maxSimplificationError = edgeError;
    config.minRegionArea = smallestRegion;
    config.mergeRegionArea = mergedRegion;
    config.maxVertsPerPoly = cornersPerPolygon;
    // These two go the other way, from cells to world units: cells of 0.25 give a sample every
    // 1.5.
    config.detailSampleDist = detailSpacing * config.cs;
    config.detailSampleMaxError = detailError * config.ch;
    return config;
}

/// The cells where an agent can stand, shrunk by its radius from walls and drops; null when Recast fails.
Owned<rcCompactHeightfield, rcFreeCompactHeightfield> MeasureGround(rcContext& context, rcConfig& config,
                                                                    Ground& geometry) {
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Faces too steep to stand on are walls, whatever area their collider gave them.
    std::vector<unsigned char> flat(geometry.areas.size(), RC_NULL_AREA);
    // The result serves only as a yes or no for each triangle; the area itself still comes from
    // `geometry`, whose list is overwritten below.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), vertexCount,
                            geometry.triangles.data(), triangleCount, flat.data());
    for (size_t triangle = 0; triangle < flat.size(); ++triangle)
        geometry.areas[triangle] = flat[triangle] == RC_NULL_AREA ? RC_NULL_AREA : geometry.areas[triangle];

    const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                              geometry.areas.data(), triangleCount, *solid, config.walkableClimb))
        return nullptr;
    // The order matters. This filter may make low steps walkable again, so the two that take away
    // ledges and places without headroom have to come after it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> ground(rcAllocCompactHeightfield());
    // The compact field holds the open space above the solid one, which is freed on return.
    // Eroding it keeps an agent's middle a radius away from walls, so the mesh can treat agents as
    // points.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *ground) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *ground))
        return nullptr;
    return ground;
}

/// Polygons over the cells where agents can stand, for Detour; null when there are none.
Owned<dtNavMesh, dtFreeNavMesh> MakeMesh(rcContext& context, const rcConfig& config, rcCompactHeightfield& ground,
                                         float agentRadius) {
    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Each step feeds the next, and the first that fails skips the rest. Cutting regions in sweeps
    // needs no distance field, so none is built. The region numbers are written into `ground`,
    // which is why it is not const, and a later carving overwrites them.
    const bool built = rcBuildRegionsMonotone(&context, ground, 0, config.minRegionArea, config.mergeRegionArea) &&
                       rcBuildContours(&context, ground, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
                       rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
                       rcBuildPolyMeshDetail(&context, *polygons, ground, config.detailSampleDist,
                                             config.detailSampleMaxError, *detail);
    if (!built || polygons->npolys == 0)
        return nullptr;
    // Recast leaves the flags for the caller to fill, and a filter passes only polygons that share
    // a bit with its mask. Recast area 3 is area 2 here and gets the flag 4.
    for (int polygon = 0; polygon < polygons->npolys; ++polygon) {
        const int area = polygons->areas[polygon] - 1;
        polygons->flags[polygon] =
            static_cast<unsigned short>(1u << (area >= 0 && area < NavMesh::mostAreas ? area : 0));
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Height and climb are turned back from whole cells, so Detour gets the rounded values by
    // which the ground was measured: a climb of 0.32 in cells of 0.05 is 0.3 here.
    params.walkableHeight = static_cast<float>(config.walkableHeight) * config.ch;
    params.walkableRadius = agentRadius;
    params.walkableClimb = static_cast<float>(config.walkableClimb) * config.ch;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Copies what `params` points at into one block of its own, so the contours, polygons and
    // detail may be freed on return.
    if (!dtCreateNavMeshData(&params, &data, &size))
        return nullptr;
    Owned<dtNavMesh, dtFreeNavMesh> mesh(dtAllocNavMesh());
    // The flag makes the mesh the owner of `data`, but only once `init` has succeeded; after a
    // failure the block is still to be freed here.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

} // namespace

/// What Recast and Detour hold for the open scene.
struct NavigationWorld::Detour {
    // False turns Recast's logging and timing off.
    rcContext context{false};
    rcConfig config{};
    float agentRadius = 0.f;
    // Measured and eroded once for each build, then kept, so that carving need not go back to the
    // triangles. Null when there is no ground.
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> ground;
    /// The ground's areas before any obstacle carved them.
    std::vector<unsigned char> bareAreas;
    // The query and the crowd point into the mesh. They are declared after it because members are
    // destroyed in reverse order.
    Owned<dtNavMesh, dtFreeNavMesh> mesh;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
    Owned<dtCrowd, dtFreeCrowd> crowd;
    Ref<const NavMeshSurface> surface;
    // What the ground was last built from, for `FollowGround` to compare with.
    std::vector<std::pair<uint32_t, uint32_t>> sources;
    uint64_t seenHierarchy = 0;
};

NavigationWorld::NavigationWorld() : detour(std::make_unique<Detour>()) {
    current = this;
}

NavigationWorld::~NavigationWorld() {
    current = nullptr;
}

NavigationWorld& NavigationWorld::Current() {
    if (!current)
        ThrowNullReference("NavigationWorld");
    return *current;
}

bool NavigationWorld::HasMesh() const {
    return detour->mesh != nullptr;
}

void NavigationWorld::Build(const NavMeshSurface& surface) {
    Build(surface, GroundOf(surface));
}

void NavigationWorld::Build(const NavMeshSurface& surface, Ground geometry) {
    // Surface, sources and version are noted before anything can fail. A build that finds no
    // usable ground is therefore not repeated each frame, but only when the sources change or
    // `Build` is called again.
    detour->surface = &surface;
    detour->agentRadius = surface.agentRadius;
    detour->sources = std::move(geometry.sources);
    detour->seenHierarchy = SceneObject::HierarchyVersion();
    detour->config = geometry.triangles.empty() ? rcConfig{} : ConfigFor(surface, geometry);
    detour->ground = geometry.triangles.empty() ? nullptr : MeasureGround(detour->context, detour->config, geometry);
    if (geometry.triangles.empty())
        Log::Warning("{}: there is no ground for the navigation mesh", surface.Object().FullPath());
    else if (!detour->ground)
        Log::Error("{}: the navigation mesh cannot be built", surface.Object().FullPath());
    else
        detour->bareAreas.assign(detour->ground->areas, detour->ground->areas + detour->ground->spanCount);
    // Runs without ground too, since it is what takes the old mesh and crowd away.
    Carve();
}

void NavigationWorld::Forget(const NavMeshSurface& surface) {
    // Another surface may have built since, and its mesh must not go with this one.
    if (detour->surface.Get() != &surface)
        return;
    detour->surface = nullptr;
    detour->ground.reset();
    // With the ground gone this only clears the mesh, the query and the crowd, and takes agents
    // and obstacles off it.
    Carve();
}

void NavigationWorld::Carve() {
    // The flag and the positions are renewed before any return below. Otherwise `CarvingChanged`
    // would stay true, and a scene without ground would carve in each frame.
    carvingDirty = false;
    for (NavMeshObstacle* obstacle : obstacles)
        obstacle->carvedAt = obstacle->Object().Position();
    // These numbers belong to the crowd that is about to go. `Place` skips whoever still has one,
    // so a stale number would keep its owner out of the new crowd.
    for (NavMeshAgent* agent : agents)
        agent->crowdIndex = -1;
    for (NavMeshObstacle* obstacle : obstacles)
        obstacle->crowdIndex = -1;
    // Taken down in the order of dependence, since the crowd and the query point into the mesh.
    detour->crowd.reset();
    detour->query.reset();
    detour->mesh.reset();
    rcCompactHeightfield* ground = detour->ground.get();
    if (!ground)
        return;

    // Starts again from the bare ground; without this the footprints of obstacles that have left
    // or moved would stay cut out.
    std::ranges::copy(detour->bareAreas, ground->areas);
    rcContext& context = detour->context;
    for (const NavMeshObstacle* obstacle : obstacles) {
        if (!obstacle->carving)
            continue;
        const auto [low, high] = Footprint(*obstacle, detour->agentRadius);
        // Recast reads three floats from each address, so x, y and z must lie side by side in
        // `Vec3`. Cells within the box become no ground.
        rcMarkBoxArea(&context, &low.x, &high.x, RC_NULL_AREA, *ground);
    }

    Owned<dtNavMesh, dtFreeNavMesh> mesh = MakeMesh(context, detour->config, *ground, detour->agentRadius);
    if (!mesh)
        return;
    // Kept in locals until the last step has succeeded, so that a failure leaves none of the three
    // behind in `detour`.
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query(dtAllocNavMeshQuery());
    Owned<dtCrowd, dtFreeCrowd> crowd(dtAllocCrowd());
    if (dtStatusFailed(query->init(mesh.get(), mostSearchNodes)) || !crowd->init(mostAgents, widestAgent, mesh.get()))
        return;
    detour->mesh = std::move(mesh);
    detour->query = std::move(query);
    detour->crowd = std::move(crowd);
    Populate();
}

void NavigationWorld::Populate() {
    dtCrowd& crowd = *detour->crowd;
    // The masks describe the filters of the old crowd, and the new one starts with its own.
    filterMasks.clear();
    // Changes set 0, the one that agents use here, because `ParamsOf` leaves their avoidance type
    // at 0. Values not named below keep Detour's defaults.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    // Velocities are tried in 2 rings of 7 directions, and the search is narrowed 3 times.
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
    // Obstacles go in first, so they get their slots even when the agents would fill the crowd.
    for (NavMeshObstacle* obstacle : obstacles)
        Place(*obstacle);
    for (NavMeshAgent* agent : agents)
        Place(*agent);
}

// Finds or sets up the crowd's filter for a mask. A mask's place in `filterMasks` is its filter's
// number: the first mask gets 0, another gets 1, and the first one asked for again gets 0. Needs a
// crowd.
int NavigationWorld::FilterFor(uint32_t areaMask) {
    const auto found = std::ranges::find(filterMasks, areaMask);
    if (found != filterMasks.end())
        return static_cast<int>(found - filterMasks.begin());
    // The crowd has a fixed number of filters; once they are taken, further masks share filter 0.
    if (filterMasks.size() == DT_CROWD_MAX_QUERY_FILTER_TYPE)
        return 0;
    filterMasks.push_back(areaMask);
    // The cast keeps the lowest 16 bits, one for each possible area, which match the flags that
    // `MakeMesh` gives the polygons.
    detour->crowd->getEditableFilter(static_cast<int>(filterMasks.size() - 1))
        ->setIncludeFlags(static_cast<unsigned short>(areaMask));
    return static_cast<int>(filterMasks.size() - 1);
}

namespace {

/// Slow enough to stop within the distance that is left before the stopping distance.
float BrakingSpeed(const NavMeshAgent& agent) {
    // Without a stopping distance the crowd's own slowing at the end of a path is left to do the
    // work, and an agent without a goal needs no braking.
    if (agent.stoppingDistance <= 0.f || agent.RemainingDistance() <= 0.f)
        return agent.speed;
    const float left = std::max(agent.RemainingDistance() - agent.stoppingDistance, 0.f);
    // The speed v from which an agent can stop within d is the root of 2ad. With an acceleration
    // of 8 and 0.25 left that is 2; with 1 left it would be 4, which a speed of 3.5 caps.
    return std::min(agent.speed, std::sqrt(2.f * agent.acceleration * left));
}

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent, int filter) {
    dtCrowdAgentParams params{};
    params.radius = std::min(agent.radius, widestAgent);
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    // Stopping takes away only the speed. The target stays with the crowd, so the agent goes on
    // once `isStopped` is cleared.
    params.maxSpeed = agent.isStopped ? 0.f : BrakingSpeed(agent);
    // Both ranges grow with the agent: a radius of 0.5 looks for neighbours within 6 and for
    // shortcuts within 15.
    params.collisionQueryRange = params.radius * 12.f;
    params.pathOptimizationRange = params.radius * 30.f;
    params.separationWeight = 2.f;
    // An agent without a destination has 0 left to go, so the test below also takes avoidance and
    // separation from those that stand idle.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Near the goal, steering away from others would outweigh the last slow steps, and the agent would stand short.
    if (agent.RemainingDistance() < 2.f * params.radius)
        params.updateFlags &= ~(DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION);
    params.queryFilterType = static_cast<unsigned char>(filter);
    return params;
}

// Compares only what `ParamsOf` can vary: the two ranges follow from the radius, and the rest is
// constant there. A new setting in `ParamsOf` that can change must be added here, or `Follow` will
// not pass it on.
bool Same(const dtCrowdAgentParams& first, const dtCrowdAgentParams& second) {
    return first.radius == second.radius && first.height == second.height &&
           first.maxAcceleration == second.maxAcceleration && first.maxSpeed == second.maxSpeed &&
           first.updateFlags == second.updateFlags && first.queryFilterType == second.queryFilterType;
}

} // namespace

void NavigationWorld::Place(NavMeshAgent& agent) {
    // Set even when there is no crowd, so `NextPosition` is right for agents off the mesh.
    agent.nextPosition = agent.Object().Position();
    if (!detour->crowd || agent.crowdIndex >= 0)
        return;
    const dtCrowdAgentParams params = ParamsOf(agent, FilterFor(agent.areaMask));
    // The crowd looks for the nearest ground that the agent's filter admits and puts it there.
    const int index = detour->crowd->addAgent(&agent.nextPosition.x, &params);
    if (index < 0)
        return;
    const dtCrowdAgent& placed = *detour->crowd->getAgent(index);
    // There was no such ground near. The slot is given back and `crowdIndex` stays -1, so `Follow`
    // tries again in the next update.
    if (placed.state == DT_CROWDAGENT_STATE_INVALID) {
        detour->crowd->removeAgent(index);
        return;
    }
    agent.crowdIndex = index;
    agent.nextPosition = FromDetour(placed.npos);
    // A mesh carved anew must not stop those that walk on it.
    std::ranges::copy(std::span<const float>(&agent.velocity.x, 3), detour->crowd->getEditableAgent(index)->vel);
    // A fresh slot has no target, so the walk has to be asked for again. An agent that has arrived
    // is left alone, or each carving would send it off anew.
    agent.moving = false;
    if (agent.destination && !agent.arrived)
        SetDestination(agent, *agent.destination);
}

void NavigationWorld::Place(NavMeshObstacle& obstacle) {
    // Carving obstacles are holes in the mesh and need no place in the crowd.
    if (!detour->crowd || obstacle.carving || obstacle.crowdIndex >= 0)
        return;
    const SceneObject& object = obstacle.Object();
    // A mirrored object has a negative scale, which would make the radius or the height negative.
    const Vec3 scale = glm::abs(object.WorldScale());
    // Speed, acceleration and update flags stay 0, so the crowd does not steer it anywhere; it is
    // there for the others to avoid.
    dtCrowdAgentParams params{};
    // The crowd knows only upright cylinders. A box of 1 by 3 gets half its longer side, a radius
    // of 1.5, which covers the ends but not quite the corners.
    params.radius = std::min(widestAgent, obstacle.shape == ObstacleShape::Box
                                              ? 0.5f * std::max(obstacle.size.x * scale.x, obstacle.size.z * scale.z)
                                              : obstacle.radius * std::max(scale.x, scale.z));
    params.height = obstacle.shape == ObstacleShape::Box ? obstacle.size.y * scale.y : obstacle.height * scale.y;
    params.queryFilterType = static_cast<unsigned char>(FilterFor(NavMesh::allAreas));
    const Vec3 position = object.PointToWorld(obstacle.center);
    obstacle.crowdIndex = detour->crowd->addAgent(&position.x, &params);
    // For an obstacle in the crowd this means where it was last placed, which `Follow` compares
    // with where it is.
    obstacle.carvedAt = object.Position();
}

// The list holds bare pointers, so each agent must leave before it is destroyed. Joining forgets
// an earlier destination, so an agent switched on again stands still until it is sent somewhere.
void NavigationWorld::Join(NavMeshAgent& agent) {
    agents.push_back(&agent);
    agent.crowdIndex = -1;
    agent.destination.reset();
    agent.remainingDistance = 0.f;
    agent.nextPosition = agent.Object().Position();
    // On a mesh that is about to change it would be pushed out of a footprint that is no longer there.
    if (!carvingDirty)
        Place(agent);
}

void NavigationWorld::Leave(NavMeshAgent& agent) {
    std::erase(agents, &agent);
    // There may be no crowd at all, as after `Forget`; then the number is already -1.
    if (detour->crowd && agent.crowdIndex >= 0)
        detour->crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
    agent.velocity = {};
}

void NavigationWorld::Join(NavMeshObstacle& obstacle) {
    obstacles.push_back(&obstacle);
    obstacle.crowdIndex = -1;
    // Only notes that the mesh is out of date. The next `Update` carves once, however many
    // obstacles came or went before it.
    carvingDirty |= obstacle.carving;
    Place(obstacle);
}

void NavigationWorld::Leave(NavMeshObstacle& obstacle) {
    std::erase(obstacles, &obstacle);
    // The ground that it covered has to be given back, so leaving calls for a carving too.
    carvingDirty |= obstacle.carving;
    if (detour->crowd && obstacle.crowdIndex >= 0)
        detour->crowd->removeAgent(obstacle.crowdIndex);
    obstacle.crowdIndex = -1;
}

bool NavigationWorld::SetDestination(NavMeshAgent& agent, Vec3 point) {
    if (agent.crowdIndex < 0) {
        // It walks there once it is put on the mesh.
        agent.destination = point;
        agent.target = point;
        agent.arrived = false;
        // The straight distance stands in for the path, so the agent does not look as if it had
        // arrived while it waits for a mesh.
        agent.remainingDistance = glm::distance(agent.nextPosition, point);
        return true;
    }
    const float extents[3] = {searchAcross, searchUp, searchAcross};
    // The search uses the agent's own filter, so it ends on ground that the agent may cross, even
    // if other ground lies nearer.
    const dtQueryFilter* filter = detour->crowd->getFilter(FilterFor(agent.areaMask));
    dtPolyRef polygon = 0;
    Vec3 nearest;
    // Both refusals come before the agent's fields are written, so an earlier destination survives
    // a call that returns false.
    if (dtStatusFailed(detour->query->findNearestPoly(&point.x, extents, filter, &polygon, &nearest.x)) || !polygon)
        return false;
    if (!detour->crowd->requestMoveTarget(agent.crowdIndex, polygon, &nearest.x))
        return false;
    // Measured from above, without the height, so a point that floats over the mesh gives no
    // warning.
    if (const float off = glm::distance(Vec2(point.x, point.z), Vec2(nearest.x, nearest.z)); off > offMeshWarning)
        Log::Warning("{}: the destination lies {:.2f} beside the navigation mesh", agent.Object().FullPath(), off);
    // Keeps the point as it was asked for, not the one found: after a carving `Place` searches
    // from it again and may get closer.
    agent.destination = point;
    agent.target = nearest;
    agent.moving = true;
    agent.arrived = false;
    // A straight line for now; `Move` replaces it with the length along the path.
    agent.remainingDistance = glm::distance(agent.nextPosition, nearest);
    return true;
}

void NavigationWorld::ResetPath(NavMeshAgent& agent) {
    agent.destination.reset();
    agent.remainingDistance = 0.f;
    agent.moving = false;
    if (detour->crowd && agent.crowdIndex >= 0)
        detour->crowd->resetMoveTarget(agent.crowdIndex);
}

void NavigationWorld::FollowGround() {
    const NavMeshSurface* surface = detour->surface.Get();
    if (!surface || std::exchange(detour->seenHierarchy, SceneObject::HierarchyVersion()) == detour->seenHierarchy)
        return;
    // A new hierarchy version need not mean new ground, so the sources are gathered and compared
    // before anything is built. A collider that has only moved leaves the list as it was and needs
    // a call of `Build`.
    Ground ground = GroundOf(*surface);
    if (ground.sources != detour->sources)
        Build(*surface, std::move(ground));
}

// Distances count from the last carving, not the last frame, so slow steps add up: two of 0.06 the
// same way make 0.12 and pass the limit of 0.1. Only the position is looked at, not the rotation
// or the size.
bool NavigationWorld::CarvingChanged() const {
    return carvingDirty || std::ranges::any_of(obstacles, [](const NavMeshObstacle* obstacle) {
               return obstacle->carving && glm::distance(obstacle->carvedAt, obstacle->Object().Position()) >
                                               NavMeshObstacle::carveMoveDistance;
           });
}

void NavigationWorld::Update(float seconds) {
    // Comes first because a build carves as well and clears the flag, which spares a second
    // carving in the same frame.
    FollowGround();
    if (CarvingChanged())
        Carve();
    if (!detour->crowd) {
        // Without a mesh nobody walks, and `nextPosition` simply follows the object.
        for (NavMeshAgent* agent : agents)
            agent->nextPosition = agent->Object().Position();
        return;
    }
    // Whatever was moved or changed since the last update is handed to the crowd before its step,
    // so that the step starts from where things are.
    for (NavMeshObstacle* obstacle : obstacles)
        Follow(*obstacle);
    for (NavMeshAgent* agent : agents)
        Follow(*agent);
    // A step of no length leaves the crowd as it is; `Move` still copies its state to the agents.
    if (seconds > 0.f)
        detour->crowd->update(seconds, nullptr);
    // Runs over a copy, so a change to `agents` during the loop does not upset it.
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(agents))
        Move(*agent, seconds);
}

void NavigationWorld::Follow(NavMeshObstacle& obstacle) {
    if (obstacle.carving || glm::distance(obstacle.carvedAt, obstacle.Object().Position()) <= warpDistance)
        return;
    // A crowd agent cannot simply be set elsewhere, so it is taken out and added again. The number
    // must be -1 by then, or `Place` would return at once.
    if (obstacle.crowdIndex >= 0)
        detour->crowd->removeAgent(std::exchange(obstacle.crowdIndex, -1));
    Place(obstacle);
}

void NavigationWorld::Follow(NavMeshAgent& agent) {
    dtCrowd& crowd = *detour->crowd;
    // `Move` leaves `nextPosition` equal to the object's position, so a gap means that something
    // else has moved the object since.
    if (agent.crowdIndex >= 0 && glm::distance(agent.nextPosition, agent.Object().Position()) > warpDistance)
        crowd.removeAgent(std::exchange(agent.crowdIndex, -1));
    // Also serves agents that found no ground or no free slot before: they try again in each
    // update.
    if (agent.crowdIndex < 0)
        Place(agent);
    if (agent.crowdIndex < 0)
        return;
    const dtCrowdAgentParams params = ParamsOf(agent, FilterFor(agent.areaMask));
    // While an agent brakes, its top speed changes with the distance left, so this runs often near
    // a goal and seldom elsewhere.
    if (!Same(params, crowd.getAgent(agent.crowdIndex)->params))
        crowd.updateAgentParameters(agent.crowdIndex, &params);
}

void NavigationWorld::Move(NavMeshAgent& agent, float seconds) {
    if (agent.crowdIndex < 0)
        return;
    const dtCrowdAgent& walker = *detour->crowd->getAgent(agent.crowdIndex);
    agent.nextPosition = FromDetour(walker.npos);
    agent.velocity = FromDetour(walker.vel);
    if (agent.moving) {
        // The crowd knows only the next few corners of the path. Their legs are added up, and if
        // the path goes on, a straight line from the last corner to the target stands for the
        // rest: legs of 2 and 3 with the target 4 farther give 9.
        float remaining = 0.f;
        Vec3 from = agent.nextPosition;
        for (int corner = 0; corner < walker.ncorners; ++corner) {
            const Vec3 point = FromDetour(&walker.cornerVerts[corner * 3]);
            remaining += glm::distance(from, point);
            from = point;
        }
        // The last known corner is the end of the path only if it carries this flag; without
        // corners the straight line to the target is used.
        const bool throughToTheEnd =
            walker.ncorners > 0 && (walker.cornerFlags[walker.ncorners - 1] & DT_STRAIGHTPATH_END);
        agent.remainingDistance = throughToTheEnd ? remaining : remaining + glm::distance(from, agent.target);
        // With a stopping distance of 0 the agent still stops, at 0.05, since it need not hit the
        // target exactly.
        if (agent.remainingDistance <= std::max(agent.stoppingDistance, NavMeshAgent::arrivalDistance)) {
            detour->crowd->resetMoveTarget(agent.crowdIndex);
            dtCrowdAgent& stopping = *detour->crowd->getEditableAgent(agent.crowdIndex);
            // Clearing the target alone would leave the crowd its speed, and the agent would slide
            // on in the next step.
            std::ranges::fill(stopping.vel, 0.f);
            agent.velocity = {};
            agent.moving = false;
            // Keeps `Place` from sending it again after a carving, although `destination` is still
            // set.
            agent.arrived = true;
        }
    }
    SceneObject& object = agent.Object();
    object.SetPosition(agent.nextPosition);
    // Climbing is left out, so a slope does not tilt the heading or count toward the turning
    // speed.
    const Vec3 heading(agent.velocity.x, 0.f, agent.velocity.z);
    if (agent.updateRotation && glm::length(heading) > turningSpeed) {
        const float yaw = YawOf(object.Forward());
        // Turns the shorter way, by at most this step's share: at 120 degrees per second and a
        // step of 1/60 that is 2 degrees, even if the heading is 90 away.
        const float turn =
            Clamp(DeltaAngle(yaw, YawOf(heading)), -agent.angularSpeed * seconds, agent.angularSpeed * seconds);
        // Built from the yaw alone, so a tilted object stands upright once it turns.
        object.SetRotation(AngleAxis(yaw + turn, axisY));
    }
    // Read back rather than assumed, because `Follow` compares this value with the object's
    // position to tell whether someone else moved it.
    agent.nextPosition = object.Position();
}

} // namespace velmora
