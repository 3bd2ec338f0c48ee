#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace velmora {

/// A full-screen plane that reports drags as their start and current screen positions, and clicks with the world
/// point that they hit. It lives on its plane.
class EventPlane : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public PointerClickHandler {
public:
    /// `startPos` and `currentPos` in screen pixels.
    using DragEvent = Event<Vec2, Vec2>;
    /// `clickPos` in screen pixels, `worldPos` where the pointer's ray hit.
    using ClickEvent = Event<Vec2, Vec3>;

    void OnBeginDrag(PointerEventData& pointer) override { startPosition = pointer.position; }
    void OnDrag(PointerEventData& pointer) override { dragEvent.Raise(startPosition, pointer.position); }
    void OnEndDrag(PointerEventData& pointer) override { dragEndEvent.Raise(startPosition, pointer.position); }
    void OnPointerClick(PointerEventData& pointer) override {
        clickEvent.Raise(pointer.position, pointer.currentRaycast.worldPosition);
    }

    DragEvent dragEvent, dragEndEvent;
    ClickEvent clickEvent;
    /// Where the current drag began; (1, 1) before any.
    Vec2 startPosition{1.f, 1.f};
};

} // namespace velmora
