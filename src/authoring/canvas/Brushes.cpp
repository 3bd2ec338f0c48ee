/*
 * Lists the fields of each brush to a `Fields` visitor, the shared stamp first and then what the
 * kind adds. It also keeps the scale in range and passes a wrap mode on to the texture.
 */
#include "authoring/canvas/Brushes.h"

#include "engine/core/Log.h"

namespace velmora {

void ABrush::Describe(Fields& fields) {
    fields("brushTexture", brushTexture);
    fields("brushScale", brushScale);
    fields("rotateAngle", rotateAngle);
    fields("brushColor", brushColor);
    fields("colorBlendType", colorBlendType);
    // The visitor gets the field itself and not `SetScale`, so the range is restored afterwards:
    // 1.5 becomes 1.
    brushScale = std::clamp(brushScale, 0.f, 1.f);
}

void StanderdBrush_NoneFlip::Describe(Fields& fields) {
    ABrush::Describe(fields);
    fields("paintMinAlpha", paintMinAlpha);
    fields("paintRange", paintRange);
    fields("colorTexture", colorTexture);
    fields("triggerTF", triggerTF);
}

void NormalBrush::Describe(Fields& fields) {
    ABrush::Describe(fields);
    fields("NormalTexSize", NormalTexSize);
    fields("BrushNormalTexture", BrushNormalTexture);
    fields("NormalBlend", NormalBlend);
}

void HeightBrush::Describe(Fields& fields) {
    ABrush::Describe(fields);
    fields("TexSize", TexSize);
    fields("BrushHeightTexture", BrushHeightTexture);
}

void TextureBrush::Describe(Fields& fields) {
    ABrush::Describe(fields);
    fields("ColorTexture", ColorTexture);
    fields("_colorTextureWarpMode", _colorTextureWarpMode);
    fields("TextureTexSize", TextureTexSize);
    fields("TextureColorBlend", TextureColorBlend);
}

void TextureBrush::SetColorTextureWarpMode(WrapMode mode) {
    // The mode is kept even without a texture, but one assigned later does not take it until this
    // is called again.
    _colorTextureWarpMode = mode;
    if (!ColorTexture) {
        Log::Error("TextureBrush: no colour texture to give the wrap mode to");
        return;
    }
    // This changes the texture itself, so a cloned brush, which shares it, is affected too.
    ColorTexture->wrap = mode;
}

} // namespace velmora
