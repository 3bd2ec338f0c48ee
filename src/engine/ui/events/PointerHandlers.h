#pragma once

#include "engine/ui/events/PointerEventData.h"

// What a component implements to hear of pointers. Each event goes to the first object, from the one under the pointer
// upward, that has a running component with the handler, and to every such component on it. Press and drag search
// separately, so an item that takes presses can lie in a list that takes drags.
namespace velmora {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& pointer) = 0;
};

/// Goes to the object that took the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& pointer) = 0;
};

/// A press and a release on the same object, with no drag between them.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& pointer) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& pointer) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& pointer) = 0;
};

/// At the press, on the object that would take a drag.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& pointer) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& pointer) = 0;
};

/// Once in each frame in which a dragging pointer moved. The object that takes drags is found by this handler alone.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& pointer) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& pointer) = 0;
};

/// The mouse wheel over the object.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& pointer) = 0;
};

/// The object that keys go to, such as a text field, chosen by a press on it and left by a press elsewhere.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace velmora
