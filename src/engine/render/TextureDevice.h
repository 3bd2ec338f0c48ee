#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace velmora {

/// The device's side of a texture, shared by the texture kinds.
struct Texture::DeviceSide {
    GlObject texture;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool samplingSet = false;
};

namespace gl {

GLenum InternalFormat(TextureFormat format);
GLenum PixelFormat(TextureFormat format);

} // namespace gl
} // namespace velmora
