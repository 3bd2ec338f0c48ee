/*
 * Connects the pointer events of an element to a channel found through data binding. At start each
 * binder binds its `path` to the property `Target`; the setter published under that name stores
 * the channel, and the pointer handlers then forward to whatever is stored. Both binders share the
 * publishing helper and differ in the events they handle.
 */
#include "framework/input/InputGetterBinder.h"

#include "engine/core/Fields.h"

namespace velmora {
namespace {

// `Publish` and `Bind` must use the same name, or the channel never reaches `target`.
constexpr const char* targetProperty = "Target";

void PublishTarget(PropertyTable& properties, Ref<BindingInputGetter>& target) {
    // The setter refers to the binder's own field, so it is valid only while that binder exists.
    properties.Write(targetProperty, [&target](BindingInputGetter* channel) { target = channel; });
}

} // namespace

void InputGetterBinder::Describe(Fields& fields) {
    fields("path", path);
}

void InputGetterBinder::Publish(PropertyTable& properties) {
    PublishTarget(properties, target);
}

void InputGetterBinder::OnStart() {
    Bind(path, targetProperty);
}

void InputGetterBinder::OnBeginDrag(PointerEventData& pointer) {
    // The channel can be replaced or become null between two events, so each handler checks it
    // afresh.
    if (target)
        target->OnBeginDrag(Object(), pointer);
}

void InputGetterBinder::OnDrag(PointerEventData& pointer) {
    if (target)
        target->OnDrag(Object(), pointer);
}

void InputGetterBinder::OnEndDrag(PointerEventData& pointer) {
    if (target)
        target->OnEndDrag(Object(), pointer);
}

void InputGetterBinder::OnPointerDown(PointerEventData& pointer) {
    if (target)
        target->OnPointerDown(Object(), pointer);
}

void InputGetterBinder::OnPointerUp(PointerEventData& pointer) {
    if (target)
        target->OnPointerUp(Object(), pointer);
}

void PointPressGetterBinder::Describe(Fields& fields) {
    fields("path", path);
}

void PointPressGetterBinder::Publish(PropertyTable& properties) {
    PublishTarget(properties, target);
}

void PointPressGetterBinder::OnStart() {
    Bind(path, targetProperty);
}

void PointPressGetterBinder::OnPointerDown(PointerEventData& pointer) {
    if (target)
        target->OnPointerDown(Object(), pointer);
}

void PointPressGetterBinder::OnPointerUp(PointerEventData& pointer) {
    if (target)
        target->OnPointerUp(Object(), pointer);
}

VELMORA_COMPONENT(InputGetterBinder);
VELMORA_COMPONENT(PointPressGetterBinder);

} // namespace velmora
