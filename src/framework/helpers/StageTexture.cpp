/*
 * Makes a square texture and gives it to both the camera and the caller, so both refer to the same
 * one.
 */
#include "framework/helpers/StageTexture.h"

#include "engine/render/Camera.h"

namespace velmora {

AssetRef<RenderTexture> CreateStageTexture(Camera& camera, int pixels) {
    AssetRef<RenderTexture> texture = RenderTexture::Create(
        {.width = pixels, .height = pixels, .format = TextureFormat::Rgba8, .depth = true, .antiAliasing = 4});
    camera.targetTexture = texture;
    return texture;
}

} // namespace velmora
