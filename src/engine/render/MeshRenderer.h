#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace velmora {

/// Draws a mesh at its object, each submesh with the material of the same index; submeshes without one are skipped,
/// and so is the whole mesh for a camera that cannot see its bounds.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Collect(RenderList& list, const Camera& camera) override;

    /// A copy of the shared material that this renderer alone uses, made on first call, so that a change to it shows
    /// on this object only.
    AssetRef<Material> OwnMaterial(int index = 0);

    AssetRef<Mesh> mesh;
    std::vector<AssetRef<Material>> materials;

private:
    std::vector<bool> owned;
};

} // namespace velmora
