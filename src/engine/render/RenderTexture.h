#pragma once

#include "engine/render/Texture.h"

namespace velmora {

struct RenderTextureDescriptor {
    bool operator==(const RenderTextureDescriptor&) const = default;

    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    bool depth = false;   ///< 24 bits when asked for.
    int antiAliasing = 1; ///< Samples per pixel: 1, 2 or 4.
};

/// A texture that cameras, blits and immediate draws render into. Its pixels live on the device only. Temporary ones
/// come from a pool, for work within a frame: whoever takes one gives it back with `ReleaseTemporary`, and those that
/// stay unused for a while are freed.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    ~RenderTexture() override;

    static AssetRef<RenderTexture> Create(const RenderTextureDescriptor& descriptor);
    static AssetRef<RenderTexture> GetTemporary(int width, int height, bool depth = false, int antiAliasing = 1,
                                                TextureFormat format = TextureFormat::Rgba8);
    static AssetRef<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
    /// Null is ignored, and so is a texture that is not out of the pool.
    static void ReleaseTemporary(AssetRef<RenderTexture> texture);
    /// Frees the pooled textures that nobody has taken for a few frames. Called by the engine once a frame, drawn or
    /// not.
    static void TrimPool();
    static int PooledCount();

    /// Where drawing goes when no target is named: null stands for the game's screen.
    static AssetRef<RenderTexture> Active();
    static void SetActive(AssetRef<RenderTexture> target);

    const RenderTextureDescriptor& Descriptor() const { return descriptor; }
    bool HasDepth() const { return descriptor.depth; }
    int AntiAliasing() const { return descriptor.antiAliasing; }

    /// Resolves what was drawn with several samples, first.
    uint32_t DeviceTexture() override;
    /// Makes it the framebuffer that the device draws into, over its whole area. For the drawing code.
    void BindForDrawing();
    /// Makes it the framebuffer that read-back reads from, resolved. For the drawing code.
    void BindForReading();

protected:
    void OnRelease() override;

private:
    struct Targets;

    void CreateTargets();
    void CreateFramebuffers();
    void Resolve();

    RenderTextureDescriptor descriptor;
    std::unique_ptr<Targets> targets;
    bool unresolved = false;
};

} // namespace velmora
