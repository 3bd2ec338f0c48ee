#pragma once

#include "engine/core/Files.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <memory>

namespace velmora {

/// Where a glyph's picture lies in the atlas, and where it sits from the pen on the baseline, in pixels.
struct GlyphImage {
    /// Empty for a glyph that draws nothing, such as a space.
    Box2i place;
    Vec2 offset;
};

/// Faces in order of preference: each character comes from the first face that has it. It rasterises glyphs at whole
/// pixel sizes into its atlas on demand. `Default` lives until the program ends; others as long as their owner.
class Font {
public:
    struct LineMetrics {
        float ascender = 0.f;  ///< Above the baseline.
        float descender = 0.f; ///< Below it, as a positive distance.
        float lineHeight = 0.f;
    };

    /// The game's font: Quicksand Bold, and WenQuanYi Micro Hei for what it lacks, from their packages. A missing file
    /// is logged once, in one line that names its package.
    static Font& Default();

    /// Faces that cannot be opened are logged and left out.
    explicit Font(const std::vector<Path>& files);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool HasFaces() const;
    /// From the first face, in pixels.
    LineMetrics Metrics(int pixelSize) const;
    /// How far the pen moves, in pixels.
    float Advance(char32_t codePoint, int pixelSize);
    /// The glyph's picture, with an outline of this many pixels round it when `outline` is above 0. Null without any
    /// face. A glyph that does not fit empties the atlas first, so an earlier answer may then be stale: see
    /// `GlyphAtlas::Generation`.
    const GlyphImage* Glyph(char32_t codePoint, int pixelSize, int outline = 0);

    GlyphAtlas& Atlas() { return atlas; }

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    GlyphAtlas atlas;
};

} // namespace velmora
