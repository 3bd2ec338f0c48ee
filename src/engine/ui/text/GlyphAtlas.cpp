/*
 * Packs bitmaps left to right in rows that stack upwards, each row as high as its tallest bitmap,
 * and counts changes so that readers can tell new pixels from a fresh start.
 */
#include "engine/ui/text/GlyphAtlas.h"

namespace velmora {

GlyphAtlas::GlyphAtlas(int atlasSize) : size(atlasSize) {
    Clear();
    // The first Clear is no restart, so this count goes back to 0; the version stays at 1.
    generation = 0;
}

std::optional<Box2i> GlyphAtlas::Add(int width, int height, std::span<const uint8_t> coverage, int pitch) {
    if (!Fits(width, height))
        return std::nullopt;
    // With a size of 1024, a bitmap 30 wide at 1000 would end at 1031 with its gap, so it opens a
    // new row.
    if (rowX + width + gap > size) {
        rowX = gap;
        rowY += rowHeight + gap;
        rowHeight = 0;
    }
    if (rowY + height + gap > size)
        return std::nullopt;
    const Box2i place{rowX, rowY, width, height};
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            // Bitmaps come top row first; the atlas keeps its bottom row first.
            const auto target = (static_cast<size_t>(place.y + height - 1 - row) * static_cast<size_t>(size) +
                                 static_cast<size_t>(place.x + column)) *
                                4;
            pixels[target + 3] = coverage[static_cast<size_t>(row * pitch + column)];
        }
    rowX += width + gap;
    // The open row can still grow, as nothing lies above it yet.
    rowHeight = std::max(rowHeight, height);
    ++version;
    return place;
}

void GlyphAtlas::Clear() {
    pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 255);
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 0;
    rowX = rowY = gap;
    rowHeight = 0;
    ++version;
    ++generation;
}

Box2 GlyphAtlas::Uv(const Box2i& place) const {
    const auto whole = static_cast<float>(size);
    return {{static_cast<float>(place.x) / whole, static_cast<float>(place.y) / whole},
            {static_cast<float>(place.Right()) / whole, static_cast<float>(place.Top()) / whole}};
}

} // namespace velmora
