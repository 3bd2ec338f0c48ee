/*
 * Turns the stored poses into world matrices, keeps those the view may see, and adds one list
 * entry for each submesh that has a material slot, all entries sharing the same matrices.
 */
#include "engine/render/InstancedMeshRenderer.h"

namespace velmora {

VELMORA_COMPONENT(InstancedMeshRenderer);

void InstancedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("materials", materials);
}

void InstancedMeshRenderer::Collect(RenderList& list, const Camera& /*camera*/) {
    if (!mesh || poses.empty())
        return;
    const Mat4& world = Object().WorldMatrix();
    // Clearing keeps the vector's capacity, so later cameras can refill it without allocating.
    worldPoses.clear();
    for (const Mat4& pose : poses)
        if (const Mat4 placed = world * pose; list.View().MaySee(mesh->Bounds(), placed))
            worldPoses.push_back(placed);
    if (worldPoses.empty())
        return;
    // The smaller count keeps the index inside `materials`: 3 submeshes with 2 slots add 2
    // entries.
    const int count = std::min(mesh->SubmeshCount(), static_cast<int>(materials.size()));
    for (int submesh = 0; submesh < count; ++submesh)
        list.Add({.mesh = mesh.Get(),
                  .submesh = submesh,
                  .material = materials[static_cast<size_t>(submesh)].Get(),
                  .model = world,
                  .sortingOrder = sortingOrder,
                  .instances = worldPoses});
}

int InstancedMeshRenderer::AddInstance(const Mat4& pose) {
    poses.push_back(pose);
    return InstanceCount() - 1;
}

} // namespace velmora
