/*
 * Paints brush stamps into a base layer and an effect layer, then blends the two into the texture
 * that the object's material shows. `Paint` does all three steps. The other stamping methods
 * change only the effect layer, so their caller must run `BlendColor` to bring the change into the
 * blended texture. Each stamp fills in its material anew before the pass.
 */
#include "authoring/canvas/CatEyeNailPaintCanvas.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace velmora {

VELMORA_COMPONENT(CatEyeNailPaintCanvas);

void CatEyeNailPaintCanvas::Describe(Fields& fields) {
    ADrawCanvas::Describe(fields);
    fields("InitCavansColor", InitCavansColor);
    fields("mainTexture", mainTexture);
}

void CatEyeNailPaintCanvas::SetupRenderTextures() {
    // A layer that is already set is kept, so running the set-up again does not wipe what was
    // painted.
    if (!bgColorLayer)
        bgColorLayer = MakePaintTexture(nullptr, Color::black);
    // The effect layer starts transparent, so that the base shows through wherever no effect was
    // stamped.
    if (!fxColorLayer)
        fxColorLayer = MakePaintTexture(nullptr, Color::clear);
    if (!paintMainTexture)
        paintMainTexture = MakePaintTexture(mainTexture, InitCavansColor);
}

void CatEyeNailPaintCanvas::SetupPaintMaterails() {
    paintBgColorMat = CopyMaterial(paintBgColorMatPath);
    paintFxColorMat = CopyMaterial(paintFxColorMatPath);
    blendColorMat = CopyMaterial(blendColorMatPath);
    paintAlphaMat = CopyMaterial(paintAlphaMatPath);
    // Binding once is enough, as painting changes what these textures hold and never replaces
    // them. Without a shared material the canvas still paints, but binds its result to nothing.
    if (const AssetRef<Material> shown = SharedMaterial()) {
        shown->SetTexture(paintMainTexPropertyID, paintMainTexture);
        shown->SetTexture("_FxMask", fxColorLayer);
    }
}

void CatEyeNailPaintCanvas::Paint(IBrush& brush, Vec2 uv) {
    // Both stamps come before the blend, which reads the two layers. A brush of the wrong kind is
    // reported by each stamp step and changes neither layer.
    PaintBGColorLayer(brush, uv);
    PaintTextureColor(brush, uv);
    BlendColor();
}

TextureBrush* CatEyeNailPaintCanvas::AsTextureBrush(IBrush& brush) {
    auto* textureBrush = dynamic_cast<TextureBrush*>(&brush);
    if (!textureBrush)
        Log::Error("刷子类型不对 需要TextureBrush类型的刷子");
    return textureBrush;
}

void CatEyeNailPaintCanvas::SetSample(Material& material, const TextureBrush& brush) const {
    material.SetTexture("_SampleTexture", brush.ColorTexture);
    material.SetFloat("_SampleTextureScale", brush.TextureTexSize);
    material.SetFloat("_SampleTextureBlend", brush.TextureColorBlend);
}

void CatEyeNailPaintCanvas::PaintBGColorLayer(IBrush& brush, Vec2 uv) {
    const TextureBrush* stamp = AsTextureBrush(brush);
    if (!stamp || !paintBgColorMat)
        return;
    SetStamp(*paintBgColorMat, *stamp, uv, brushColorPropertyID);
    PaintPass(bgColorLayer, paintBgColorMat);
}

void CatEyeNailPaintCanvas::PaintTextureColor(IBrush& brush, Vec2 uv) {
    const TextureBrush* stamp = AsTextureBrush(brush);
    if (!stamp || !paintFxColorMat)
        return;
    SetStamp(*paintFxColorMat, *stamp, uv, brushColorPropertyID);
    // The picture's settings go on top of the common stamp, because this material lays
    // `ColorTexture` as well as the brush's shape.
    SetSample(*paintFxColorMat, *stamp);
    PaintPass(fxColorLayer, paintFxColorMat);
}

void CatEyeNailPaintCanvas::BlendColor() {
    if (!blendColorMat)
        return;
    blendColorMat->SetTexture("_DstTex", fxColorLayer);
    // Both layers are only read here and the result goes to a third texture, so no pooled copy is
    // needed as in `PaintPass`.
    Graphics::Blit(bgColorLayer, paintMainTexture, blendColorMat);
}

void CatEyeNailPaintCanvas::PaintTextureColor2(IBrush& brush, Vec2 uv) {
    const TextureBrush* stamp = AsTextureBrush(brush);
    if (!stamp || !paintBgColorMat)
        return;
    // This is the material of the base layer's stamp. Sharing it works because `SetStamp` rewrites
    // all the stamp's values before each pass.
    SetStamp(*paintBgColorMat, *stamp, uv, brushColorPropertyID);
    PaintPass(fxColorLayer, paintBgColorMat);
}

void CatEyeNailPaintCanvas::PaintAlpha(IBrush& brush, Vec2 uv) {
    const TextureBrush* stamp = AsTextureBrush(brush);
    if (!stamp || !paintAlphaMat)
        return;
    // The stamp goes into the layer that "_FxMask" shows, so that slot changes even before the
    // next blend.
    SetStamp(*paintAlphaMat, *stamp, uv, brushColorPropertyID);
    SetSample(*paintAlphaMat, *stamp);
    PaintPass(fxColorLayer, paintAlphaMat);
}

void CatEyeNailPaintCanvas::OnDestroy() {
    RenderTexture::ReleaseTemporary(bgColorLayer);
    RenderTexture::ReleaseTemporary(fxColorLayer);
    // The shown texture comes from the pool too, unless it was copied from a picture, and would be lost to it.
    RenderTexture::ReleaseTemporary(paintMainTexture);
}

} // namespace velmora
