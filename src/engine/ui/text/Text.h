#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace velmora {

/// A text in its element's rectangle: aligned, wrapped, shrunk to fit when asked, with an optional outline and rich
/// text with links. Its glyphs are drawn at the screen's own pixel size, so it stays sharp at any window size. It
/// lives on its element and draws with the default font.
class Text : public Graphic, public LayoutSource {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    const TextSettings& Settings() const { return settings; }
    /// Changes the settings and lays the text out again.
    TextSettings& EditSettings();
    void SetFontSize(float size);
    void SetOutline(Color color, float width);

    void Populate(UiMesh& mesh) override;
    AssetRef<Texture> MainTexture() const override;
    Vec2 PreferredSize(float width) const override;

    /// The layout for the current text, rectangle and screen; made again when any of them has changed.
    const TextLayoutResult& Laid() const;
    /// The target of the link under a point of the element's space; empty when there is none.
    std::string LinkAt(Vec2 localPoint) const;
    /// The same for a point of the screen.
    std::string LinkAtScreenPoint(Vec2 screenPoint) const;

    bool richText = true;

private:
    void OnLateUpdate() override;
    float PixelsPerUnit() const;
    StyledText Styled() const;
    void AddGlyphs(UiMesh& mesh, int outline, Color outlineColor);

    std::string text;
    TextSettings settings;
    Color outlineColor = Color::black;
    float outlineWidth = 0.f; ///< Canvas units; 0 draws none.
    // A cache of `Laid`, which hit tests may ask for before anything is drawn.
    mutable TextLayoutResult laid;
    mutable float laidPixelsPerUnit = 0.f;
    mutable uint64_t laidVersion = 0;
    mutable Box2 laidRect;
    uint32_t atlasGeneration = 0;
};

/// Copies the default font's glyphs into the texture that texts draw with, if any were added since.
void SyncGlyphTexture();

} // namespace velmora
