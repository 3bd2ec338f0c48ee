/*
 * Places interface canvases on the screen, gathers what they draw and maps screen points onto
 * them. In each late update a root canvas sizes itself, runs the layout pass and then fills the
 * entries of every running canvas below it that draws itself. Raycasts read those entries, so they
 * see the tree as the latest refresh found it. Placement, screen rays and the conversion back to
 * screen points share one convention: without a viewing camera, world units are screen pixels.
 */
#include "engine/ui/layout/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/OverlayCamera.h"

#include <algorithm>

namespace velmora {
namespace {

/// Overlay rays start this far in front of the screen, so that elements moved towards the viewer still take them.
constexpr float overlayRayStart = 10000.f;

// No first box means no limit yet. Boxes that don't overlap give an empty box instead of an
// inverted one: 0..10 with 20..30 on one axis gives 20..20.
std::optional<Box2> Intersect(const std::optional<Box2>& a, const Box2& b) {
    if (!a)
        return b;
    const Vec2 min = glm::max(a->min, b.min);
    return Box2{min, glm::max(min, glm::min(a->max, b.max))};
}

/// Where the ray meets the plane of the object's rectangle.
std::optional<Vec3> OnPlane(const Ray& ray, const SceneObject& object) {
    const Vec3 normal = object.Forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero.
    if (std::abs(facing) < 1e-6f)
        return std::nullopt;
    const float distance = glm::dot(object.Position() - ray.origin, normal) / facing;
    // The plane lies behind the start of the ray.
    if (distance < 0.f)
        return std::nullopt;
    return ray.At(distance);
}

} // namespace

VELMORA_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("renderMode", renderMode);
    fields("worldCamera", worldCamera);
    fields("overrideSorting", overrideSorting);
    fields("planeDistance", planeDistance);
    fields("referenceWidth", referenceWidth);
    fields("minimumHeight", minimumHeight);
}

// Nested canvases are passed over because the refresh of their root gathers them too.
void Canvas::UpdateAll() {
    for (Canvas* canvas : World::Stage().GetAllInChildren<Canvas>())
        if (canvas->IsRunning() && canvas->IsRoot())
            canvas->Refresh();
}

const Canvas& Canvas::Drawer() const {
    const Canvas* canvas = this;
    // The climb ends safely at a root, which draws itself; a canvas that doesn't draw itself has
    // another above it, so the pointer is not null here.
    while (!canvas->DrawsItself())
        canvas = canvas->RootAbove();
    return *canvas;
}

int Canvas::SortingOrder() const {
    const Canvas& drawer = Drawer();
    return drawer.sortingOrder;
}

// Sets this canvas's own order, which SortingOrder reports only while the canvas draws itself.
void Canvas::SetSortingOrder(int order) {
    sortingOrder = order;
}

// The smaller scale wins, so the canvas is at least as wide and as tall as authored. With a width
// of 1080 and a minimum height of 1920, a 1920x1080 screen gives min(1.78, 0.5625) = 0.5625, a
// canvas about 3413 by 1920 units. Without a minimum height both scales are equal.
float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    const float byWidth = root.referenceWidth > 0.f ? static_cast<float>(Screen::Width()) / root.referenceWidth : 1.f;
    const float byHeight =
        root.minimumHeight > 0.f ? static_cast<float>(Screen::Height()) / root.minimumHeight : byWidth;
    return std::min(byWidth, byHeight);
}

Canvas::RenderMode Canvas::Mode() const {
    return Root().renderMode;
}

Camera* Canvas::ViewingCamera() const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::Overlay)
        return &OverlayCamera();
    return root.worldCamera ? root.worldCamera.Get() : Camera::Main();
}

void Canvas::Collect(RenderList& list, const Camera& camera) {
    if (!DrawsItself() || &camera != ViewingCamera())
        return;
    batches.Build(*this);
    batches.Collect(list, Object().WorldMatrix(), SortingOrder());
}

void Canvas::Refresh() {
    if (IsRoot())
        PlaceOnScreen();
    // Layout needs the size that placement has just set, and gathering needs the final rectangles
    // for its mask boxes.
    Layout::Rebuild(RectOf(Object()));
    const bool overlay = renderMode == RenderMode::Overlay;
    // This loop is the only place that fills entries, so the search has to yield this canvas as
    // well as the nested ones.
    for (Canvas* nested : Object().GetAllInChildren<Canvas>())
        if (nested->IsRunning() && nested->DrawsItself()) {
            // Only the overlay camera draws an overlay, nested canvases included.
            if (overlay)
                nested->Object().layer = OverlayLayer();
            nested->entries.clear();
            // Depth starts again for each drawing canvas, so it orders graphics only within one
            // canvas.
            int depth = 0;
            nested->Gather(nested->Object(), std::nullopt, depth);
        }
}

