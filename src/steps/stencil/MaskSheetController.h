#pragma once

#include "steps/stencil/MaskVertexData.h"

namespace velmora {

/// What the two stencil sheet controllers share: the sheet is a copy of the cake's mesh that moves between two
/// layouts, the origin layout (the mesh as placed by `originGO`, which also shows it) and the target layout (as placed
/// by `targetGO`). The controllers differ only in how a move carries the vertices from one to the other. The objects
/// are set in the scene; each build gives both of them their own copy of the mesh and fresh vertex data.
template <class Data>
class MaskSheetController : public Component {
public:
    void Describe(Fields& fields) override;

    void SetToOriginPos();
    void SetToTargetPos();
    /// The material of every part of the shown sheet.
    void SetMaskMaterial(const AssetRef<Material>& material);
    /// How far the move's end vertex has come, 0 when it started where it ends.
    float GetProgressPercentage() const;
    bool IsBuilt() const { return static_cast<bool>(oriMesh); }

    Ref<SceneObject> originGO;
    Ref<SceneObject> targetGO;
    Ref<MeshRenderer> oriMesh;
    Ref<MeshRenderer> oriRender;
    Ref<MeshRenderer> tarMesh;
    bool isActive = false;
    Ref<Data> _oriChanger;
    Ref<Data> _tarChanger;
    bool isObverse = true; ///< Forward: from the origin layout to the target layout.
    float totalDiscence = 0.f;
    float currentDiscence = -1.f;

protected:
    /// Tears down an earlier build, gives both objects a copy of the mesh and fills the vertex tables; the layout is
    /// left to the caller.
    void Build(const MeshRenderer& meshFilter, bool obverse);
    void SetToTargetPos(const std::vector<Vec3>& target);
    /// The vertex that a move reaches last: the rightmost going forward, the leftmost going back.
    size_t EndVertex(bool forward) const;
    /// The end vertex's distance in x and y between where it stands and where the sheet was built.
    float EndDistanceToOrigin(bool forward) const;

private:
    void InitiateDiffVertexWeld();
};

/// The planar (x, y) distance, which decides when a sheet has arrived: depth is left out.
inline float PlanarDistance(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a), Vec2(b));
}

} // namespace velmora
