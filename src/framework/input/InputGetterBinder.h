#pragma once

#include "engine/ui/binding/Binder.h"
#include "engine/ui/events/PointerHandlers.h"
#include "framework/input/BindingInputGetter.h"

namespace velmora {

/// Feeds an element's presses and drags to the `BindingInputGetter` that a view model publishes at `path`. It takes
/// the drags itself, so a list around it does not scroll. Bound from its start until it is destroyed; while the source
/// holds no channel the pointer is ignored.
class InputGetterBinder : public Binder,
                          public BeginDragHandler,
                          public DragHandler,
                          public EndDragHandler,
                          public PointerDownHandler,
                          public PointerUpHandler {
public:
    void Describe(Fields& fields) override;

    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;

    std::string path;
    /// The bound channel, or null.
    Ref<BindingInputGetter> target;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;
};

/// As `InputGetterBinder`, for presses alone: drags that begin on its element go to the element around it, so an item
/// of a scrolling list can be held while the list still scrolls.
class PointPressGetterBinder : public Binder, public PointerDownHandler, public PointerUpHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;

    std::string path;
    Ref<BindingInputGetter> target;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;
};

} // namespace velmora
