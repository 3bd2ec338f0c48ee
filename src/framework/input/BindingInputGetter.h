#pragma once

#include "engine/core/Event.h"
#include "engine/ui/events/PointerEventData.h"

namespace velmora {

/// A pointer channel that a view model or item model publishes as a bound property: the element that binds it, through
/// an `InputGetterBinder` or a `PointPressGetterBinder`, feeds it the element's presses and drags. Its owner adds its
/// handlers and never shares it; it lives as long as that owner.
class BindingInputGetter final : public Tracked {
public:
    using PointerEvent = Event<SceneObject&, PointerEventData&>;

    void OnBeginDrag(SceneObject& target, PointerEventData& eventData) { BeginDrag.Raise(target, eventData); }
    void OnDrag(SceneObject& target, PointerEventData& eventData) { Dragging.Raise(target, eventData); }
    void OnEndDrag(SceneObject& target, PointerEventData& eventData) { EndDrag.Raise(target, eventData); }
    void OnPointerDown(SceneObject& target, PointerEventData& eventData) { PointDown.Raise(target, eventData); }
    void OnPointerUp(SceneObject& target, PointerEventData& eventData) { PointUp.Raise(target, eventData); }

    PointerEvent BeginDrag, Dragging, EndDrag, PointDown, PointUp;
};

} // namespace velmora
