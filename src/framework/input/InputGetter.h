#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace velmora {

/// The pointer channel of one interface element: it republishes the element's presses and drags as five events, so
/// that game logic can listen without knowing the element. The decorating tools subscribe to the in-game menu's
/// full-screen one while dragging is allowed. It lives on its element.
class InputGetter : public Component,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler,
                    public PointerDownHandler,
                    public PointerUpHandler {
public:
    /// The element's object and the pointer as delivered. Removing takes the latest equal handler: the same receiver
    /// and method, however the handle was made.
    using PointerEvent = Event<SceneObject&, PointerEventData&>;

    void OnBeginDrag(PointerEventData& pointer) override { BeginDrag.Raise(Object(), pointer); }
    void OnDrag(PointerEventData& pointer) override { Dragging.Raise(Object(), pointer); }
    void OnEndDrag(PointerEventData& pointer) override { EndDrag.Raise(Object(), pointer); }
    void OnPointerDown(PointerEventData& pointer) override { PointDown.Raise(Object(), pointer); }
    void OnPointerUp(PointerEventData& pointer) override { PointUp.Raise(Object(), pointer); }

    PointerEvent BeginDrag, Dragging, EndDrag, PointDown, PointUp;
};

} // namespace velmora
