/*
 * Draws a mesh into a render texture for a bake, and copies a render texture's pixels into an
 * ordinary texture that outlives it.
 */
#include "authoring/canvas/RenderTextureUtils.h"

#include "engine/render/Graphics.h"

namespace velmora {

void RenderTextureUtils::SetRenderTextureColor(const AssetRef<RenderTexture>& rt, Color color) {
    Graphics::Clear(rt, color, true);
}

void RenderTextureUtils::BakeVertext2UV(const AssetRef<Mesh>& mesh, const AssetRef<Material>& bakeMat,
                                        const AssetRef<RenderTexture>& render_uv) {
    if (!mesh || !bakeMat || !render_uv)
        return;
    // Texels that no triangle covers keep this colour, so old contents of a pooled target don't
    // show through.
    SetRenderTextureColor(render_uv, Color(0.f, 0.f, 0.f, 1.f));
    // The identity matrix takes the place of the object's own, so the bake doesn't depend on where
    // the object stands.
    Graphics::DrawMeshNow(*mesh, Mat4(1.f), *bakeMat, 0, render_uv);
}

AssetRef<Texture> RenderTextureUtils::SaveRenderTex2Tex2D(const AssetRef<RenderTexture>& source) {
    if (!source)
        return nullptr;
    const Vec2i size(source->Width(), source->Height());
    const Image pixels = Graphics::ReadPixels(source, Box2i{0, 0, size.x, size.y});
    // Without a device nothing is read, and the copy keeps the size in transparent black.
    if (pixels.width != size.x || pixels.height != size.y)
        return Texture::Create(size.x, size.y);
    return Texture::FromImage(pixels);
}

} // namespace velmora
