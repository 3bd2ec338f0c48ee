#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

#include <memory>

namespace velmora {

/// What one frame cost, for reports and benchmarks.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The drawing side of the one GL ES 3 context: the game's screen as a target of our own, and what all draws share.
/// The window makes it once its context is current and destroys it before the context goes; without a window there is
/// none, and meshes and textures keep only their CPU side.
class GraphicsDevice {
public:
    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// Null without a window.
    static GraphicsDevice* Current();

    /// Where cameras without a target texture draw: the game's screen at its current size, with depth, anti-aliased as
    /// the quality level says.
    RenderTexture& ScreenTarget();
    /// Covers the target from (−1, −1) to (1, 1), with texture coordinates from (0, 0) to (1, 1).
    const Mesh& Quad() const { return *quad; }
    Texture& White() { return *white; }
    /// Copies the screen into the window's framebuffer of this size, letterboxed.
    void Present(Vec2i drawableSize);

    /// Holds the instances' matrices of one draw at a time.
    uint32_t InstanceBuffer() const;

    FrameStats frame;
    FrameStats lastFrame;

private:
    struct Buffers;

    std::unique_ptr<Buffers> buffers;
    AssetRef<RenderTexture> screenTarget;
    AssetRef<Mesh> quad;
    AssetRef<Texture> white;
};

} // namespace velmora
