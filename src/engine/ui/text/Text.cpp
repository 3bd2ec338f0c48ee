/*
 * Lays out a string and draws it as quads that take their pictures from the shared glyph atlas.
 * Laid keeps the layout until the version, rectangle or pixel scale differs; Populate reads it,
 * asks the font for each picture and adds the outline and fill quads. The font only adds pixels to
 * the atlas, so SyncGlyphTexture has to run afterwards for new glyphs to reach the texture. A
 * change of scale or an emptied atlas marks the text dirty in OnLateUpdate.
 */
#include "engine/ui/text/Text.h"

#include "engine/ui/layout/Canvas.h"
#include "engine/ui/text/Font.h"

namespace velmora {
namespace {

struct GlyphTextureState {
    AssetRef<Texture> texture;
    uint64_t version = 0;
};

GlyphTextureState& GlyphState() {
    [[clang::no_destroy]] static GlyphTextureState state;
    return state;
}

const AssetRef<Texture>& GlyphTexture() {
    GlyphTextureState& state = GlyphState();
    if (!state.texture) {
        const int size = Font::Default().Atlas().Size();
        state.texture = Texture::Create(size, size);
        state.texture->name = "Glyphs";
        state.version = 0;
    }
    return state.texture;
}

} // namespace

VELMORA_COMPONENT(Text);

void SyncGlyphTexture() {
    const GlyphAtlas& atlas = Font::Default().Atlas();
    const AssetRef<Texture>& texture = GlyphTexture();
    // The stored number is the atlas version plus one, so the 0 of a new texture never matches and
    // forces a copy. The texture is fetched before this test because making it resets the number.
    if (GlyphState().version == atlas.Version() + 1)
        return;
    texture->SetPixels({0, 0, atlas.Size(), atlas.Size()}, atlas.Pixels());
    GlyphState().version = atlas.Version() + 1;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    settings.Describe(fields);
    fields("richText", richText);
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
}

void Text::SetText(std::string newText) {
    if (text == newText)
        return;
    text = std::move(newText);
    SetDirty();
}

TextSettings& Text::EditSettings() {
    // Marked before the caller writes, so the reference is for use at once: a later write through
    // a kept one marks nothing.
    SetDirty();
    return settings;
}

void Text::SetFontSize(float size) {
    EditSettings().fontSize = size;
}

void Text::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
    SetDirty();
}

void Text::Populate(UiMesh& mesh) {
    Font& font = Font::Default();
    // A full atlas starts again during the loop, which makes the glyphs placed before stale: once more is enough.
    for (int attempt = 0; attempt < 2; ++attempt) {
        mesh.Clear();
        atlasGeneration = font.Atlas().Generation();
        // Refreshes the layout and the pixel scale, which AddGlyphs and the outline width below
        // read directly.
        Laid();
        // At least one pixel, so a thin outline does not vanish: 0.2 units at 1 pixel per unit
        // rounds to 0 and becomes 1. Outlines go in first so that the fill covers them.
        if (outlineWidth > 0.f)
            AddGlyphs(mesh, std::max(1, RoundToInt(outlineWidth * laidPixelsPerUnit)), outlineColor);
        AddGlyphs(mesh, 0, {});
        if (font.Atlas().Generation() == atlasGeneration)
            break;
    }
}

void Text::AddGlyphs(UiMesh& mesh, int outline, Color lineColor) {
    Font& font = Font::Default();
    const Color tint = GetColor();
    for (const PlacedChar& placed : laid.chars) {
        // The pointer is used up before the next call, which may empty the atlas and free the
        // image.
        const GlyphImage* glyph = font.Glyph(placed.codePoint, placed.pixelSize, outline);
        if (!glyph || glyph->place.width == 0)
            continue;
        const Vec2 min = placed.pen + glyph->offset / laidPixelsPerUnit;
        const Vec2 size = Vec2{glyph->place.width, glyph->place.height} / laidPixelsPerUnit;
        // Tags replace the colour; the graphic's alpha fades them all.
        const Color color = outline > 0 ? lineColor.WithAlpha(lineColor.a * placed.color.a) : placed.color;
        mesh.AddQuad({min, min + size}, font.Atlas().Uv(glyph->place), color.WithAlpha(color.a * tint.a));
    }
}

const TextLayoutResult& Text::Laid() const {
    const float pixelsPerUnit = PixelsPerUnit();
    const Box2 rect = Rect().Rect();
    // Versions start at 0, so the first call always lays out.
    if (laidVersion != Version() + 1 || laidRect != rect || laidPixelsPerUnit != pixelsPerUnit) {
        laid = LayOutText(Styled(), settings, rect, pixelsPerUnit, Font::Default());
        laidVersion = Version() + 1;
        laidRect = rect;
        laidPixelsPerUnit = pixelsPerUnit;
    }
    return laid;
}

// Makes two fresh layouts on each call: the width is that of the longest line without wrapping,
// the height that of the text wrapped to the given width. Best fit is off for the height, as it
// could shrink the text to that width.
Vec2 Text::PreferredSize(float width) const {
    TextSettings unshrunk = settings;
    unshrunk.bestFit = false;
    const float pixelsPerUnit = PixelsPerUnit();
    const float wide =
        LayOutText(Styled(), {.fontSize = settings.fontSize, .wrap = false, .lineSpacing = settings.lineSpacing},
                   {{0, 0}, {1e6f, 1e6f}}, pixelsPerUnit, Font::Default())
            .size.x;
    const float tall =
        LayOutText(Styled(), unshrunk, {{0, 0}, {settings.wrap ? width : 1e6f, 1e6f}}, pixelsPerUnit, Font::Default())
            .size.y;
    return {std::ceil(wide), std::ceil(tall)};
}

std::string Text::LinkAt(Vec2 localPoint) const {
    const StyledText styled = Styled();
    for (const PlacedChar& placed : Laid().chars) {
        const Box2 box{{placed.pen.x, placed.pen.y - placed.descender},
                       {placed.pen.x + placed.advance, placed.pen.y + placed.ascender}};
        if (placed.link >= 0 && box.Contains(localPoint))
            return styled.links[static_cast<size_t>(placed.link)];
    }
    return {};
}

std::string Text::LinkAtScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(Rect(), screenPoint, local) ? LinkAt(local) : std::string();
}

AssetRef<Texture> Text::MainTexture() const {
    return GlyphTexture();
}

void Text::OnLateUpdate() {
    // Glyphs follow the screen's pixels, and an atlas that started again no longer holds them.
    if (PixelsPerUnit() != laidPixelsPerUnit || Font::Default().Atlas().Generation() != atlasGeneration)
        SetDirty();
}

float Text::PixelsPerUnit() const {
    const Canvas* canvas = OwnCanvas();
    return canvas ? canvas->ScaleFactor() : 1.f;
}

StyledText Text::Styled() const {
    // Alpha is set to 1 here because AddGlyphs multiplies the graphic's alpha in; keeping it would
    // fade the text twice.
    return ParseRichText(text, GetColor().WithAlpha(1.f), settings.fontSize, richText);
}

} // namespace velmora
