#pragma once

#include "authoring/canvas/ADrawCanvas.h"
#include "engine/render/Mesh.h"

namespace velmora {

/// Paints where a spray nozzle points at its object, rather than at a texture coordinate: it bakes the surface's
/// positions and normals into texture space once, a while after it is created, and each spray then finds the texels
/// that the nozzle reaches. Its renderer's material shows the paint as "_PaintTex". It paints whether it is enabled or
/// not, and only with a `StanderdBrush_NoneFlip`.
class StandardPaintCanvas_NoneFlip : public ADrawCanvas {
public:
    void Describe(Fields& fields) override;
    /// Sets up, then starts the bakes.
    void Init() override;
    void Paint(IBrush& brush, Vec2 uv) override;

    void BakeVertex();
    void BakeNormal();
    /// The bakes wait until the object has its final mesh and paint layout.
    Routine BakeInfo();

    /// How long after its creation the canvas bakes its surface.
    static constexpr float bakeDelaySeconds = 3.f;
    static constexpr int bakeSize = 1024;
    static constexpr std::string_view paintMainMatPath = "Paint/NoFlipSpray";
    static constexpr std::string_view bakeVertex2UVMatPath = "Cake/BakePaintUV";
    static constexpr std::string_view bakeNormal2UVMatPath = "Cake/BakePaintNormal";

    AssetRef<Texture> mainTexture;
    AssetRef<RenderTexture> paintMainTexture;
    Color InitCavansColor = Color::white;
    AssetRef<Material> paintMainMaterial;
    AssetRef<Mesh> mBakeMesh;
    AssetRef<Material> mBakeVertexMat;
    AssetRef<Texture> mBakedVertext; ///< Surface positions in texture space.
    AssetRef<Material> mBakeNormalMat;
    AssetRef<Texture> mBakedNormal; ///< Surface normals in texture space.

protected:
    void SetupRenderTextures() override;
    void SetupPaintMaterails() override;
    void OnDestroy() override;

private:
    AssetRef<Texture> Bake(const AssetRef<Material>& material);
    void SetSpray(const StanderdBrush_NoneFlip& brush, const AssetRef<RenderTexture>& origin);
};

} // namespace velmora
