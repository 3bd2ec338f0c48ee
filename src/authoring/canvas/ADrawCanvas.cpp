/*
 * Holds the steps that painting canvases share: naming shader properties, making textures, filling
 * in a stamp and running a material over a texture. `Init` drives the set-up and leaves the
 * textures and materials to the derived canvas. To paint, a derived canvas calls `SetStamp` on one
 * of its materials and then `PaintPass` with the same material.
 */
#include "authoring/canvas/ADrawCanvas.h"

#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"

namespace velmora::KR::VovidAraz {
namespace {

constexpr float delaySeconds = 0.1f;

} // namespace

void ADrawCanvas::Describe(Fields& fields) {
    fields("enable_cavans", enable_cavans);
    fields("defaultRenderTextureSize_Width", defaultRenderTextureSize_Width);
    fields("defaultRenderTextureSize_Height", defaultRenderTextureSize_Height);
}

void ADrawCanvas::Init() {
    // The order matters: a derived canvas binds its textures to a material under these names, so
    // both must exist before the materials are set up.
    InitPropertyID();
    SetupRenderTextures();
    SetupPaintMaterails();
}

void ADrawCanvas::InitPropertyID() {
    // The fields are views of string literals, which live as long as the program, so nothing has
    // to own the text.
    paintMainTexPropertyID = "_MainTex";
    paintNormalPropertyID = "_BumpMap";
    paintHeightPropertyID = "_ParallaxMap";
    paintUVPropertyID = "_PaintUV";
    brushTexturePropertyID = "_Brush";
    brushScalePropertyID = "_BrushScale";
    brushRotatePropertyID = "_BrushRotate";
    brushColorPropertyID = "_ControlColor";
    brushNormalTexturePropertyID = "_BrushNormal";
    brushNormalBlendPropertyID = "_NormalBlend";
    brushHeightTexturePropertyID = "_BrushHeight";
    brushHeightBlendPropertyID = "_HeightBlend";
    brushHeightColorPropertyID = "_Color";
}

Routine ADrawCanvas::Delay() {
    co_await Seconds(delaySeconds);
}

AssetRef<RenderTexture> ADrawCanvas::CreateRenderTexture(const Texture& baseTex) {
    // Size and filter follow the source, but the format is Rgba8 whatever the source has.
    AssetRef<RenderTexture> texture = RenderTexture::Create({baseTex.Width(), baseTex.Height(), TextureFormat::Rgba8});
    texture->filter = baseTex.filter;
    return texture;
}

AssetRef<RenderTexture> ADrawCanvas::CreateRenderTexture(int width, int height, TextureFormat format) {
    AssetRef<RenderTexture> texture = RenderTexture::GetTemporary(width, height, false, 1, format);
    texture->filter = FilterMode::Bilinear;
    return texture;
}

void ADrawCanvas::SetRenderTextureColor(const AssetRef<RenderTexture>& rt, Color color) {
    Graphics::Clear(rt, color, true);
}

AssetRef<RenderTexture> ADrawCanvas::MakePaintTexture(const AssetRef<Texture>& source, Color startColor) const {
    // A source of 512x256 gives a 512x256 texture with its picture, and `startColor` goes unused.
    // Without one, the default fields give 1024x1024 filled with `startColor`.
    if (source) {
        AssetRef<RenderTexture> texture = CreateRenderTexture(*source);
        Graphics::Blit(source, texture);
        return texture;
    }
    AssetRef<RenderTexture> texture =
        CreateRenderTexture(defaultRenderTextureSize_Width, defaultRenderTextureSize_Height, TextureFormat::Rgba8);
    SetRenderTextureColor(texture, startColor);
    return texture;
}

void ADrawCanvas::SetStamp(Material& material, const ABrush& brush, Vec2 uv, std::string_view colorProperty) const {
    material.SetVector(paintUVPropertyID, Vec4(uv, 0.f, 0.f));
    material.SetTexture(brushTexturePropertyID, brush.BrushTexture());
    // This reads the clamped scale, so a field set to 1.5 directly still reaches the shader as 1.
    material.SetFloat(brushScalePropertyID, brush.Scale());
    material.SetFloat(brushRotatePropertyID, brush.RotateAngle());
    material.SetColor(colorProperty, brush.Color());
}

void ADrawCanvas::PaintPass(const AssetRef<RenderTexture>& target, const AssetRef<Material>& material, int pass) {
    // A paint material that did not load is null, and its passes then leave the target as it was.
    if (!target || !material)
        return;
    AssetRef<RenderTexture> stamped = RenderTexture::GetTemporary(target->Width(), target->Height());
    Graphics::Blit(target, stamped, material, pass);
    // The stamp has to come back into the target, because the next pass starts from there and
    // builds on it.
    Graphics::Blit(stamped, target);
    RenderTexture::ReleaseTemporary(stamped);
}

AssetRef<Material> ADrawCanvas::SharedMaterial() const {
    const auto* renderer = Object().Get<MeshRenderer>();
    return renderer && !renderer->materials.empty() ? renderer->materials.front() : nullptr;
}

AssetRef<Material> ADrawCanvas::CopyMaterial(std::string_view resource) {
    // `SetStamp` leaves its values in the material, so canvases working on one loaded material
    // would overwrite each other's stamps.
    const AssetRef<Material> material = Assets::Load<Material>(resource);
    return material ? material->Copy() : nullptr;
}

} // namespace velmora::KR::VovidAraz
