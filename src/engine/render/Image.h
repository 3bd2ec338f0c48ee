#pragma once

#include "engine/core/Color.h"
#include "engine/core/Files.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

/// Pixels on the CPU: 8-bit red, green, blue and alpha, rows from the bottom up like textures and the screen.
struct Image {
    Image() = default;
    Image(int imageWidth, int imageHeight);

    /// None when the bytes are no picture that can be read.
    static std::optional<Image> DecodePng(std::string_view bytes);
    std::string EncodePng() const;
    /// Through the one function that writes saved files.
    bool SavePng(const Path& file) const;

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    std::span<uint8_t> Row(int y);
    std::span<const uint8_t> Row(int y) const;

    static constexpr int channels = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

} // namespace velmora
