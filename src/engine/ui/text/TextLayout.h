#pragma once

#include "engine/core/Color.h"
#include "engine/ui/layout/Layout.h"

#include <string>
#include <vector>

namespace velmora {

class Font;

/// One character with the style that rich text gave it.
struct StyledChar {
    char32_t codePoint = 0;
    Color color;
    /// In canvas units.
    float size = 0.f;
    /// Into the text's links; -1 outside any.
    int link = -1;
};

/// What rich text holds: its characters and the targets of its links.
struct StyledText {
    std::vector<StyledChar> chars;
    std::vector<std::string> links;
};

/// Reads `<color=#RRGGBB[AA]>`, `<size=N>` and `<link="target">` with their closing tags, and drops `<b>` and `<i>`.
/// Anything else in angle brackets, and every tag when `rich` is false, is plain text.
StyledText ParseRichText(std::string_view text, Color color, float size, bool rich);

/// How a text sits in its rectangle.
struct TextSettings {
    void Describe(Fields& fields);

    float fontSize = 48.f;
    Alignment alignment = Alignment::UpperLeft;
    /// Breaks lines between words, and between Chinese characters, to fit the width.
    bool wrap = true;
    /// Shrinks the size, down to `minSize`, until the text fits the rectangle, so that nothing is cut off.
    bool bestFit = false;
    float minSize = 10.f;
    /// Of the font's own line height.
    float lineSpacing = 1.f;
};

/// A character placed on its line, in the text's own space.
struct PlacedChar {
    char32_t codePoint = 0;
    /// The pen on the baseline, in canvas units.
    Vec2 pen;
    float advance = 0.f;
    int pixelSize = 0;
    Color color;
    int link = -1;
    /// The line's extent about the baseline, for hit tests.
    float ascender = 0.f;
    float descender = 0.f;
};

struct TextLayoutResult {
    std::vector<PlacedChar> chars;
    /// The size that `bestFit` settled on, or the authored one.
    float fontSize = 0.f;
    /// The lines' widest extent and their height together.
    Vec2 size;
};

/// Places rich text in a rectangle, at `pixelsPerUnit` screen pixels per canvas unit so that glyphs come out sharp.
/// The sizes in `text` are scaled by `fontSize / settings.fontSize` when best fit shrinks them.
TextLayoutResult LayOutText(const StyledText& text, const TextSettings& settings, const Box2& rect, float pixelsPerUnit,
                            Font& font);

} // namespace velmora
