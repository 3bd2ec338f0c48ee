/*
 * Lays height stamps into `paintHeightTexture`, which starts from `heightTexture` or a plain
 * colour and is handed back to the pool on destruction. Each `Paint` loads the brush's values into
 * this canvas's own stamp material, then runs one pass over the texture.
 */
#include "authoring/canvas/HeightPaintCanvas.h"

namespace velmora {

VELMORA_COMPONENT(HeightPaintCanvas);

void HeightPaintCanvas::Describe(Fields& fields) {
    ADrawCanvas::Describe(fields);
    fields("heightTexture", heightTexture);
}

void HeightPaintCanvas::InitPropertyID() {
    ADrawCanvas::InitPropertyID();
    brushHeightScalePropertyID = "_BrushHeightScale";
}

void HeightPaintCanvas::SetupRenderTextures() {
    paintHeightTexture = MakePaintTexture(heightTexture, startColor);
}

// Needs the texture from `SetupRenderTextures`; run before it, this would bind an empty reference
// to the shown material.
void HeightPaintCanvas::SetupPaintMaterails() {
    if (const AssetRef<Material> shown = SharedMaterial())
        shown->SetTexture(paintHeightPropertyID, paintHeightTexture);
    paintHeightMaterial = CopyMaterial(heightMatPath);
}

// A brush of another type makes the cast null and is ignored.
void HeightPaintCanvas::Paint(IBrush& brush, Vec2 uv) {
    const auto* stamp = dynamic_cast<HeightBrush*>(&brush);
    if (!Enable() || !stamp || !paintHeightMaterial)
        return;
    SetStamp(*paintHeightMaterial, *stamp, uv, brushHeightColorPropertyID);
    paintHeightMaterial->SetTexture(brushHeightTexturePropertyID, stamp->BrushHeightTexture);
    paintHeightMaterial->SetFloat(brushHeightScalePropertyID, stamp->TexSize);
    PaintPass(paintHeightTexture, paintHeightMaterial);
}

void HeightPaintCanvas::OnDestroy() {
    RenderTexture::ReleaseTemporary(paintHeightTexture);
}

} // namespace velmora
