#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageGeometry.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {

/// A picture of the content in its element's rectangle: stretched whole, sliced by the borders that its side file
/// gives it so that corners keep their size, or filled part way, such as a progress bar or a radial timer. Without a
/// picture it is a plain rectangle of its colour. It lives on its element.
class UiImage : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Filled };

    void Describe(Fields& fields) override;

    const AssetRef<Texture>& Picture() const { return picture; }
    void SetPicture(AssetRef<Texture> newPicture);
    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float amount);
    void SetType(Type newType);
    /// Sizes the element to the picture, at one pixel per canvas unit.
    void SetNativeSize();

    void Populate(UiMesh& mesh) override;
    AssetRef<Texture> MainTexture() const override { return picture; }
    Vec2 PreferredSize(float width) const override;

    /// Keeps the picture's proportions inside the rectangle, for simple and filled pictures.
    bool preserveAspect = false;
    /// Sliced pictures may leave their middle empty, as a frame does.
    bool fillCenter = true;
    /// Pixels of the picture per canvas unit.
    float pixelsPerUnit = 1.f;

private:
    ImageGeometry::Frame Frame() const;

    AssetRef<Texture> picture;
    Type type = Type::Simple;
    ImageGeometry::Fill fill;
};

/// A texture shown as it is, or a part of it by `uvRect`, such as a camera's picture or a repeating pattern.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    const AssetRef<Texture>& GetTexture() const { return texture; }
    void SetTexture(AssetRef<Texture> newTexture);
    void SetUvRect(const Box2& rect);

    void Populate(UiMesh& mesh) override;
    AssetRef<Texture> MainTexture() const override { return texture; }

private:
    AssetRef<Texture> texture;
    Box2 uvRect{{0.f, 0.f}, {1.f, 1.f}};
};

} // namespace velmora
