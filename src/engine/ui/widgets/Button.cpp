/*
 * Runs the button's handlers and scene calls when clicked; a click and a direct Press share one
 * check that the button is running and interactable.
 */
#include "engine/ui/widgets/Button.h"

namespace velmora {

VELMORA_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", calls);
}

void Button::OnPointerClick(PointerEventData& /*pointer*/) {
    Press();
}

void Button::Press() {
    if (!IsRunning() || !IsInteractable())
        return;
    onClick.Raise();
    RunAll(calls);
}

} // namespace velmora
