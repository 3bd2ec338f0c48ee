#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/layout/RectTransform.h"

namespace velmora {

class Canvas;

/// Something an interface element draws: a picture, a text. It fills a mesh in its own rectangle's space, which the
/// canvas above gathers into batches. It lives on its element; a graphic outside any canvas draws nothing.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    /// Asks for a new mesh before the next draw.
    void SetDirty() { ++version; }
    uint64_t Version() const { return version; }

    Color GetColor() const { return color; }
    void SetColor(Color newColor);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// A second colour, over the authored one, that widgets set to show their state; white leaves the graphic alone.
    Color Tint() const { return tint; }
    void SetTint(Color newTint);

    /// The rectangle of its element, which every graphic has.
    RectTransform& Rect() const { return RectOf(Object()); }
    /// The nearest canvas above, itself included; null outside any canvas.
    Canvas* OwnCanvas() const;

    /// Fills the mesh in the element's space; the colour is the graphic's, before group opacity.
    virtual void Populate(UiMesh& mesh) = 0;
    /// The texture to draw with, or null for plain white.
    virtual AssetRef<Texture> MainTexture() const { return nullptr; }
    /// Whether a point of the element's space takes a pointer. Only raycast targets are asked.
    virtual bool Hits(Vec2 localPoint) const { return Rect().Rect().Contains(localPoint); }

    /// Takes pointers, so that it and the elements above it can receive pointer events.
    bool raycastTarget = true;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    Color color = Color::white;
    Color tint = Color::white;
    uint64_t version = 0;
};

} // namespace velmora
