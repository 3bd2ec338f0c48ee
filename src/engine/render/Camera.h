#pragma once

#include "engine/core/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace velmora {

enum class ClearFlags { SolidColor, Depth, Nothing };

/// Looks along its object's +Z, with +X to the right and +Y up, and draws the renderers on its layers into its target
/// texture, or else the game's screen. Cameras draw in order of `depth`, lowest first. Viewport points run from
/// (0, 0) at the bottom left to (1, 1); screen points are pixels of the target, origin bottom left; the third
/// coordinate of either is the distance in front of the camera.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first running camera tagged "MainCamera", or null.
    static Camera* Main();
    /// The running cameras, by depth, then in scene order.
    static std::vector<Camera*> AllCameras();

    /// Draws now, into its target, as in a frame.
    void Render();

    /// The size of the target's area that it draws, in pixels.
    Vec2i PixelSize() const;
    float Aspect() const;
    /// The vertical field of view that it draws with now, in degrees: `fieldOfView`, widened on a screen narrower
    /// than `keepWidthBelowAspect`.
    float VerticalFieldOfView() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    /// From the camera's near plane through the point, for ray casts.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    bool orthographic = false;
    float fieldOfView = 60.f; ///< Vertical, in degrees.
    /// Width over height. A narrower picture sees as wide as one of this shape would, and more above and below, so
    /// that what is framed for that shape stays whole; 0 keeps the vertical field of view.
    float keepWidthBelowAspect = 0.f;
    float orthographicSize = 5.f; ///< Half the height that it sees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    LayerMask cullingMask;
    float depth = 0.f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.f};
    /// The part of the target that it draws, from (0, 0) to (1, 1).
    Box2 rect{{0.f, 0.f}, {1.f, 1.f}};
    AssetRef<RenderTexture> targetTexture;

private:
    Vec2i TargetSize() const;
    Vec2 RectOffset() const;
};

} // namespace velmora
