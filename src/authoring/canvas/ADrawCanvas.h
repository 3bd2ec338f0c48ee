#pragma once

#include "authoring/canvas/IDrawCanvas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace velmora::KR::VovidAraz {

/// The base of the painting canvases: a component on a drawn object that keeps render textures, which its renderer's
/// material shows, and stamps brushes into them by full-texture passes of its paint materials. It sets itself up when
/// it is created and lives as long as its object; the textures that it takes go back when it is destroyed.
class ADrawCanvas : public Component, public IDrawCanvas {
public:
    void Describe(Fields& fields) override;

    bool Enable() const override { return enable_cavans; }
    void SetEnable(bool enable) override { enable_cavans = enable; }
    /// Looks up the property names, then makes the textures, then the materials.
    void Init() override;
    virtual void InitPropertyID();
    void OnPaintStart(IBrush& /*brush*/, Vec2 /*uv*/) override {}
    void OnPaintEnd(IBrush& /*brush*/, Vec2 /*uv*/) override {}
    /// Waits a tenth of a second; a pause for drivers that want one between strokes.
    static Routine Delay();

    static constexpr std::string_view COLOR_BLEND_USE_CONTROL = "PAINT_COLOR_BLEND_USE_CONTROL";
    static constexpr std::string_view COLOR_BLEND_USE_BRUSH = "PAINT_COLOR_BLEND_USE_BRUSH";
    static constexpr std::string_view COLOR_BLEND_NEUTRAL = "PAINT_COLOR_BLEND_NEUTRAL";
    static constexpr std::string_view COLOR_BLEND_ALPHA_ONLY = "PAINT_COLOR_BLEND_ALPHA_ONLY";
    static constexpr std::string_view NORMAL_BLEND_USE_BRUSH = "PAINT_NORMAL_BLEND_USE_BRUSH";
    static constexpr std::string_view NORMAL_BLEND_ADD = "PAINT_NORMAL_BLEND_ADD";
    static constexpr std::string_view NORMAL_BLEND_SUB = "PAINT_NORMAL_BLEND_SUB";
    static constexpr std::string_view NORMAL_BLEND_MIN = "PAINT_NORMAL_BLEND_MIN";
    static constexpr std::string_view NORMAL_BLEND_MAX = "PAINT_NORMAL_BLEND_MAX";
    static constexpr std::string_view DXT5NM_COMPRESS_USE = "DXT5NM_COMPRESS_USE";
    static constexpr std::string_view DXT5NM_COMPRESS_UNUSE = "DXT5NM_COMPRESS_UNUSE";
    static constexpr std::string_view HEIGHT_BLEND_USE_BRUSH = "PAINT_HEIGHT_BLEND_USE_BRUSH";
    static constexpr std::string_view HEIGHT_BLEND_ADD = "PAINT_HEIGHT_BLEND_ADD";
    static constexpr std::string_view HEIGHT_BLEND_SUB = "PAINT_HEIGHT_BLEND_SUB";
    static constexpr std::string_view HEIGHT_BLEND_MIN = "PAINT_HEIGHT_BLEND_MIN";
    static constexpr std::string_view HEIGHT_BLEND_MAX = "PAINT_HEIGHT_BLEND_MAX";
    static constexpr std::string_view HEIGHT_BLEND_COLOR_RGB_HEIGHT_A = "PAINT_HEIGHT_BLEND_COLOR_RGB_HEIGHT_A";

    bool enable_cavans = true;
    int defaultRenderTextureSize_Width = 1024;
    int defaultRenderTextureSize_Height = 1024;

    // The shader properties that painting sets, named once.
    std::string_view paintMainTexPropertyID;
    std::string_view paintNormalPropertyID;
    std::string_view paintHeightPropertyID;
    std::string_view paintUVPropertyID;
    std::string_view brushTexturePropertyID;
    std::string_view brushScalePropertyID;
    std::string_view brushRotatePropertyID;
    std::string_view brushColorPropertyID;
    std::string_view brushNormalTexturePropertyID;
    std::string_view brushNormalBlendPropertyID;
    std::string_view brushHeightTexturePropertyID;
    std::string_view brushHeightBlendPropertyID;
    std::string_view brushHeightColorPropertyID;

protected:
    void OnCreate() override { Init(); }

    virtual void SetupRenderTextures() = 0;
    virtual void SetupPaintMaterails() = 0;

    /// The canvas's own texture, as large as the source and sampled as it is.
    static AssetRef<RenderTexture> CreateRenderTexture(const Texture& baseTex);
    /// A texture from the pool, which goes back when the canvas is destroyed.
    static AssetRef<RenderTexture> CreateRenderTexture(int width, int height, TextureFormat format);
    static void SetRenderTextureColor(const AssetRef<RenderTexture>& rt, Color color);
    /// A paint texture: the source copied into one of its size, or a pooled one of the default size in a plain colour.
    AssetRef<RenderTexture> MakePaintTexture(const AssetRef<Texture>& source, Color startColor) const;

    /// Sets where, what shape, how large, how turned and, under `colorProperty`, what colour the stamp is.
    void SetStamp(Material& material, const ABrush& brush, Vec2 uv, std::string_view colorProperty) const;
    /// Runs the material over the target through a pooled texture, so that no texture is read while it is written.
    static void PaintPass(const AssetRef<RenderTexture>& target, const AssetRef<Material>& material, int pass = -1);
    /// The material of the object's renderer that all its canvases share, or null.
    AssetRef<Material> SharedMaterial() const;
    /// A copy of a paint material of the content, for this canvas alone; null, with an error, when there is none.
    static AssetRef<Material> CopyMaterial(std::string_view resource);
};

} // namespace velmora::KR::VovidAraz

namespace velmora {
using KR::VovidAraz::ADrawCanvas;
} // namespace velmora