Ray Canvas::ScreenRay(Vec2 screenPoint) const {
    // A camera canvas that has no camera is placed like an overlay, so it takes the same straight
    // ray.
    const Camera* camera = Mode() == RenderMode::Camera ? ViewingCamera() : nullptr;
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, -overlayRayStart}, axisZ};
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) const {
    const Ray ray = ScreenRay(screenPoint);
    for (const Entry& entry : entries) {
        const Graphic* graphic = entry.graphic.Get();
        // Entries date from the latest refresh, so a graphic may have gone or been switched off
        // since then.
        if (!graphic || !graphic->raycastTarget || !graphic->IsRunning() ||
            !CanvasGroup::At(graphic->Object()).blocksRaycasts)
            continue;
        const std::optional<Vec3> point = OnPlane(ray, graphic->Object());
        // The clip box is in this canvas's space, while the graphic tests the point in its own.
        if (!point || (entry.clip && !entry.clip->Contains(Object().PointToLocal(*point))) ||
            !graphic->Hits(graphic->Object().PointToLocal(*point)))
            continue;
        hits.push_back(
            {graphic->Object(), *point, glm::length(*point - ray.origin), true, SortingOrder(), entry.depth});
    }
}

void Canvas::OnEnable() {
    Register();
}

void Canvas::OnLateUpdate() {
    if (IsRoot())
        Refresh();
}

void Canvas::OnDisable() {
    Unregister();
}

Canvas* Canvas::RootAbove() const {
    // Starting from the parent keeps a canvas from finding itself. The result may be nested too,
    // which is why Root keeps climbing.
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    while (const Canvas* above = root->RootAbove())
        root = above;
    return *root;
}

void Canvas::PlaceOnScreen() {
    const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const float scale = ScaleFactor();
    RectTransform& rect = RectOf(Object());
    rect.SetPivot({0.5f, 0.5f});
    // The size in units times the scale gives back the screen: 540x960 pixels at a scale of 0.5
    // make 1080 by 1920 units.
    rect.SetSizeDelta(screen / scale);
    const Camera* camera = ViewingCamera();
    if (renderMode == RenderMode::Camera && camera) {
        PlaceBeforeCamera(*camera);
        return;
    }
    SceneObject& object = Object();
    object.SetRotation({});
    object.SetLocalScale({scale, scale, 1.f});
    // With the pivot in the middle and no rotation, this puts the lower left corner at the world's
    // origin, so world x and y equal screen pixels. ScreenRay and WorldToScreenPoint rely on it.
    object.SetPosition({screen * 0.5f, 0.f});
}

void Canvas::PlaceBeforeCamera(const Camera& camera) {
    const SceneObject& eye = camera.Object();
    // One canvas unit covers as much of the view at the plane's distance as one of its pixels does.
    const float viewHeight = camera.orthographic
                                 ? camera.orthographicSize * 2.f
                                 : 2.f * planeDistance * std::tan(Radians(camera.VerticalFieldOfView()) * 0.5f);
    // At distance 100 and a 60 degree field of view the view is about 115.5 high. On a 960 pixel
    // screen at scale 0.5 a unit is about 0.06, and the canvas's 1920 units fill the view again.
    const float unit = viewHeight / static_cast<float>(Screen::Height()) * ScaleFactor();
    SceneObject& object = Object();
    object.SetRotation(eye.Rotation());
    object.SetLocalScale({unit, unit, unit});
    object.SetPosition(eye.Position() + eye.Forward() * planeDistance);
}

// Walks depth first, a parent before its children, which gives the drawing order. The clip is
// passed by value, so a mask affects only its own branch; the depth is shared, so it counts on
// across the whole walk.
void Canvas::Gather(SceneObject& object, std::optional<Box2> clip, int& depth) {
    if (!object.IsActive())
        return;
    // A nested canvas that draws itself gathers its own branch; going on would list its graphics
    // twice.
    if (&object != &Object())
        if (const Canvas* nested = object.Get<Canvas>(); nested && nested->IsRunning() && nested->DrawsItself())
            return;
    // Taken before the graphic, so a mask also clips the graphic on its own element.
    if (const RectMask* mask = object.Get<RectMask>(); mask && mask->IsRunning())
        clip = Intersect(clip, BoxInCanvas(RectOf(object)));
    if (Graphic* graphic = object.Get<Graphic>(); graphic && graphic->IsRunning())
        entries.push_back({graphic, clip, CanvasGroup::At(object).alpha, depth++});
    for (const auto& child : object.Children())
        Gather(*child, clip, depth);
}

Box2 Canvas::BoxInCanvas(const RectTransform& rect) const {
    // The box starts inverted so that the first corner sets both ends. A rotated rectangle yields
    // the upright box around it.
    Box2 box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : rect.WorldCorners()) {
        const Vec2 local = Object().PointToLocal(corner);
        box.min = glm::min(box.min, local);
        box.max = glm::max(box.max, local);
    }
    return box;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec3& worldPoint) {
    const Canvas* canvas = rect.Object().GetInParents<Canvas>();
    const Ray ray = canvas ? canvas->ScreenRay(screenPoint) : Ray{{screenPoint, -overlayRayStart}, axisZ};
    const std::optional<Vec3> point = OnPlane(ray, rect.Object());
    // On failure the caller's point stays as it was.
    if (point)
        worldPoint = *point;
    return point.has_value();
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world))
        return false;
    localPoint = rect.Object().PointToLocal(world);
    return true;
}

Vec2 WorldToScreenPoint(const RectTransform& rect, Vec3 worldPoint) {
    const Canvas* canvas = rect.Object().GetInParents<Canvas>();
    const Camera* camera = canvas && canvas->Mode() == Canvas::RenderMode::Camera ? canvas->ViewingCamera() : nullptr;
    return camera ? Vec2(camera->WorldToScreenPoint(worldPoint)) : Vec2(worldPoint);
}

} // namespace velmora
