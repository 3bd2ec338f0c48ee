#pragma once

#include "cake/paint/CakeUVLayout.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

/// The paint layout of one build of a cake: it writes the body mesh's first UV set, maps hit points into the paint
/// square, and bakes the body's surface positions and normals into that square for the paint shader and the coverage
/// measure. The cake root makes one on first use after each build and drops it at the next; the bakes are made once.
class CakeUVGenerator {
public:
    void GeneratePaintUV(MeshRenderer& meshFilter, const AssetRef<Mesh>& mesh, std::vector<Vec3> cakeCntrolPositions);
    float GetPointRadius(Vec3 point) const { return layout.GetPointRadius(point); }
    Vec2 GetPointUV(Vec3 point, bool topLayerPoint, bool connectPoint) const {
        return layout.GetPointUV(point, topLayerPoint, connectPoint);
    }
    /// Cake-space positions, encoded as the shaders' "Cake/PaintSpace" include decodes them; alpha marks the cake.
    const AssetRef<Texture>& VertextUVTexture();
    const AssetRef<Texture>& NormalUVTexture();
    void ClearPaintUVData();

    const CakeUVLayout& Layout() const { return layout; }
    MeshRenderer* MeshFilter() const { return meshFilter.Get(); }

private:
    AssetRef<Texture> Bake(const AssetRef<Material>& material) const;

    AssetRef<Mesh> calcuUVMesh;
    Ref<MeshRenderer> meshFilter;
    AssetRef<Texture> vertextUVTexture;
    AssetRef<Texture> normalUVTexture;
    CakeUVLayout layout;
    bool isCleard = false;
};

} // namespace velmora
