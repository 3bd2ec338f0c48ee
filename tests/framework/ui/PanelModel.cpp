/*
 * Registers the model as a component, so tests can spawn it by name.
 */
#include "framework/ui/PanelModel.h"

namespace velmora {

VELMORA_COMPONENT(PanelModel);

} // namespace velmora
