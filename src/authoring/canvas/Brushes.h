#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace velmora {

/// What a canvas paints with. Canvases take any brush and look for the kind that they know.
class IBrush {
public:
    virtual ~IBrush() = default;
};

/// The stamp that every brush shares: a shape, its size and turn, and a colour. A plain record that a driver owns and
/// that its panel edits; painting never changes it, except that a fluid press resets its blend mode.
class ABrush : public IBrush {
public:
    enum class ColorBlendType { UseColor = 0, UseBrush = 1, Neutral = 2, AlphaOnly = 3 };
    enum class NormalBlendType { UseBrush = 0, Add = 1, Sub = 2, Min = 3, Max = 4 };
    enum class HeightBlendType { UseBrush = 0, Add = 1, Sub = 2, Min = 3, Max = 4, ColorRGB_HeightA = 5 };

    virtual void Describe(Fields& fields);
    /// Shares the textures and the nozzle with the brush that it copies.
    virtual std::unique_ptr<ABrush> Clone() const = 0;

    const AssetRef<Texture>& BrushTexture() const { return brushTexture; }
    void SetBrushTexture(AssetRef<Texture> texture) { brushTexture = std::move(texture); }
    /// Kept within 0 to 1, a share of the painted texture.
    float Scale() const { return std::clamp(brushScale, 0.f, 1.f); }
    void SetScale(float scale) { brushScale = std::clamp(scale, 0.f, 1.f); }
    float RotateAngle() const { return rotateAngle; }
    void SetRotateAngle(float degrees) { rotateAngle = degrees; }
    velmora::Color Color() const { return brushColor; }
    void SetColor(velmora::Color color) { brushColor = color; }
    ColorBlendType ColorBlending() const { return colorBlendType; }
    void SetColorBlending(ColorBlendType type) { colorBlendType = type; }

    AssetRef<Texture> brushTexture;
    float brushScale = 0.1f;
    float rotateAngle = 0.f; ///< Degrees.
    velmora::Color brushColor{0.f, 0.f, 0.f, 0.f};
    ColorBlendType colorBlendType = ColorBlendType::UseColor;
};

/// Copies a brush of the family as the type that it is.
template <class Derived>
class BrushOf : public ABrush {
public:
    std::unique_ptr<ABrush> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

/// A colour stamp at a texture coordinate.
class StanderdBrush : public BrushOf<StanderdBrush> {};

/// A spray from a nozzle onto whatever it points at, for the projecting canvas.
class StanderdBrush_NoneFlip : public BrushOf<StanderdBrush_NoneFlip> {
public:
    void Describe(Fields& fields) override;

    float paintMinAlpha = 0.f;
    Vec2 paintRange{0.f};           ///< How far the spray reaches, and how wide it opens, as the shader reads them.
    AssetRef<Texture> colorTexture; ///< Sprayed in place of the colour when set.
    Ref<SceneObject> triggerTF;     ///< The nozzle: it sprays along its own +Z.
};

/// A stamp into a normal map.
class NormalBrush : public BrushOf<NormalBrush> {
public:
    void Describe(Fields& fields) override;

    float NormalTexSize = 1.f;
    AssetRef<Texture> BrushNormalTexture;
    float NormalBlend = 0.f;
};

/// A stamp into a height map.
class HeightBrush : public BrushOf<HeightBrush> {
public:
    void Describe(Fields& fields) override;

    float TexSize = 1.f;
    AssetRef<Texture> BrushHeightTexture;
};

/// A stamp that lays a picture, for the layered canvas.
class TextureBrush : public BrushOf<TextureBrush> {
public:
    void Describe(Fields& fields) override;

    WrapMode ColorTextureWarpMode() const { return _colorTextureWarpMode; }
    /// Applies the mode to the colour texture at once, which must be set.
    void SetColorTextureWarpMode(WrapMode mode);

    AssetRef<Texture> ColorTexture;
    WrapMode _colorTextureWarpMode = WrapMode::Repeat;
    float TextureTexSize = 1.f;
    float TextureColorBlend = 1.f;
};

} // namespace velmora
