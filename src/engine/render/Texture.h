#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/scene/Asset.h"

#include <memory>
#include <span>

namespace velmora {

enum class TextureFormat { Rgba8, R8 };
/// The formats that the graphics device can hold, in the enumeration's order; none without a device.
std::vector<TextureFormat> SupportedTextureFormats();
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat, Mirror };

/// A picture for drawing. It keeps a CPU copy of its pixels while it is readable, and uploads them when a device
/// exists and they are first needed. Row 0 and texture coordinate (0, 0) are at the bottom left.
class Texture : public Asset {
public:
    Texture();
    ~Texture() override;

    /// A PNG of the content. The sampling settings come from the member of the folder's "pictures.json" that has the
    /// picture's name, if there is one.
    static AssetRef<Texture> Import(std::string_view resource);
    /// Transparent black, readable.
    static AssetRef<Texture> Create(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    static AssetRef<Texture> FromImage(const Image& image);

    void Describe(Fields& fields) override;

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    static int BytesPerPixel(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

    /// Rows from the bottom up, tightly packed. Throws unless the texture is readable and the size fits.
    void SetPixels(Box2i region, std::span<const uint8_t> pixels);
    void SetPixels(const Image& image);
    /// Rgba8 only, and readable; a pixel outside is ignored.
    void SetPixel(int x, int y, Color color);
    /// Empty unless readable.
    std::span<const uint8_t> GetPixels() const;
    /// Rgba8 only, and readable.
    Color GetPixel(int x, int y) const;
    bool IsReadable() const { return readable; }
    /// Lets go of the CPU copy once the pixels are on the device; without a device it is kept.
    void MakeNoLongerReadable();

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    /// The edges that stay unscaled when the picture is sliced: left, bottom, right, top, in pixels.
    Vec4 border;

    /// The device's texture, with the sampling settings applied. For the drawing code.
    virtual uint32_t DeviceTexture();

protected:
    void Allocate(int newWidth, int newHeight, TextureFormat newFormat, bool keepPixels);
    void ApplySampling();
    void OnRelease() override;

    struct DeviceSide;
    std::unique_ptr<DeviceSide> device;

private:
    void Upload();

    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    std::vector<uint8_t> pixels;
    bool readable = true;
    bool pixelsChanged = false;
};

} // namespace velmora
