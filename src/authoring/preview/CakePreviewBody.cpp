/*
 * Generates a cake body from a level and a given profile and puts it on a new scene object, then
 * returns the object, renderer and mesh with the control profile.
 */
#include "authoring/preview/CakePreviewBody.h"

#include "cake/body/CakeMeshGenerator.h"

namespace velmora {

CakePreviewBody CakePreviewBody::Build(SceneObject& parent, const LevelDefineAsset& level,
                                       std::span<const Vec2> profile) {
    SceneObject& object = SceneObject::Create(level.name, &parent);
    object.ResetLocalPose();
    CakeBodyMesh built = CakeMeshGenerator::Build(level.originShape, level.cakeLayer, profile);
    AssetRef<Mesh> mesh = Mesh::Create(level.cakeName);
    mesh->positions = built.vertices;
    mesh->normals = built.normals;
    mesh->uv1 = built.heightUV;
    mesh->SetSubmeshCount(static_cast<int>(built.parts.size()));
    // Part and submesh share one index, so materials added to the renderer later must follow the
    // tiers from the bottom up.
    for (size_t part = 0; part < built.parts.size(); ++part)
        mesh->SetTriangles(static_cast<int>(part), built.parts[part]);
    mesh->Apply();
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh;
    return {object, renderer, mesh, std::move(built.controlPositions), std::move(built.controlNormals)};
}

} // namespace velmora
