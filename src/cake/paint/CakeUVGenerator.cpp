/*
 * Writes paint UVs into a cake mesh and, when first asked, bakes that mesh's positions and normals
 * into textures. GeneratePaintUV must run before either texture is requested, because Bake draws
 * the mesh and reads the holder that it stores. The textures are then reused until
 * ClearPaintUVData drops them.
 */
#include "cake/paint/CakeUVGenerator.h"

#include "cake/body/CakeMeshGenerator.h"
#include "cake/paint/PaintCommon.h"
#include "engine/render/Graphics.h"

namespace velmora {

void CakeUVGenerator::GeneratePaintUV(MeshRenderer& renderer, const AssetRef<Mesh>& mesh,
                                      std::vector<Vec3> cakeCntrolPositions) {
    // For the mesh already held, the layout is kept and the control positions passed in are
    // ignored; only the UVs are written again.
    if (mesh != calcuUVMesh) {
        calcuUVMesh = mesh;
        meshFilter = renderer;
        layout = CakeUVLayout(std::move(cakeCntrolPositions));
    }
    mesh->uv0 = layout.MeshUVs(mesh->positions, CakeMeshGenerator::segmentNum);
    mesh->Apply();
    isCleard = false;
}

const AssetRef<Texture>& CakeUVGenerator::VertextUVTexture() {
    if (!vertextUVTexture)
        vertextUVTexture = Bake(PaintCommon::BakeVertexMaterial());
    return vertextUVTexture;
}

const AssetRef<Texture>& CakeUVGenerator::NormalUVTexture() {
    if (!normalUVTexture)
        normalUVTexture = Bake(PaintCommon::BakeNormalMaterial());
    return normalUVTexture;
}

void CakeUVGenerator::ClearPaintUVData() {
    // Forgetting the mesh makes the next GeneratePaintUV build a new layout, even for the same
    // mesh.
    calcuUVMesh = nullptr;
    vertextUVTexture = nullptr;
    normalUVTexture = nullptr;
    isCleard = true;
}

// The mesh is drawn at its holder's pose, but the shaders lay it out by its first UV set and encode its own, cake
// space, so the bake is the same wherever the cake stands or turns.
AssetRef<Texture> CakeUVGenerator::Bake(const AssetRef<Material>& material) const {
    const int size = PaintCommon::pixelSize;
    const AssetRef<RenderTexture> drawn = RenderTexture::GetTemporary(size, size);
    // The expand pass reads one target while writing another, so it needs a second.
    const AssetRef<RenderTexture> expanded = RenderTexture::GetTemporary(size, size);
    AssetRef<Texture> result;
    {
        const ActiveTargetScope keep(RenderTexture::Active());
        Graphics::Clear(drawn, Color::clear, false);
        Graphics::Clear(expanded, Color::clear, false);
        const SceneObject& holder = meshFilter->Object();
        Graphics::DrawMeshNow(*calcuUVMesh, Trs(holder.Position(), holder.Rotation(), Vec3(1.f)), *material, 0, drawn);
    }
    Graphics::Blit(drawn, expanded, PaintCommon::PixelExpandMaterial());
    // Has to happen before the release below, as the result is made from the temporary target.
    result = PaintCommon::GenerateTexture2D(expanded);
    RenderTexture::ReleaseTemporary(drawn);
    RenderTexture::ReleaseTemporary(expanded);
    return result;
}

} // namespace velmora
