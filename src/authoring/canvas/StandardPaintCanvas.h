#pragma once

#include "authoring/canvas/ADrawCanvas.h"

namespace velmora {

/// Paints colour stamps at texture coordinates into a texture that its renderer's material shows as "_MainTex". It
/// paints whether it is enabled or not.
class StandardPaintCanvas : public ADrawCanvas {
public:
    void Describe(Fields& fields) override;
    void Paint(IBrush& brush, Vec2 uv) override;

    static constexpr std::string_view paintMainMatPath = "Paint/Materials/Stamp";

    AssetRef<Texture> mainTexture; ///< The picture to start from; without one, `InitCavansColor`.
    AssetRef<RenderTexture> paintMainTexture;
    Color InitCavansColor = Color::white;
    AssetRef<Material> paintMainMaterial;

protected:
    void SetupRenderTextures() override;
    void SetupPaintMaterails() override;
    void OnDestroy() override;
};

} // namespace velmora
