/*
 * Lays colour stamps into `paintMainTexture`, which is made first, then bound to the shown
 * material, and goes back to the pool on destruction. Each stamp sets the brush's values on a
 * separate material copy and runs one pass.
 */
#include "authoring/canvas/StandardPaintCanvas.h"

namespace velmora {

VELMORA_COMPONENT(StandardPaintCanvas);

void StandardPaintCanvas::Describe(Fields& fields) {
    ADrawCanvas::Describe(fields);
    fields("mainTexture", mainTexture);
    fields("InitCavansColor", InitCavansColor);
}

void StandardPaintCanvas::SetupRenderTextures() {
    paintMainTexture = MakePaintTexture(mainTexture, InitCavansColor);
}

void StandardPaintCanvas::SetupPaintMaterails() {
    if (const AssetRef<Material> shown = SharedMaterial())
        shown->SetTexture(paintMainTexPropertyID, paintMainTexture);
    paintMainMaterial = CopyMaterial(paintMainMatPath);
}

void StandardPaintCanvas::Paint(IBrush& brush, Vec2 uv) {
    // Any `ABrush` will do, whatever its concrete type; other brushes are ignored.
    const auto* stamp = dynamic_cast<ABrush*>(&brush);
    if (!stamp || !paintMainMaterial)
        return;
    SetStamp(*paintMainMaterial, *stamp, uv, brushColorPropertyID);
    PaintPass(paintMainTexture, paintMainMaterial);
}

void StandardPaintCanvas::OnDestroy() {
    RenderTexture::ReleaseTemporary(paintMainTexture);
}

} // namespace velmora
