/*
 * Keeps a copy of a mesh's triangles and builds Bullet's search tree over it. `SetMesh` gathers
 * the triangles and hands them to `SetTriangles`, which raises `version`; `MakeShape` builds a
 * tree when that number has changed and otherwise wraps the old one in a new scale. After a ray
 * hit, `CompleteHit` goes back to the same triangles for the texture coordinate.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

namespace velmora {
namespace {

/// Where the point lies in the triangle, as weights of its corners. The point is taken onto the triangle's plane.
Vec3 Barycentric(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = point - a;
    const float abab = glm::dot(ab, ab);
    const float abac = glm::dot(ab, ac);
    const float acac = glm::dot(ac, ac);
    const float denominator = abab * acac - abac * abac;
    // A triangle without area would divide by zero, so its first corner takes all the weight.
    if (denominator == 0.f)
        return {1.f, 0.f, 0.f};
    const float v = (acac * glm::dot(ap, ab) - abac * glm::dot(ap, ac)) / denominator;
    const float w = (abab * glm::dot(ap, ac) - abac * glm::dot(ap, ab)) / denominator;
    return {1.f - v - w, v, w};
}

/// A triangle with a corner beyond the positions would read past them.
void DropBadTriangles(MeshTriangles& triangles) {
    std::vector<uint32_t>& indices = triangles.indices;
    const auto count = static_cast<uint32_t>(triangles.positions.size());
    // Kept triangles move forward in place; `kept` stays at or behind `first`, so no unread index
    // is overwritten. Two stray indices at the end fall away as well.
    size_t kept = 0;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        if (indices[first] < count && indices[first + 1] < count && indices[first + 2] < count)
            for (size_t corner = 0; corner < 3; ++corner)
                indices[kept++] = indices[first + corner];
    }
    indices.resize(kept);
}

} // namespace

VELMORA_COMPONENT(MeshCollider);

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() = default;

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", mesh);
}

void MeshCollider::OnEnable() {
    // An unchanged mesh keeps its tree when the collider is switched on again. This comes before
    // the base call, which makes the shape at once.
    if (mesh.Get() != taken)
        SetMesh(mesh);
    Collider::OnEnable();
}

void MeshCollider::SetMesh(AssetRef<Mesh> newMesh) {
    mesh = std::move(newMesh);
    taken = mesh.Get();
    MeshTriangles triangles;
    if (mesh) {
        triangles.positions = mesh->positions;
        // Hits look up UVs by position index, so a list of another length is left out whole.
        if (mesh->uv0.size() == mesh->positions.size())
            triangles.uvs = mesh->uv0;
        for (int submesh = 0; submesh < mesh->SubmeshCount(); ++submesh) {
            if (mesh->SubmeshTopology(submesh) != Topology::Triangles)
                continue;
            const std::span<const uint32_t> indices = mesh->Indices(submesh);
            // The submeshes index the same positions, so their indices are joined without an
            // offset.
            triangles.indices.insert(triangles.indices.end(), indices.begin(), indices.end());
        }
    }
    SetTriangles(std::move(triangles));
}

void MeshCollider::SetTriangles(MeshTriangles triangles) {
    source = std::move(triangles);
    DropBadTriangles(source);
    // Outside the world nothing is rebuilt now; the next `MakeShape` sees the new number.
    ++version;
    // The body's shape points into the old triangles, so it must not outlive this call.
    if (IsRunning())
        PhysicsWorld::Current().Refresh(*this);
}

Collider::ShapeKey MeshCollider::Key(Vec3 scale) const {
    // The scale keeps its sign, because a mirrored mesh is a different shape.
    return {static_cast<float>(version), scale.x, scale.y, scale.z};
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) {
    if (source.indices.empty())
        return std::make_unique<btEmptyShape>();
    // A change of scale arrives here with the same version and skips the sorting.
    if (builtVersion != version) {
        builtVersion = version;
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(source.indices.size() / 3);
        // Bullet keeps these pointers and copies nothing, so `source` must stay as it is for as
        // long as the tree is in use.
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(source.indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
        mesh.m_numVertices = static_cast<int>(source.positions.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(source.positions.data());
        mesh.m_vertexStride = sizeof(Vec3);
        mesh.m_indexType = PHY_INTEGER;
        mesh.m_vertexType = PHY_FLOAT;
        vertexArray = std::make_unique<btTriangleIndexVertexArray>();
        vertexArray->addIndexedMesh(mesh, PHY_INTEGER);
        tree = std::make_unique<btBvhTriangleMeshShape>(vertexArray.get(), true);
        ++builds;
    }
    return std::make_unique<btScaledBvhTriangleMeshShape>(tree.get(), ToBullet(scale));
}

void MeshCollider::CompleteHit(RaycastHit& hit) const {
    const auto first = static_cast<size_t>(hit.triangleIndex) * 3;
    // Triangle 2 starts at index 6 and needs nine indices. The test for a negative index guards
    // against the cast above, which turns -1 into a huge number.
    if (hit.triangleIndex < 0 || first + 2 >= source.indices.size() || source.uvs.size() != source.positions.size())
        return;
    const uint32_t* corner = &source.indices[first];
    // The positions are stored unscaled in the object's space, so the world point is taken back
    // there first. Weights (0.5, 0.25, 0.25) on UVs (0, 0), (1, 0) and (0, 1) give (0.25, 0.25).
    const Vec3 weights = Barycentric(Object().PointToLocal(hit.point), source.positions[corner[0]],
                                     source.positions[corner[1]], source.positions[corner[2]]);
    hit.textureCoord =
        source.uvs[corner[0]] * weights.x + source.uvs[corner[1]] * weights.y + source.uvs[corner[2]] * weights.z;
}

} // namespace velmora
