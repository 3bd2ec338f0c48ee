/*
 * Adds one entry to the render list for each submesh that has a material slot, once the mesh's
 * bounds pass the view's test.
 */
#include "engine/render/MeshRenderer.h"

namespace velmora {

VELMORA_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("materials", materials);
}

void MeshRenderer::Collect(RenderList& list, const Camera& /*camera*/) {
    if (!mesh)
        return;
    const Mat4& world = Object().WorldMatrix();
    if (!list.View().MaySee(mesh->Bounds(), world))
        return;
    // With 3 submeshes and 2 materials, submeshes 0 and 1 are added.
    const int count = std::min(mesh->SubmeshCount(), static_cast<int>(materials.size()));
    for (int submesh = 0; submesh < count; ++submesh)
        list.Add({.mesh = mesh.Get(),
                  .submesh = submesh,
                  .material = materials[static_cast<size_t>(submesh)].Get(),
                  .model = world,
                  .sortingOrder = sortingOrder});
}

AssetRef<Material> MeshRenderer::OwnMaterial(int index) {
    const auto slot = static_cast<size_t>(index);
    if (index < 0 || slot >= materials.size() || !materials[slot])
        return nullptr;
    // New slots start as not owned. The copy takes the shared material's place in `materials`, so
    // `Collect` draws with it and later calls return it.
    owned.resize(materials.size());
    if (!owned[slot]) {
        materials[slot] = materials[slot]->Copy();
        owned[slot] = true;
    }
    return materials[slot];
}

} // namespace velmora
