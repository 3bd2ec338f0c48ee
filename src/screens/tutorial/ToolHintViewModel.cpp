/*
 * Offers the tool's charge and working point to the binding, with `ToolUsing` worked out from the
 * charge.
 */
#include "screens/tutorial/ToolHintViewModel.h"

#include "engine/ui/binding/PropertyTable.h"

namespace velmora {

void ToolHintViewModel::Publish(PropertyTable& properties) {
    properties.Read("ToolAvailable", [this] { return toolAvailable; });
    properties.Read("ToolUsing", [this] { return toolAvailable > 0.f; });
    properties.Read("ToolTriggerPos", [this] { return toolTriggerPos; });
}

void ToolHintViewModel::SetToolAvailable(float available) {
    Set(toolAvailable, available, "ToolAvailable");
    // `ToolUsing` has no field that `Set` could announce, so it is announced by hand.
    Announce("ToolUsing");
}

VELMORA_COMPONENT(ToolHintViewModel);

} // namespace velmora
