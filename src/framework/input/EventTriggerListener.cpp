/*
 * Gives an object one listener on demand and passes its clicks to two events, the one with pointer
 * data first.
 */
#include "framework/input/EventTriggerListener.h"

namespace velmora {

EventTriggerListener& EventTriggerListener::Get(SceneObject& go) {
    if (EventTriggerListener* existing = go.Get<EventTriggerListener>())
        return *existing;
    EventTriggerListener& listener = go.Add<EventTriggerListener>();
    listener.OnClickEvent = std::make_unique<Event<>>();
    return listener;
}

void EventTriggerListener::OnPointerClick(PointerEventData& pointer) {
    OnClick.Raise(Object(), pointer);
    // Null on a listener that was added without `Get`.
    if (OnClickEvent)
        OnClickEvent->Raise();
}

VELMORA_COMPONENT(EventTriggerListener);

} // namespace velmora
