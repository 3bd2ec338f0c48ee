#pragma once

#include "authoring/canvas/ADrawCanvas.h"

namespace velmora {

/// Paints in two layers with `TextureBrush` stamps: a base colour layer and an effect layer that lays a picture, which
/// it recombines after each stamp into the texture that its renderer's material shows as "_MainTex"; the effect layer
/// is also shown, as "_FxMask". It paints whether it is enabled or not.
class CatEyeNailPaintCanvas : public ADrawCanvas {
public:
    void Describe(Fields& fields) override;
    void Paint(IBrush& brush, Vec2 uv) override;

    void PaintBGColorLayer(IBrush& brush, Vec2 uv);
    void PaintTextureColor(IBrush& brush, Vec2 uv);
    /// Shows the effect layer over the base layer by its alpha.
    void BlendColor();
    /// Stamps plain colour into the effect layer.
    void PaintTextureColor2(IBrush& brush, Vec2 uv);
    /// Stamps only alpha into the effect layer.
    void PaintAlpha(IBrush& brush, Vec2 uv);

    static constexpr std::string_view paintBgColorMatPath = "Paint/Materials/Stamp";
    static constexpr std::string_view paintFxColorMatPath = "Paint/Materials/StampTexture";
    static constexpr std::string_view blendColorMatPath = "Paint/Materials/BlendByAlpha";
    static constexpr std::string_view paintAlphaMatPath = "Paint/Materials/StampAlpha";

    Color InitCavansColor = Color::white;
    AssetRef<Texture> mainTexture;
    AssetRef<Material> paintBgColorMat;
    AssetRef<Material> paintFxColorMat;
    AssetRef<Material> blendColorMat;
    AssetRef<Material> paintAlphaMat;
    AssetRef<RenderTexture> bgColorLayer;
    AssetRef<RenderTexture> fxColorLayer;

protected:
    void SetupRenderTextures() override;
    void SetupPaintMaterails() override;
    void OnDestroy() override;

private:
    /// Null, with an error, for any other brush.
    static TextureBrush* AsTextureBrush(IBrush& brush);
    void SetSample(Material& material, const TextureBrush& brush) const;

    AssetRef<RenderTexture> paintMainTexture;
};

} // namespace velmora
