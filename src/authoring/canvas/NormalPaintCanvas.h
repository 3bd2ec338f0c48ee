#pragma once

#include "authoring/canvas/ADrawCanvas.h"

namespace velmora {

/// Paints a normal map with `NormalBrush` stamps, shown as "_BumpMap" by its renderer's material. A disabled one
/// ignores painting. The fluid canvas on the same object writes the liquid's relief into it.
class NormalPaintCanvas : public ADrawCanvas {
public:
    void Describe(Fields& fields) override;
    void InitPropertyID() override;
    void Paint(IBrush& brush, Vec2 uv) override;

    /// A normal that points straight out of the surface, where nothing has been painted.
    static constexpr Color flatNormal{0.5f, 0.5f, 1.f, 0.f};
    static constexpr std::string_view normalMatPath = "Paint/Materials/StampNormal";

    AssetRef<Material> paintNormalMaterial;
    AssetRef<Texture> normalTexture; ///< The normal map to start from; without one, a flat one.
    AssetRef<RenderTexture> paintNormalTexture;
    std::string_view brushNormalScalePropertyID;

protected:
    void SetupRenderTextures() override;
    void SetupPaintMaterails() override;
    void OnDestroy() override;
};

} // namespace velmora
