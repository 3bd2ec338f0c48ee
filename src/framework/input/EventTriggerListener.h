#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

#include <memory>

namespace velmora {

/// Turns the pointer events of its object into lists of callbacks, so that code can hear an object's clicks and
/// drags without a component of its own. It lives on that object.
class EventTriggerListener : public Component,
                             public PointerClickHandler,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerEnterHandler,
                             public PointerExitHandler,
                             public InitializePotentialDragHandler,
                             public BeginDragHandler,
                             public DragHandler,
                             public EndDragHandler {
public:
    using VoidDelegate1 = Event<SceneObject&, PointerEventData&>;

    /// The object's listener, added if it has none.
    static EventTriggerListener& Get(SceneObject& go);

    VoidDelegate1 OnClick, OnDown, OnEnter, OnExit, OnUp, OnDragging, OnBeginDragging, OnEndDragging,
        OnInitializePotentialDragging;
    /// A second click event, made by `Get` when it adds the listener.
    std::unique_ptr<Event<>> OnClickEvent;

    void OnPointerClick(PointerEventData& pointer) override;
    void OnPointerDown(PointerEventData& pointer) override { OnDown.Raise(Object(), pointer); }
    void OnPointerUp(PointerEventData& pointer) override { OnUp.Raise(Object(), pointer); }
    void OnPointerEnter(PointerEventData& pointer) override { OnEnter.Raise(Object(), pointer); }
    void OnPointerExit(PointerEventData& pointer) override { OnExit.Raise(Object(), pointer); }
    void OnInitializePotentialDrag(PointerEventData& pointer) override {
        OnInitializePotentialDragging.Raise(Object(), pointer);
    }
    void OnBeginDrag(PointerEventData& pointer) override { OnBeginDragging.Raise(Object(), pointer); }
    void OnDrag(PointerEventData& pointer) override { OnDragging.Raise(Object(), pointer); }
    void OnEndDrag(PointerEventData& pointer) override { OnEndDragging.Raise(Object(), pointer); }
};

} // namespace velmora
