#pragma once

#include "engine/render/Camera.h"

namespace velmora {

/// Takes the result screen's photo: one render of a camera at the aspect asked for, made opaque. The camera is left
/// exactly as it was; each photo is a new texture that its caller owns.
class SnapShot {
public:
    struct Framing {
        Vec2i size;
        float fieldOfView = 0.f;
    };

    /// A negative mask keeps the camera's own, a negative aspect its own size.
    static AssetRef<Texture> TakeSnapshot(Camera& camera, int cullMask, float snapshotAspect);
    /// A narrower photo keeps the width and shows more above and below; a wider one keeps the height.
    static Framing FrameFor(Vec2i pixels, float fieldOfView, float snapshotAspect);

    [[clang::no_destroy]] static inline AssetRef<Texture> s_lastCSTexture;
};

} // namespace velmora
