/*
 * Lists the running cameras and does a camera's geometry: its pixel area, its matrices, and the
 * conversions between world, viewport and screen points. Sizes start from the target texture or
 * the game's screen, are cut down by `rect`, and feed the aspect ratio, which in turn shapes the
 * projection. Screen conversions go through viewport space, so the matrix work sits in the
 * viewport methods. Matrices are computed anew on each call. Drawing itself is handed to
 * `Graphics`.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace velmora {

VELMORA_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields("orthographic", orthographic);
    fields("fieldOfView", fieldOfView);
    fields("keepWidthBelowAspect", keepWidthBelowAspect);
    fields("orthographicSize", orthographicSize);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("cullingMask", cullingMask);
    fields("depth", depth);
    fields("clearFlags", clearFlags);
    fields("backgroundColor", backgroundColor);
    fields("rectMin", rect.min);
    fields("rectMax", rect.max);
    fields("targetTexture", targetTexture);
}

// Searches in drawing order, so among several tagged cameras the one with the lowest `depth` is
// chosen.
Camera* Camera::Main() {
    for (Camera* camera : AllCameras())
        if (camera->Object().tag == "MainCamera")
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = World::Stage().GetAllInChildren<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsRunning(); });
    // Insertion keeps scene order among equal depths; there are only ever a few cameras.
    for (size_t next = 1; next < cameras.size(); ++next)
        for (size_t at = next; at > 0 && cameras[at]->depth < cameras[at - 1]->depth; --at)
            std::swap(cameras[at], cameras[at - 1]);
    return cameras;
}

void Camera::Render() {
    Graphics::RenderCamera(*this);
}

Vec2i Camera::TargetSize() const {
    if (targetTexture)
        return {targetTexture->Width(), targetTexture->Height()};
    return {Screen::Width(), Screen::Height()};
}

Vec2 Camera::RectOffset() const {
    return rect.min * Vec2(TargetSize());
}

// At least one pixel each way, which keeps `Aspect` and `ScreenToViewportPoint` from dividing by
// zero when the target or `rect` is tiny.
Vec2i Camera::PixelSize() const {
    const Vec2 size = rect.Size() * Vec2(TargetSize());
    return {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)};
}

float Camera::Aspect() const {
    const Vec2i size = PixelSize();
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

// Holds the horizontal view fixed by scaling the tangent of the half angle. With 60 degrees, a
// limit of 1 and an aspect of 0.5, tan(30) doubles from 0.577 to 1.155, which gives about 98
// degrees.
float Camera::VerticalFieldOfView() const {
    const float aspect = Aspect();
    if (keepWidthBelowAspect <= 0.f || aspect >= keepWidthBelowAspect)
        return fieldOfView;
    return Degrees(2.f * std::atan(std::tan(Radians(fieldOfView) * 0.5f) * keepWidthBelowAspect / aspect));
}

// Scale is left out on purpose of the pose, so a scaled object does not stretch what its camera
// sees.
Mat4 Camera::ViewMatrix() const {
    const SceneObject& object = Object();
    return glm::inverse(Trs(object.Position(), object.Rotation(), Vec3(1.f)));
}

// Both forms are left-handed with depth from -1 to 1. `Frustum` and `ViewportPointToRay` rely on
// that range, so changing it here means changing them too.
Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic)
        return glm::perspectiveLH_NO(Radians(VerticalFieldOfView()), Aspect(), nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 view = MultiplyPoint(ViewMatrix(), world);
    const Vec4 clip = ProjectionMatrix() * Vec4(view, 1.f);
    // In perspective, w is 0 for a point in the plane of the eye; it is left undivided to avoid
    // infinities. Behind the camera the returned z is negative.
    const Vec2 normalized = clip.w != 0.f ? Vec2(clip) / clip.w : Vec2(clip);
    return {normalized * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Ray ray = ViewportPointToRay(Vec2(viewport));
    const Vec3 forward = Object().Forward();
    // The ray starts on the near plane; the point lies at the given distance along the camera's forward axis.
    const float along = glm::dot(ray.direction, forward);
    // The distance asked for is measured along the forward axis, not along the ray. For z = 10, a
    // ray starting 0.3 ahead and a cosine of 0.8, the ray runs (10 - 0.3) / 0.8 = 12.125.
    const float fromOrigin = glm::dot(ray.origin - Object().Position(), forward);
    return ray.At(along != 0.f ? (viewport.z - fromOrigin) / along : 0.f);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {(Vec2(screen) - RectOffset()) / Vec2(PixelSize()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {Vec2(viewport) * Vec2(PixelSize()) + RectOffset(), viewport.z};
}

// Takes the point back to the world at depth -1 and at depth 1, then joins the two. Dividing each
// by its own w makes this work for perspective and orthographic cameras alike.
Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Mat4 toWorld = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const Vec2 normalized = viewport * 2.f - 1.f;
    const Vec4 nearPoint = toWorld * Vec4(normalized, -1.f, 1.f);
    const Vec4 farPoint = toWorld * Vec4(normalized, 1.f, 1.f);
    const Vec3 origin = Vec3(nearPoint) / nearPoint.w;
    return {origin, Normalized(Vec3(farPoint) / farPoint.w - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(Vec2(ScreenToViewportPoint(Vec3(screen, 0.f))));
}

} // namespace velmora
