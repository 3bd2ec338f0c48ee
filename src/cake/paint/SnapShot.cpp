/*
 * Renders a camera once into a temporary target and returns the picture as a texture. FrameFor
 * settles size and field of view first, then the camera's settings are swapped for the render and
 * put back before the pixels are read.
 */
#include "cake/paint/SnapShot.h"

#include "cake/paint/PaintCommon.h"
#include "engine/render/Graphics.h"

namespace velmora {

// From 1000 by 2000 pixels, an aspect of 0.75 gives 1500 by 2000 with the same field of view. An
// aspect of 0.25 gives 1000 by 4000.
SnapShot::Framing SnapShot::FrameFor(Vec2i pixels, float fieldOfView, float snapshotAspect) {
    const float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
    if (snapshotAspect < 0.f || snapshotAspect == aspect)
        return {pixels, fieldOfView};
    if (snapshotAspect > aspect)
        return {{FloorToInt(static_cast<float>(pixels.y) * snapshotAspect), pixels.y}, fieldOfView};
    const int height = FloorToInt(static_cast<float>(pixels.x) / snapshotAspect);
    const float taller = static_cast<float>(height) / static_cast<float>(pixels.y);
    // The height grows with the tangent of half the angle, not with the angle: doubling the height
    // turns 60 degrees into about 98, not 120.
    return {{pixels.x, height}, Degrees(2.f * std::atan(std::tan(Radians(fieldOfView) / 2.f) * taller))};
}

AssetRef<Texture> SnapShot::TakeSnapshot(Camera& camera, int cullMask, float snapshotAspect) {
    [[clang::no_destroy]] static AssetRef<Material> removeAlphaMaterial;
    if (!removeAlphaMaterial)
        removeAlphaMaterial = Material::Create("Hidden/RemoveAlpha");
    const Framing framing = FrameFor(camera.PixelSize(), camera.fieldOfView, snapshotAspect);
    const AssetRef<RenderTexture> target = RenderTexture::GetTemporary(framing.size.x, framing.size.y, true);

    // Render works with the camera's own fields, so they are saved here and restored right after
    // it.
    const AssetRef<RenderTexture> ownTarget = camera.targetTexture;
    const LayerMask ownMask = camera.cullingMask;
    const float ownFieldOfView = camera.fieldOfView;
    if (cullMask >= 0)
        camera.cullingMask.bits = static_cast<uint32_t>(cullMask);
    camera.fieldOfView = framing.fieldOfView;
    camera.targetTexture = target;
    camera.Render();
    camera.targetTexture = ownTarget;
    camera.cullingMask = ownMask;
    camera.fieldOfView = ownFieldOfView;

    {
        const ActiveTargetScope keep(target);
        Graphics::Blit(nullptr, target, removeAlphaMaterial);
    }
    // Has to follow the alpha pass and precede the release, after which the pool may reuse the
    // target.
    AssetRef<Texture> photo = PaintCommon::GenerateTexture2D(target);
    RenderTexture::ReleaseTemporary(target);
    s_lastCSTexture = photo;
    return photo;
}

} // namespace velmora
