#include "engine/ui/layout/OverlayCamera.h"

#include "engine/platform/Screen.h"

namespace velmora {
namespace {

/// How far behind the screen's plane the camera stands; elements may come this close to it.
constexpr float overlayDistance = 1000.f;
/// Later than any camera that the game sets up.
constexpr float overlayDepth = 1e6f;

} // namespace

Layer OverlayLayer() {
    return Layer("Overlay");
}

Camera& OverlayCamera() {
    static Ref<Camera> camera;
    if (!camera) {
        SceneObject& object = SceneObject::Create("Overlay Camera");
        object.KeepAcrossScenes();
        object.layer = OverlayLayer();
        camera = object.Add<Camera>();
        camera->orthographic = true;
        camera->clearFlags = ClearFlags::Depth;
        camera->depth = overlayDepth;
        camera->cullingMask = LayerMask{OverlayLayer().Bit()};
        camera->nearClipPlane = 1.f;
        camera->farClipPlane = overlayDistance * 2.f;
    }
    const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    camera->orthographicSize = screen.y * 0.5f;
    camera->Object().SetLocalPosition({screen * 0.5f, -overlayDistance});
    return *camera;
}

} // namespace velmora
