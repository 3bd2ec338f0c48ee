#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace velmora {

/// Triangles in an object's space, with the texture coordinates that ray hits report.
struct MeshTriangles {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;         ///< One for each position, or none.
    std::vector<uint32_t> indices; ///< Three for each triangle.
};

/// A collider of any shape, made of the triangles of a mesh. It sorts them once; moving, turning or scaling its object
/// costs nothing more, so a turning cake keeps its collider. A mesh that changes must be given again. It does not move
/// bodies of its own: put it on objects without a `Rigidbody`.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    void Describe(Fields& fields) override;

    /// Takes the triangles of all the mesh's triangle submeshes, in order, with its first UVs.
    void SetMesh(AssetRef<Mesh> newMesh);
    /// For triangles that no mesh holds.
    void SetTriangles(MeshTriangles triangles);
    const MeshTriangles& Triangles() const { return source; }
    /// How often triangles were sorted; no pose or scale adds to it.
    int BuildCount() const { return builds; }

    /// Read when the collider starts to run; later changes go through `SetMesh`.
    AssetRef<Mesh> mesh;

protected:
    ShapeKey Key(Vec3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;
    void CompleteHit(RaycastHit& hit) const override;
    Vec3 Offset() const override { return {}; }
    void OnEnable() override;

private:
    MeshTriangles source;
    const Mesh* taken = nullptr;
    std::unique_ptr<btTriangleIndexVertexArray> vertexArray;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    int version = 0;
    int builtVersion = -1;
    int builds = 0;
};

} // namespace velmora
