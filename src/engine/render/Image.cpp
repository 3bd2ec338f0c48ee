/*
 * Converts between PNG bytes and a four-channel pixel buffer whose row 0 is the bottom one. The
 * codec's rows run from the top down, so decoding and encoding each turn the order over, and a
 * picture that passes through both keeps its orientation. Pixel and row access share one layout:
 * rows follow each other without padding.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace velmora {
namespace {

uint8_t ToByte(float channel) {
    // Clamping comes first so that values out of range cannot wrap in the byte: 1.2 becomes 255
    // and -0.1 becomes 0.
    return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255.f));
}

} // namespace

Image::Image(int imageWidth, int imageHeight)
    : width(imageWidth), height(imageHeight), pixels(static_cast<size_t>(imageWidth * imageHeight * channels)) {}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    int found = 0;
    // Asking for four channels makes stb convert whatever the file holds, so the count it reports
    // in `found` is not needed.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &found, channels),
        &stbi_image_free);
    if (!decoded)
        return std::nullopt;
    // The file's rows run from the top down.
    Image image(width, height);
    const auto rowBytes = static_cast<size_t>(width * channels);
    // With a height of 3, row 0 is filled from decoded row 2, and row 2 from decoded row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(decoded.get() + static_cast<size_t>(height - 1 - y) * rowBytes, rowBytes, image.Row(y).begin());
    return image;
}

std::string Image::EncodePng() const {
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // Written from the last row up, the file reads from the top down.
    const int stride = width * channels;
    // The negative stride walks backwards from here. For 2 by 3 pixels the stride is 8, so rows
    // start at bytes 16, 8 and 0.
    const uint8_t* top = pixels.data() + static_cast<ptrdiff_t>(stride) * (height - 1);
    stbi_write_png_to_func(append, &bytes, width, height, channels, top, -stride);
    return bytes;
}

bool Image::SavePng(const Path& file) const {
    return WriteFileSafely(file, EncodePng());
}

Color Image::GetPixel(int x, int y) const {
    const uint8_t* pixel = &Row(y)[static_cast<size_t>(x * channels)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Image::SetPixel(int x, int y, Color color) {
    uint8_t* pixel = &Row(y)[static_cast<size_t>(x * channels)];
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

// The span points into `pixels` and holds only until that vector reallocates; y must lie from 0 to
// height - 1.
std::span<uint8_t> Image::Row(int y) {
    return std::span(pixels).subspan(static_cast<size_t>(y * width * channels), static_cast<size_t>(width * channels));
}

std::span<const uint8_t> Image::Row(int y) const {
    return std::span(pixels).subspan(static_cast<size_t>(y * width * channels), static_cast<size_t>(width * channels));
}

} // namespace velmora
