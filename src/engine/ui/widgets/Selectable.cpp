/*
 * Tints a graphic to match the widget's state. Pointer handlers, enabling, disabling and the
 * update lead to ShowState, which works out the tint afresh from the pressed and hovered flags and
 * IsInteractable; running it every update picks up a canvas group switched above the widget.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/ui/graphics/CanvasGroup.h"

namespace velmora {

void StateColors::Describe(Fields& fields) {
    fields("normal", normal);
    fields("highlighted", highlighted);
    fields("pressed", pressed);
    fields("disabled", disabled);
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("targetGraphic", targetGraphic);
    fields("colors", colors);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::At(Object()).interactable;
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

void Selectable::OnPointerDown(PointerEventData& /*pointer*/) {
    // A press begun while switched off stays unpressed, even if the widget is switched on before
    // release.
    pressed = IsInteractable();
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData& /*pointer*/) {
    pressed = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEventData& /*pointer*/) {
    hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData& /*pointer*/) {
    hovered = false;
    ShowState();
}

void Selectable::OnCreate() {
    if (!targetGraphic)
        targetGraphic = Object().Get<Graphic>();
}

void Selectable::OnDisable() {
    // A widget disabled mid-press would otherwise come back still looking pressed or hovered.
    pressed = hovered = false;
    ShowState();
}

void Selectable::ShowState() {
    if (!targetGraphic)
        return;
    // Tested in order of weight: disabled hides a press, and a press hides hovering.
    const Color tint = !IsInteractable() ? colors.disabled
                       : pressed         ? colors.pressed
                       : hovered         ? colors.highlighted
                                         : colors.normal;
    targetGraphic->SetTint(tint);
}

} // namespace velmora
