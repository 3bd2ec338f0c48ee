/*
 * Holds a sheet's vertices both in world space and in the object's own space, and carries changes
 * from one to the other. Init leaves the lists empty for a caller to fill. AdjustVertices then
 * changes only `vert`, so a batch of moves reaches the mesh in one go when RefreshMesh runs.
 */
#include "steps/stencil/MaskVertexData.h"

#include "engine/physics/MeshCollider.h"

namespace velmora {
namespace {

constexpr float noLimit = 9999.f;

} // namespace

MaskVertexData& MaskVertexData::Init() {
    if (!meshFilter)
        meshFilter = Object().Get<MeshRenderer>();
    vert.clear();
    pos.clear();
    oriPos.clear();
    allvertIndex.clear();
    initialized = true;
    return *this;
}

void MaskVertexData::GetLimit() {
    // Swapped extremes let the first vertex set both ends. With no vertices they stay at 9999 and
    // -9999, and the indices keep their old values.
    minPos = Vec2(noLimit);
    maxPos = Vec2(-noLimit);
    for (size_t i = 0; i < pos.size(); ++i) {
        const auto index = static_cast<float>(i);
        for (int axis = 0; axis < 2; ++axis) {
            if (pos[i][axis] < minPos[axis]) {
                minPos[axis] = pos[i][axis];
                minPosIndex[axis] = index;
            }
            if (pos[i][axis] > maxPos[axis]) {
                maxPos[axis] = pos[i][axis];
                maxPosIndex[axis] = index;
            }
        }
    }
}

void MaskVertexData::AdjustVertices(Vec3 position, int index) {
    const Vec3 local = Object().PointToLocal(position);
    for (const int vertex : allvertIndex[static_cast<size_t>(index)])
        vert[static_cast<size_t>(vertex)] = local;
}

void MaskVertexData::RefreshMesh() {
    if (!meshFilter || !meshFilter->mesh)
        return;
    meshFilter->mesh->positions = vert;
    meshFilter->mesh->Apply();
    if (auto* collider = Object().Get<MeshCollider>())
        collider->SetMesh(meshFilter->mesh);
}

VELMORA_COMPONENT(ShapeMaskData);
VELMORA_COMPONENT(CakeMaskData);

} // namespace velmora
