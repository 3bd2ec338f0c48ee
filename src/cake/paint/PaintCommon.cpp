/*
 * Creates, copies, clears and overlays textures for the paint code. Overlays are blended in a
 * render target, so a plain texture is first blitted into a temporary one, blended there and read
 * back through CopyToTexture. That read back is the shared way from a target to a texture, and it
 * writes only when the sizes agree. The materials are held in file-level handles that Lazy fills.
 */
#include "cake/paint/PaintCommon.h"

#include "engine/render/Graphics.h"

namespace velmora {
namespace {

// These handles are not destroyed at exit, so no material is released during static teardown, when
// what it depends on may already be gone.
[[clang::no_destroy]] AssetRef<Material> blendOverlayMaterial;
[[clang::no_destroy]] AssetRef<Material> bakeVertexMaterial;
[[clang::no_destroy]] AssetRef<Material> bakeNormalMaterial;
[[clang::no_destroy]] AssetRef<Material> pixelExpandMaterial;

// The caller has to hand the target back with ReleaseTemporary.
AssetRef<RenderTexture> TemporaryOfSize(const Texture& texture) {
    return RenderTexture::GetTemporary(texture.Width(), texture.Height());
}

} // namespace

// Returns a reference to the held handle itself, so later calls share one material. If creation
// yields nothing, the handle stays empty and the next call tries again.
const AssetRef<Material>& PaintCommon::Lazy(AssetRef<Material>& held, std::string_view shader) {
    if (!held)
        held = Material::Create(shader);
    return held;
}

const AssetRef<Material>& PaintCommon::BakeVertexMaterial() {
    return Lazy(bakeVertexMaterial, "Cake/BakePaintUV");
}

const AssetRef<Material>& PaintCommon::BakeNormalMaterial() {
    return Lazy(bakeNormalMaterial, "Cake/BakePaintNormal");
}

const AssetRef<Material>& PaintCommon::PixelExpandMaterial() {
    return Lazy(pixelExpandMaterial, "Cake/BakePixelExpand");
}

// The new texture has the target's exact size, which the read back requires. If nothing can be
// read, the texture is still returned, with the contents it was created with.
AssetRef<Texture> PaintCommon::GenerateTexture2D(const AssetRef<RenderTexture>& rt) {
    AssetRef<Texture> texture = Texture::Create(rt->Width(), rt->Height());
    CopyToTexture(*texture, rt);
    return texture;
}

AssetRef<Texture> PaintCommon::GenerateTexture2D(Color color, int size) {
    AssetRef<Texture> texture = Texture::Create(size, size);
    ClearTexture(*texture, color);
    return texture;
}

AssetRef<Texture> PaintCommon::CloneTexture2D(const AssetRef<Texture>& origTexture) {
    AssetRef<Texture> texture = Texture::Create(origTexture->Width(), origTexture->Height());
    CopyToTexture(*texture, origTexture);
    return texture;
}

void PaintCommon::CopyToTexture(Texture& srcTxture, const AssetRef<RenderTexture>& clearTargetRT) {
    // Setting the active target to itself changes nothing yet. The scope is here for its end,
    // which restores that target whatever the read back made active.
    const ActiveTargetScope keep(RenderTexture::Active());
    // The whole target is read without scaling, so a destination of another size is left
    // unchanged.
    const Image read = Graphics::ReadPixels(clearTargetRT, {0, 0, clearTargetRT->Width(), clearTargetRT->Height()});
    // Without a device nothing is read back, and the texture stays as it was.
    if (read.width == srcTxture.Width() && read.height == srcTxture.Height())
        srcTxture.SetPixels(read);
}

void PaintCommon::CopyToTexture(Texture& srcTxture, const AssetRef<Texture>& clearTargetTex) {
    const bool sameSize =
        clearTargetTex->Width() == srcTxture.Width() && clearTargetTex->Height() == srcTxture.Height();
    // Pixels can be copied directly only when the source is readable and needs no scaling.
    // Everything else takes the way through a render target below.
    if (clearTargetTex->IsReadable() && sameSize) {
        const auto pixels = clearTargetTex->GetPixels();
        srcTxture.SetPixels({0, 0, srcTxture.Width(), srcTxture.Height()}, pixels);
        return;
    }
    // The temporary has the destination's size, not the source's, so the blit does the scaling and
    // the read back passes the size test. A source of 1024 pixels going into a texture of 512 is
    // halved here.
    const AssetRef<RenderTexture> temporary = RenderTexture::GetTemporary(srcTxture.Width(), srcTxture.Height());
    Graphics::Blit(clearTargetTex, temporary);
    CopyToTexture(srcTxture, temporary);
    RenderTexture::ReleaseTemporary(temporary);
}

// What the target already holds is the base of the blend, so it must be filled before this call.
void PaintCommon::DrawOverlay(const AssetRef<RenderTexture>& srcRenterTexture, const AssetRef<Texture>& overlayTex) {
    Graphics::Blit(overlayTex, srcRenterTexture, Lazy(blendOverlayMaterial, "Cake/OverlayBlend"));
}

void PaintCommon::DrawOverlay(const AssetRef<Texture>& srcTexture, const AssetRef<Texture>& overlayTex) {
    // The base has to be in the temporary before the overlay is drawn, and the copy back has to
    // come before the release.
    const AssetRef<RenderTexture> temporary = TemporaryOfSize(*srcTexture);
    Graphics::Blit(srcTexture, temporary);
    DrawOverlay(temporary, overlayTex);
    CopyToTexture(*srcTexture, temporary);
    RenderTexture::ReleaseTemporary(temporary);
}

AssetRef<Texture> PaintCommon::DrawOverlayToNew(const AssetRef<Texture>& srcTexture,
                                                const AssetRef<Texture>& overlayTex) {
    // Blending works in place, so the clone is what keeps the source unchanged.
    AssetRef<Texture> result = CloneTexture2D(srcTexture);
    DrawOverlay(result, overlayTex);
    return result;
}

AssetRef<Texture> PaintCommon::DrawOverlayToNew(const AssetRef<RenderTexture>& srcRenterTexture,
                                                const AssetRef<Texture>& overlayTex) {
    // The overlay goes onto a copy, because drawing it straight into the given target would change
    // that target.
    const AssetRef<RenderTexture> temporary = TemporaryOfSize(*srcRenterTexture);
    Graphics::Blit(srcRenterTexture, temporary);
    DrawOverlay(temporary, overlayTex);
    // The pixels are read before the release, since the pool may give the temporary to another
    // user afterwards.
    AssetRef<Texture> result = GenerateTexture2D(temporary);
    RenderTexture::ReleaseTemporary(temporary);
    return result;
}

void PaintCommon::ClearRenderTexture(const AssetRef<RenderTexture>& renderTexture,
                                     const AssetRef<Texture>& clearTargetTex) {
    const ActiveTargetScope keep(RenderTexture::Active());
    Graphics::Blit(clearTargetTex, renderTexture);
}

void PaintCommon::ClearRenderTexture(const AssetRef<RenderTexture>& renderTexture, Color clearColor) {
    const ActiveTargetScope keep(RenderTexture::Active());
    Graphics::Clear(renderTexture, clearColor, false);
}

// Fills an image in memory and hands it over in one call, so no render target takes part.
void PaintCommon::ClearTexture(Texture& texture, Color clearColor) {
    Image image(texture.Width(), texture.Height());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.SetPixel(x, y, clearColor);
    texture.SetPixels(image);
}

} // namespace velmora
