#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"

#include <chrono>

namespace velmora {
class Camera;
} // namespace velmora

/// Drawing outside the cameras' frame: blits, clears, immediate meshes and read-back. A null target is the active
/// render texture (`RenderTexture::Active`), and with none the game's screen. Without a device they do nothing and
/// read back nothing.
namespace velmora::Graphics {

bool HasDevice();

/// Draws every running camera, by depth. Called by the engine once a frame.
void RenderFrame();
/// Draws one camera into its target now.
void RenderCamera(Camera& camera);

/// Covers the target with the material's pass (every pass for -1), its "_MainTex" set to the source unless that is
/// null; with no material, copies the source. Texture coordinates of source and target run alike, from the bottom left.
void Blit(const AssetRef<Texture>& source, const AssetRef<RenderTexture>& target,
          const AssetRef<Material>& material = nullptr, int pass = -1);
void Clear(const AssetRef<RenderTexture>& target, Color color, bool depth = true);
/// Draws the mesh's submeshes at once, through the camera's eyes, or with the matrix going straight to clip space.
void DrawMeshNow(const Mesh& mesh, const Mat4& matrix, const Material& material, int pass = 0,
                 const AssetRef<RenderTexture>& target = nullptr, const Camera* camera = nullptr);
/// Rows from the bottom up. The region is clipped to the target.
Image ReadPixels(const AssetRef<RenderTexture>& source, Box2i region);
Image ReadPixels(RenderTexture& source, Box2i region);
/// All of the game's screen as it was last drawn.
Image Screenshot();

/// The counts of the last frame drawn.
FrameStats LastFrame();

/// The time spent in the calls above since the last time this was asked, nested calls counted once; so that a frame
/// can tell its device's work, such as an update's paint passes and read-back, from its logic.
std::chrono::steady_clock::duration TakeWorkTime();

} // namespace velmora::Graphics
