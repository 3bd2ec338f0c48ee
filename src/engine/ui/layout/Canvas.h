#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/CanvasMesh.h"
#include "engine/ui/layout/RectTransform.h"

#include <optional>

namespace velmora {

class Graphic;

/// The root of a tree of interface elements, or a canvas nested in one that draws at a sorting order of its own.
/// A root canvas covers the screen: it is authored `referenceWidth` units wide and scaled to the screen's width, so a
/// layout keeps its proportions at any window size. An overlay canvas draws over everything in screen pixels; a camera
/// canvas stands `planeDistance` in front of its camera and sorts among the scene's transparent draws, so that meshes
/// and particles with other sorting orders come between its nested canvases. It lives on its element, and gathers its
/// graphics again each frame.
class Canvas : public Renderer, public Raycaster {
public:
    enum class RenderMode { Overlay, Camera };

    /// One graphic in drawing order, with the clipping and the opacity of the masks and groups above it.
    struct Entry {
        Ref<Graphic> graphic;
        /// In the space of the canvas that draws it.
        std::optional<Box2> clip;
        float alpha = 1.f;
        int depth = 0;
    };

    void Describe(Fields& fields) override;

    /// Places every root canvas on the screen, lays out their trees and gathers their graphics, as each frame does
    /// before drawing. For code that measures the interface within a frame.
    static void UpdateAll();

    /// Not inside another canvas.
    bool IsRoot() const { return RootAbove() == nullptr; }
    /// Draws its own graphics and those of the nested canvases that do not sort on their own.
    bool DrawsItself() const { return IsRoot() || overrideSorting; }
    /// The canvas that draws this one's graphics.
    const Canvas& Drawer() const;
    int SortingOrder() const;
    void SetSortingOrder(int order);
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    RenderMode Mode() const;

    /// Places a root canvas on the screen; gathers the graphics of one that draws itself.
    void Refresh();
    void Collect(RenderList& list, const Camera& camera) override;
    /// The camera that draws it and maps the screen onto it: the overlay camera, or its own, or the main one.
    Camera* ViewingCamera() const;
    /// The draws of the latest frame.
    const CanvasMesh& Batches() const { return batches; }
    /// The graphics it draws, as the latest `Refresh` found them.
    const std::vector<Entry>& Entries() const { return entries; }

    /// The ray from the viewer through a point of the screen.
    Ray ScreenRay(Vec2 screenPoint) const;
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) const override;

    RenderMode renderMode = RenderMode::Overlay;
    /// For a camera canvas: how far in front of its camera it stands.
    float planeDistance = 100.f;
    float referenceWidth = 1080.f;
    /// A root canvas that would be shorter than this, on a wide screen, is scaled to this height instead, so that a
    /// tall layout stays whole; 0 always scales to the width.
    float minimumHeight = 0.f;
    bool overrideSorting = false;
    /// For a camera canvas; the main camera when none is set.
    Ref<Camera> worldCamera;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Canvas* RootAbove() const;
    const Canvas& Root() const;
    void PlaceOnScreen();
    void PlaceBeforeCamera(const Camera& camera);
    void Gather(SceneObject& object, std::optional<Box2> clip, int& depth);
    Box2 BoxInCanvas(const RectTransform& rect) const;

    std::vector<Entry> entries;
    CanvasMesh batches;
};

/// The point of the rectangle's plane under a screen point, in the rectangle's space; false when the plane is seen edge
/// on. The rectangle's canvas decides how the screen maps to the interface.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
/// The same point in the world.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec3& worldPoint);
/// Where a point of the world shows on the screen, through the canvas that holds the rectangle.
Vec2 WorldToScreenPoint(const RectTransform& rect, Vec3 worldPoint);

} // namespace velmora
