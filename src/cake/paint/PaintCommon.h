#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace velmora {

/// The texture work that painting, stencils, the paint layout's bakes and the order pictures share: the paint
/// texture's size and empty colour, the painting shaders' materials (made on first use and kept for the run), and
/// making, copying, overlaying and clearing textures. Every pass into a render target leaves the active target as it
/// found it, and temporary targets go back to the pool within the call.
class PaintCommon {
public:
    static inline int pixelSize = 512;
    static inline Color paintClearColor{1.f, 1.f, 1.f, 0.f};

    static const AssetRef<Material>& BakeVertexMaterial();
    static const AssetRef<Material>& BakeNormalMaterial();
    static const AssetRef<Material>& PixelExpandMaterial();

    /// A new readable texture of the target's size and contents.
    static AssetRef<Texture> GenerateTexture2D(const AssetRef<RenderTexture>& rt);
    static AssetRef<Texture> GenerateTexture2D(Color color, int size);
    static AssetRef<Texture> CloneTexture2D(const AssetRef<Texture>& origTexture);
    /// Reads the target into the texture: the first argument is the destination.
    static void CopyToTexture(Texture& srcTxture, const AssetRef<RenderTexture>& clearTargetRT);
    static void CopyToTexture(Texture& srcTxture, const AssetRef<Texture>& clearTargetTex);
    static void DrawOverlay(const AssetRef<RenderTexture>& srcRenterTexture, const AssetRef<Texture>& overlayTex);
    /// The same in place on a texture, which keeps its size and format.
    static void DrawOverlay(const AssetRef<Texture>& srcTexture, const AssetRef<Texture>& overlayTex);
    static AssetRef<Texture> DrawOverlayToNew(const AssetRef<Texture>& srcTexture, const AssetRef<Texture>& overlayTex);
    static void ClearRenderTexture(const AssetRef<RenderTexture>& renderTexture, Color clearColor);
    /// The target with the overlay drawn over it, as a new texture; the target itself is unchanged.
    static AssetRef<Texture> DrawOverlayToNew(const AssetRef<RenderTexture>& srcRenterTexture,
                                              const AssetRef<Texture>& overlayTex);
    /// Fills the target with the texture, stretched over it.
    static void ClearRenderTexture(const AssetRef<RenderTexture>& renderTexture,
                                   const AssetRef<Texture>& clearTargetTex);
    static void ClearTexture(Texture& texture, Color clearColor);

private:
    static const AssetRef<Material>& Lazy(AssetRef<Material>& held, std::string_view shader);
};

/// Makes a target active for a while, and the one before it active again afterwards.
class ActiveTargetScope {
public:
    explicit ActiveTargetScope(AssetRef<RenderTexture> target) : previous(RenderTexture::Active()) {
        RenderTexture::SetActive(std::move(target));
    }
    ActiveTargetScope(const ActiveTargetScope&) = delete;
    ActiveTargetScope& operator=(const ActiveTargetScope&) = delete;
    ~ActiveTargetScope() { RenderTexture::SetActive(previous); }

private:
    AssetRef<RenderTexture> previous;
};

} // namespace velmora
