/*
 * Lays normal stamps into `paintNormalTexture`, which set-up creates and binds to the shown
 * material before any stroke. The stamp material is a separate copy, so the values set for a brush
 * don't touch the material that shows the result.
 */
#include "authoring/canvas/NormalPaintCanvas.h"

namespace velmora {

VELMORA_COMPONENT(NormalPaintCanvas);

void NormalPaintCanvas::Describe(Fields& fields) {
    ADrawCanvas::Describe(fields);
    fields("normalTexture", normalTexture);
}

void NormalPaintCanvas::InitPropertyID() {
    ADrawCanvas::InitPropertyID();
    brushNormalScalePropertyID = "_NormalScale";
}

void NormalPaintCanvas::SetupRenderTextures() {
    paintNormalTexture = MakePaintTexture(normalTexture, flatNormal);
}

void NormalPaintCanvas::SetupPaintMaterails() {
    if (const AssetRef<Material> shown = SharedMaterial())
        shown->SetTexture(paintNormalPropertyID, paintNormalTexture);
    paintNormalMaterial = CopyMaterial(normalMatPath);
}

void NormalPaintCanvas::Paint(IBrush& brush, Vec2 uv) {
    const auto* stamp = dynamic_cast<NormalBrush*>(&brush);
    if (!Enable() || !stamp || !paintNormalMaterial)
        return;
    SetStamp(*paintNormalMaterial, *stamp, uv, brushColorPropertyID);
    // The material keeps whatever it was last given, so the picture, scale and blend are all set
    // again for each stamp; otherwise a change of brush would paint with the previous one's
    // values.
    paintNormalMaterial->SetTexture(brushNormalTexturePropertyID, stamp->BrushNormalTexture);
    paintNormalMaterial->SetFloat(brushNormalScalePropertyID, stamp->NormalTexSize);
    paintNormalMaterial->SetFloat(brushNormalBlendPropertyID, stamp->NormalBlend);
    PaintPass(paintNormalTexture, paintNormalMaterial, 0);
}

void NormalPaintCanvas::OnDestroy() {
    RenderTexture::ReleaseTemporary(paintNormalTexture);
}

} // namespace velmora
