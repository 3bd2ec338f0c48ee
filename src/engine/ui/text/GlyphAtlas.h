#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

/// The pictures of glyphs, packed in rows into one square of white pixels whose alpha is the glyph's coverage. The
/// font owns it; a texture follows its pixels. When it is full it starts again empty, and texts whose glyphs it held
/// lay themselves out anew, which they see by its generation.
class GlyphAtlas {
public:
    static constexpr int defaultSize = 1024;

    explicit GlyphAtlas(int atlasSize = defaultSize);

    /// Copies a coverage bitmap, top row first, into free room, and gives where it went, origin bottom left. Null when
    /// there is no room left; the caller may then `Clear` and try again.
    std::optional<Box2i> Add(int width, int height, std::span<const uint8_t> coverage, int pitch);
    void Clear();
    /// Whether a bitmap of this size fits when the atlas is empty.
    bool Fits(int width, int height) const { return width + 2 * gap <= size && height + 2 * gap <= size; }

    int Size() const { return size; }
    /// Red, green, blue and alpha per pixel, the bottom row first.
    std::span<const uint8_t> Pixels() const { return pixels; }
    /// Changes with every glyph added.
    uint64_t Version() const { return version; }
    /// Changes when it starts again empty.
    uint32_t Generation() const { return generation; }
    Box2 Uv(const Box2i& place) const;

private:
    static constexpr int gap = 1; ///< Between glyphs, so that filtering does not bleed.

    int size;
    std::vector<uint8_t> pixels;
    int rowX = gap;
    int rowY = gap;
    int rowHeight = 0;
    uint64_t version = 0;
    uint32_t generation = 0;
};

} // namespace velmora
