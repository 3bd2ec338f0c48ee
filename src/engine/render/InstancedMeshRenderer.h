#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace velmora {

/// Draws many copies of one mesh, each at a pose of its own in its object's space, in one draw call for each submesh
/// when the material's shader allows it: sprinkles, beads, decorations placed along a line. It lives on its object and
/// owns the poses, which code adds; the mesh and the materials are shared. A camera draws only the copies that it may
/// see.
class InstancedMeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Collect(RenderList& list, const Camera& camera) override;

    /// Answers the copy's index.
    int AddInstance(const Mat4& pose);
    int AddInstance(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1.f)) {
        return AddInstance(Trs(position, rotation, scale));
    }
    void SetInstance(int index, const Mat4& pose) { poses.at(static_cast<size_t>(index)) = pose; }
    void ClearInstances() { poses.clear(); }
    int InstanceCount() const { return static_cast<int>(poses.size()); }
    /// In the object's space.
    std::span<const Mat4> Instances() const { return poses; }

    AssetRef<Mesh> mesh;
    /// One for each submesh; a submesh without one is not drawn.
    std::vector<AssetRef<Material>> materials;

private:
    std::vector<Mat4> poses;
    std::vector<Mat4> worldPoses; ///< Those that the last camera may see, which it draws before the next one collects.
};

} // namespace velmora
