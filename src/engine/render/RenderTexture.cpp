/*
 * Manages textures that are drawn into, and the pool that lends them out for short use. Device
 * objects are made at first use, by `CreateTargets`, so a texture can be constructed before
 * anything is drawn. An anti-aliased one is drawn into a multisampled framebuffer, and `Resolve`
 * copies the result into the plain texture when that is next sampled or read. The pool moves a
 * texture from `free` to `taken` and back, and `TrimPool` frees what has waited too long.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/TextureDevice.h"

#include <vector>

namespace velmora {
namespace {

/// How long a released temporary texture waits to be taken again before it is freed.
constexpr int64_t poolFrames = 15;
constexpr int largestAntiAliasing = 4;

struct Pooled {
    AssetRef<RenderTexture> texture;
    int64_t releasedFrame = 0;
};

struct Pool {
    std::vector<Pooled> free;
    /// Not owned: one that its taker drops without giving it back is freed like any other asset.
    std::vector<Ref<RenderTexture>> taken;
};

Pool pool;
AssetRef<RenderTexture> active;

// The constructor stores the descriptor in this form, so a lookup has to compare in this form too:
// a request for 8 samples matches a pooled texture with 4.
RenderTextureDescriptor Normalized(RenderTextureDescriptor descriptor) {
    descriptor.antiAliasing = Clamp(descriptor.antiAliasing, 1, largestAntiAliasing);
    return descriptor;
}

GlObject MakeStorage(GLenum format, int samples, Vec2i size) {
    GlObject buffer = gl::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // Zero samples asks GL for ordinary storage, so one call serves both cases.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    return buffer;
}

// Looks at the framebuffer bound at the moment, so it must run before another is bound. A failure
// is logged and the work goes on.
void Check(std::string_view name) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("the render texture \"{}\" cannot be drawn into", name);
}

} // namespace

/// The framebuffer of the texture, and one with several samples in front of it when anti-aliased.
struct RenderTexture::Targets {
    GlObject framebuffer;
    GlObject depth;
    GlObject samplingFramebuffer;
    GlObject samplingColor;
    GlObject samplingDepth;
};

RenderTexture::RenderTexture(const RenderTextureDescriptor& textureDescriptor)
    : descriptor(Normalized(textureDescriptor)), targets(std::make_unique<Targets>()) {
    Allocate(descriptor.width, descriptor.height, descriptor.format, false);
}

// Defined here because `Targets` must be a complete type where the `unique_ptr` deletes it.
RenderTexture::~RenderTexture() = default;

AssetRef<RenderTexture> RenderTexture::Create(const RenderTextureDescriptor& descriptor) {
    return MakeAsset<RenderTexture>(descriptor);
}

AssetRef<RenderTexture> RenderTexture::GetTemporary(int width, int height, bool depth, int antiAliasing,
                                                    TextureFormat format) {
    return GetTemporary({width, height, format, depth, antiAliasing});
}

AssetRef<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    // A texture destroyed while it waited leaves a null reference, which the search below would
    // otherwise dereference.
    std::erase_if(pool.free, [](const Pooled& pooled) { return !pooled.texture; });
    const auto match = std::find_if(pool.free.begin(), pool.free.end(), [&](const Pooled& pooled) {
        return pooled.texture->descriptor == Normalized(descriptor);
    });
    AssetRef<RenderTexture> texture;
    if (match != pool.free.end()) {
        // Copied out before the erase, which ends the entry that `match` points to.
        texture = match->texture;
        pool.free.erase(match);
    } else {
        texture = Create(descriptor);
        texture->name = "Temporary";
    }
    pool.taken.emplace_back(texture.Get());
    return texture;
}

// Only a texture listed in `taken` gets back into the pool. A second release finds no entry and
// does nothing; otherwise the same texture could be lent to two takers at once.
void RenderTexture::ReleaseTemporary(AssetRef<RenderTexture> texture) {
    const auto taken = std::find(pool.taken.begin(), pool.taken.end(), texture.Get());
    if (!texture || taken == pool.taken.end())
        return;
    pool.taken.erase(taken);
    pool.free.push_back({std::move(texture), Time::Frame()});
}

void RenderTexture::TrimPool() {
    std::erase_if(pool.free, [](const Pooled& pooled) {
        // A texture released in frame 100 is still kept in frame 115 and is freed in frame 116.
        const bool stale = Time::Frame() - pooled.releasedFrame > poolFrames;
        if (stale && pooled.texture)
            pooled.texture->Destroy();
        return stale || !pooled.texture;
    });
    // Forgets the textures that their takers dropped without giving them back, so that the list
    // does not grow.
    std::erase_if(pool.taken, [](const Ref<RenderTexture>& texture) { return !texture; });
}

int RenderTexture::PooledCount() {
    return static_cast<int>(pool.free.size());
}

AssetRef<RenderTexture> RenderTexture::Active() {
    return active;
}

void RenderTexture::SetActive(AssetRef<RenderTexture> target) {
    active = std::move(target);
}

uint32_t RenderTexture::DeviceTexture() {
    // Without a context no device object can be made, and 0 is GL's name for no texture.
    if (gl::CurrentContext() == 0)
        return 0;
    // The targets must exist before `Resolve` can copy between them, and the copy must be done
    // before the caller samples the texture.
    CreateTargets();
    Resolve();
    ApplySampling();
    return device->texture.Id();
}

void RenderTexture::BindForDrawing() {
    CreateTargets();
    const bool sampled = descriptor.antiAliasing > 1;
    glBindFramebuffer(GL_FRAMEBUFFER, (sampled ? targets->samplingFramebuffer : targets->framebuffer).Id());
    glViewport(0, 0, Width(), Height());
    // Marked when bound, before anything is drawn. A resolve clears the mark, so drawing more
    // after one takes another bind for the new pixels to be copied.
    unresolved = sampled;
}

void RenderTexture::BindForReading() {
    CreateTargets();
    // Must come before the bind below, since `Resolve` leaves the multisampled framebuffer bound
    // for reading.
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets->framebuffer.Id());
}

// Does nothing while the framebuffer exists, so each use can call it. After `OnRelease` has
// emptied the targets, the next use builds them again.
void RenderTexture::CreateTargets() {
    if (targets->framebuffer)
        return;
    // It may be made when first sampled, in the middle of a camera's draws, which must go on into their own target.
    GLint drawing = 0;
    GLint reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    CreateFramebuffers();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

void RenderTexture::CreateFramebuffers() {
    device->texture = gl::MakeTexture();
    // The new texture object starts with GL's default sampling, so the flag is cleared before
    // `ApplySampling` runs.
    device->samplingSet = false;
    glBindTexture(GL_TEXTURE_2D, device->texture.Id());
    // The null pointer reserves storage without an upload; the pixels are undefined until
    // something is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl::InternalFormat(Format())), Width(), Height(), 0,
                 gl::PixelFormat(Format()), GL_UNSIGNED_BYTE, nullptr);
    ApplySampling();
    const Vec2i size{Width(), Height()};
    targets->framebuffer = gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, targets->framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, device->texture.Id(), 0);
    // With several samples the depth test happens in the other framebuffer, and this one only
    // receives resolved colour, so it needs no depth of its own.
    if (descriptor.depth && descriptor.antiAliasing == 1) {
        targets->depth = MakeStorage(GL_DEPTH_COMPONENT24, 1, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targets->depth.Id());
    }
    Check(name);
    if (descriptor.antiAliasing == 1)
        return;
    // Colour and depth must have the same number of samples, or the framebuffer would be
    // incomplete.
    targets->samplingFramebuffer = gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, targets->samplingFramebuffer.Id());
    targets->samplingColor = MakeStorage(gl::InternalFormat(Format()), descriptor.antiAliasing, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targets->samplingColor.Id());
    if (descriptor.depth) {
        targets->samplingDepth = MakeStorage(GL_DEPTH_COMPONENT24, descriptor.antiAliasing, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targets->samplingDepth.Id());
    }
    Check(name);
}

void RenderTexture::Resolve() {
    if (!unresolved)
        return;
    unresolved = false;
    // It may be sampled in the middle of a camera's draws, whose framebuffer and scissor must stay as they were.
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    // A blit is clipped by the scissor, which would leave part of the texture unresolved.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets->samplingFramebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets->framebuffer.Id());
    // GL resolves samples only between rectangles of the same size and place. Depth is not copied.
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    if (scissored == GL_TRUE)
        glEnable(GL_SCISSOR_TEST);
}

// The descriptor stays, so the targets can be made anew from it.
void RenderTexture::OnRelease() {
    Texture::OnRelease();
    *targets = {};
}

} // namespace velmora
