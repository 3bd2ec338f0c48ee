/*
 * Keeps a picture's pixels on the CPU and copies them to a GL texture on demand. Import and
 * FromImage go through Create and Allocate, which size the buffer; edits only set pixelsChanged,
 * and DeviceTexture later uploads the whole picture and applies the sampling settings. Pictures
 * can therefore be loaded and edited while no context is current.
 */
#include "engine/render/Texture.h"

#include "engine/render/GraphicsDevice.h"

#include "engine/core/Content.h"
#include "engine/render/TextureDevice.h"
#include "engine/scene/ContentReader.h"

#include <array>
#include <stdexcept>

namespace velmora {
namespace {

/// Where the sampling settings of the pictures of a folder are written.
constexpr std::string_view picturesFile = "pictures";

// For "Cake/Top" this looks up "Cake/pictures/Top". Without a slash, npos + 1 wraps to 0, so "Top"
// is the whole member name and the lookup is "pictures/Top". Without such an entry the texture
// keeps its defaults.
void ReadSampling(Texture& texture, std::string_view resource) {
    const size_t slash = resource.rfind('/');
    const std::string folder(slash == std::string_view::npos ? "" : resource.substr(0, slash + 1));
    const std::string member(resource.substr(slash + 1));
    if (const auto document = Content::FindJson(folder + std::string(picturesFile) + "/" + member))
        ContentReader(*document).ReadAsset(texture);
}

GLint Wrap(WrapMode mode) {
    switch (mode) {
    case WrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case WrapMode::Repeat: return GL_REPEAT;
    case WrapMode::Mirror: return GL_MIRRORED_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}

} // namespace

namespace gl {

GLenum InternalFormat(TextureFormat format) {
    return format == TextureFormat::R8 ? GL_R8 : GL_RGBA8;
}

GLenum PixelFormat(TextureFormat format) {
    return format == TextureFormat::R8 ? GL_RED : GL_RGBA;
}

} // namespace gl

Texture::Texture() : device(std::make_unique<DeviceSide>()) {}

// Defined here, where DeviceSide is complete; in the header the unique_ptr could not delete it.
Texture::~Texture() = default;

// GL ES 3.0 holds both of the formats that the engine uses.
std::vector<TextureFormat> SupportedTextureFormats() {
    if (!GraphicsDevice::Current())
        return {};
    return {TextureFormat::Rgba8, TextureFormat::R8};
}

AssetRef<Texture> Texture::Import(std::string_view resource) {
    const auto file = Content::Find(resource, ".png");
    if (!file)
        return nullptr;
    const auto bytes = ReadFile(*file);
    const auto image = bytes ? Image::DecodePng(*bytes) : std::nullopt;
    // A missing file gives null above, but one that is there and cannot be read or decoded throws,
    // as Asset asks of Import.
    if (!image)
        throw std::runtime_error(file->string() + " is no picture that can be read");
    AssetRef<Texture> texture = FromImage(*image);
    ReadSampling(*texture, resource);
    return texture;
}

AssetRef<Texture> Texture::Create(int width, int height, TextureFormat format) {
    AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->Allocate(width, height, format, true);
    return texture;
}

AssetRef<Texture> Texture::FromImage(const Image& image) {
    AssetRef<Texture> texture = Create(image.width, image.height);
    texture->SetPixels(image);
    return texture;
}

// Only the authored settings are listed; the size and the pixels come from the picture. The
// strings are the keys in the content, so renaming one orphans the values already written.
void Texture::Describe(Fields& fields) {
    fields("filter", filter);
    fields("wrap", wrap);
    fields("border", border);
}

// Sets the size and format and replaces the CPU buffer; nothing is sent to the device here. With
// keepPixels the buffer is filled with zeros and marked for upload. Without it the buffer stays
// empty and the texture is not readable.
void Texture::Allocate(int newWidth, int newHeight, TextureFormat newFormat, bool keepPixels) {
    if (newWidth <= 0 || newHeight <= 0)
        throw std::invalid_argument("a texture needs a size, not " + std::to_string(newWidth) + " x " +
                                    std::to_string(newHeight));
    width = newWidth;
    height = newHeight;
    format = newFormat;
    readable = keepPixels;
    pixels.assign(keepPixels ? static_cast<size_t>(width * height * BytesPerPixel(format)) : 0, 0);
    pixelsChanged = keepPixels;
}

void Texture::SetPixels(Box2i region, std::span<const uint8_t> source) {
    const int bytes = BytesPerPixel(format);
    if (!readable)
        throw std::logic_error("the texture \"" + name + "\" is not readable");
    // The source has to hold exactly the region's bytes: 4 x 2 pixels in Rgba8 need 32. All checks
    // come before the first copy, so a call that throws leaves the pixels as they were.
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 || region.Right() > width ||
        region.Top() > height || source.size() != static_cast<size_t>(region.width * region.height * bytes))
        throw std::out_of_range("the pixels do not fit the texture \"" + name + "\"");
    const auto rowBytes = static_cast<size_t>(region.width * bytes);
    for (int row = 0; row < region.height; ++row) {
        // The source rows are packed, the target rows are a texture's width apart. In an Rgba8
        // texture 8 wide, a region at (2, 3) that is 4 wide copies 16 bytes per row, to offset (3
        // * 8 + 2) * 4 = 104, then to 136.
        const auto to = static_cast<size_t>(((region.y + row) * width + region.x) * bytes);
        std::copy_n(source.begin() + static_cast<ptrdiff_t>(row * rowBytes), rowBytes, pixels.begin() + to);
    }
    pixelsChanged = true;
}

void Texture::SetPixels(const Image& image) {
    if (format != TextureFormat::Rgba8)
        throw std::logic_error("an image has four channels, the texture \"" + name + "\" one");
    SetPixels({0, 0, image.width, image.height}, image.pixels);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (!readable || format != TextureFormat::Rgba8)
        throw std::logic_error("the texture \"" + name + "\" has no readable colours");
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    const std::array bytes{color.r, color.g, color.b, color.a};
    uint8_t* pixel = &pixels[static_cast<size_t>((y * width + x) * 4)];
    // Channels are clamped before scaling, so 1.5 is stored as 255 instead of wrapping in the
    // byte; 0.2 is stored as 51, which GetPixel reads back as 0.2.
    for (size_t channel = 0; channel < bytes.size(); ++channel)
        pixel[channel] = static_cast<uint8_t>(RoundToInt(Clamp01(bytes[channel]) * 255.f));
    pixelsChanged = true;
}

std::span<const uint8_t> Texture::GetPixels() const {
    return pixels;
}

Color Texture::GetPixel(int x, int y) const {
    if (!readable || format != TextureFormat::Rgba8)
        throw std::logic_error("the texture \"" + name + "\" has no readable colours");
    // Unlike SetPixel, which ignores a point outside, reading takes the nearest edge pixel: x = -3
    // reads column 0, and x = width reads the last column.
    const int clampedX = Clamp(x, 0, width - 1);
    const int clampedY = Clamp(y, 0, height - 1);
    const uint8_t* pixel = &pixels[static_cast<size_t>((clampedY * width + clampedX) * 4)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Texture::MakeNoLongerReadable() {
    if (gl::CurrentContext() == 0)
        return;
    // The upload has to come before the pixels are dropped. It also clears pixelsChanged, so
    // DeviceTexture does not later send the emptied buffer over the picture.
    Upload();
    readable = false;
    pixels = {};
}

// Returns 0 without a context. Otherwise it uploads if there is no device texture yet or the
// pixels have changed, so many edits between two draws cost one upload. The upload comes before
// the sampling because it creates the texture that the sampling is set on.
uint32_t Texture::DeviceTexture() {
    if (gl::CurrentContext() == 0)
        return 0;
    if (!device->texture || pixelsChanged)
        Upload();
    ApplySampling();
    return device->texture.Id();
}

void Texture::Upload() {
    if (!device->texture) {
        device->texture = gl::MakeTexture();
        // Sampling settings belong to the GL texture, and a new one starts with GL's defaults, so
        // the remembered ones no longer hold.
        device->samplingSet = false;
    }
    glBindTexture(GL_TEXTURE_2D, device->texture.Id());
    // GL expects rows to start at multiples of 4 bytes by default. An R8 row 5 pixels wide has 5
    // bytes, and GL would otherwise read the next one from byte 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A null pointer makes GL reserve the storage with undefined contents, which is what a texture
    // allocated without CPU pixels gets.
    const void* data = pixels.empty() ? nullptr : pixels.data();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl::InternalFormat(format)), width, height, 0,
                 gl::PixelFormat(format), GL_UNSIGNED_BYTE, data);
    pixelsChanged = false;
}

void Texture::ApplySampling() {
    DeviceSide& side = *device;
    // filter and wrap are public and may change at any time, so they are compared with what was
    // last sent, and GL is called only when they differ.
    if (side.samplingSet && side.filter == filter && side.wrap == wrap)
        return;
    glBindTexture(GL_TEXTURE_2D, side.texture.Id());
    const GLint filtering = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps. Without this
    // setting the texture would be incomplete and would not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtering);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtering);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(wrap));
    side.filter = filter;
    side.wrap = wrap;
    side.samplingSet = true;
}

void Texture::OnRelease() {
    device->texture.Reset();
    pixels = {};
}

} // namespace velmora
