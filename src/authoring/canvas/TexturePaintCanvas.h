#pragma once

#include "authoring/canvas/ADrawCanvas.h"

namespace velmora::KR::VovidAraz {

/// A canvas that lays pictures, not yet built: it takes no texture, makes no material and paints nothing.
class TexturePaintCanvas : public ADrawCanvas {
public:
    void Paint(IBrush& /*brush*/, Vec2 /*uv*/) override {}

    static constexpr std::string_view paintTextureMatPath = "Paint/Materials/StampTexture";

    AssetRef<Material> paintTextureMat;

protected:
    void SetupRenderTextures() override {}
    void SetupPaintMaterails() override {}
};

} // namespace velmora::KR::VovidAraz

namespace velmora {
using KR::VovidAraz::TexturePaintCanvas;
} // namespace velmora
