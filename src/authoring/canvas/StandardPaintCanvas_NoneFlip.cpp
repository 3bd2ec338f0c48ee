/*
 * Sprays paint by comparing baked surface data with the nozzle's position. `Init` starts a delayed
 * routine that draws the mesh into texture space twice and keeps the results as `mBakedVertext`
 * and `mBakedNormal`. Each `Paint` then copies the paint so far, hands the copy, the bakes and the
 * matrices to the spray material, and redraws the whole paint texture; the texture coordinate it
 * is given goes unused.
 */
#include "authoring/canvas/StandardPaintCanvas_NoneFlip.h"

#include "authoring/canvas/RenderTextureUtils.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {
namespace {

/// Opaque black is the colour that a spray leaves out, unless it lays a picture; colours this close count as it.
constexpr float sameColor = 1e-5f;

bool IsOpaqueBlack(Color color) {
    const Color difference = color - Color::black;
    return std::abs(difference.r) < sameColor && std::abs(difference.g) < sameColor &&
           std::abs(difference.b) < sameColor && std::abs(difference.a) < sameColor;
}

} // namespace

VELMORA_COMPONENT(StandardPaintCanvas_NoneFlip);

void StandardPaintCanvas_NoneFlip::Describe(Fields& fields) {
    ADrawCanvas::Describe(fields);
    fields("mainTexture", mainTexture);
    fields("InitCavansColor", InitCavansColor);
}

void StandardPaintCanvas_NoneFlip::Init() {
    ADrawCanvas::Init();
    // The bakes run as a routine, so `Init` returns without waiting for them.
    StartRoutine(BakeInfo());
}

void StandardPaintCanvas_NoneFlip::SetupRenderTextures() {
    paintMainTexture = MakePaintTexture(mainTexture, InitCavansColor);
}

void StandardPaintCanvas_NoneFlip::SetupPaintMaterails() {
    if (const AssetRef<Material> shown = SharedMaterial())
        shown->SetTexture("_PaintTex", paintMainTexture);
    paintMainMaterial = Material::Create(paintMainMatPath);
}

// No wait stands between the two bakes, so both read the same mesh and a texel means the same
// surface point in each.
Routine StandardPaintCanvas_NoneFlip::BakeInfo() {
    co_await Seconds(bakeDelaySeconds);
    BakeVertex();
    BakeNormal();
}

AssetRef<Texture> StandardPaintCanvas_NoneFlip::Bake(const AssetRef<Material>& material) {
    const auto* renderer = Object().Get<MeshRenderer>();
    mBakeMesh = renderer ? renderer->mesh : nullptr;
    AssetRef<RenderTexture> baked = CreateRenderTexture(bakeSize, bakeSize, TextureFormat::Rgba8);
    RenderTextureUtils::BakeVertext2UV(mBakeMesh, material, baked);
    AssetRef<Texture> read = RenderTextureUtils::SaveRenderTex2Tex2D(baked);
    // The pixels have been copied out by now, so the target can go back to the pool.
    RenderTexture::ReleaseTemporary(baked);
    // The bakes hold packed numbers, which blending between texels would garble.
    read->filter = FilterMode::Point;
    return read;
}

void StandardPaintCanvas_NoneFlip::BakeVertex() {
    mBakeVertexMat = Material::Create(bakeVertex2UVMatPath);
    mBakedVertext = Bake(mBakeVertexMat);
}

void StandardPaintCanvas_NoneFlip::BakeNormal() {
    mBakeNormalMat = Material::Create(bakeNormal2UVMatPath);
    mBakedNormal = Bake(mBakeNormalMat);
}

void StandardPaintCanvas_NoneFlip::SetSpray(const StanderdBrush_NoneFlip& brush,
                                            const AssetRef<RenderTexture>& origin) {
    Material& material = *paintMainMaterial;
    material.SetColor("_Color", brush.Color());
    material.SetTexture("_ColorTex", brush.colorTexture);
    material.SetTexture("_NormalTex", mBakedNormal);
    material.SetTexture("_UVTex", mBakedVertext);
    // The range goes in with its ends swapped: a minimum alpha of 0.1 and a range of (2, 5) are
    // packed as (0.1, 0, 5, 2).
    material.SetVector("_PaintInfo", Vec4(brush.paintMinAlpha, 0.f, brush.paintRange.y, brush.paintRange.x));
    material.SetTexture("_OriginTex", origin);
    const Mat4& cakeToWorld = Object().WorldMatrix();
    const Mat4 worldToNozzle = brush.triggerTF ? glm::inverse(brush.triggerTF->WorldMatrix()) : Mat4(1.f);
    // Read from right to left, this takes a point from the object's space to the world and on into
    // the nozzle's space. With neither rotated nor scaled, an object at (1, 0, 0) and a nozzle at
    // (0, 0, -2) put the object's origin at (1, 0, 2). Without a `triggerTF` the result is in
    // world space.
    material.SetMatrix("_PaintMatrix", worldToNozzle * cakeToWorld);
    material.SetMatrix("_CakeToWorldMatrix", cakeToWorld);
    material.SetVector("_TriggerDirec", Vec4(0.f, 0.f, 1.f, 0.f));
}

void StandardPaintCanvas_NoneFlip::Paint(IBrush& brush, Vec2 /*uv*/) {
    const auto* spray = dynamic_cast<StanderdBrush_NoneFlip*>(&brush);
    if (!spray || !paintMainMaterial || !paintMainTexture)
        return;
    // Bound again at each spray, so the shown material displays this canvas's texture even if
    // another was set since set-up.
    if (const AssetRef<Material> shown = SharedMaterial())
        shown->SetTexture("_PaintTex", paintMainTexture);
    paintMainMaterial->SetKeyword("USE_CUSTOMCOLORTEX", static_cast<bool>(spray->colorTexture));
    // A pass must not read the texture that it is writing, so the material gets the existing paint
    // through this copy.
    AssetRef<RenderTexture> origin = RenderTexture::GetTemporary(paintMainTexture->Descriptor());
    Graphics::Blit(paintMainTexture, origin);
    SetSpray(*spray, origin);
    // The colour is ignored as a reason to skip when there is a picture: a black brush with a
    // `colorTexture` still sprays.
    if (spray->colorTexture || !IsOpaqueBlack(spray->Color()))
        Graphics::Blit(nullptr, paintMainTexture, paintMainMaterial);
    RenderTexture::ReleaseTemporary(origin);
}

void StandardPaintCanvas_NoneFlip::OnDestroy() {
    RenderTexture::ReleaseTemporary(paintMainTexture);
}

} // namespace velmora
