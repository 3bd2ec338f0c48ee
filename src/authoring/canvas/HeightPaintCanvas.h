#pragma once

#include "authoring/canvas/ADrawCanvas.h"

namespace velmora {

/// Paints a height map with `HeightBrush` stamps, shown as "_ParallaxMap" by its renderer's material: the colour of
/// what lies there in RGB and its thickness in alpha. A disabled one ignores painting. The fluid canvas on the same
/// object makes what it holds run.
class HeightPaintCanvas : public ADrawCanvas {
public:
    void Describe(Fields& fields) override;
    void InitPropertyID() override;
    void Paint(IBrush& brush, Vec2 uv) override;

    static constexpr Color startColor{0.f, 0.f, 1.f, 1.f};
    static constexpr std::string_view heightMatPath = "Paint/Materials/StampHeight";

    AssetRef<Texture> heightTexture; ///< The height map to start from; without one, `startColor`.
    AssetRef<RenderTexture> paintHeightTexture;
    AssetRef<Material> paintHeightMaterial;
    std::string_view brushHeightScalePropertyID;

protected:
    void SetupRenderTextures() override;
    void SetupPaintMaterails() override;
    void OnDestroy() override;
};

} // namespace velmora
