/*
 * Registers the component; its handlers, inline in the header, raise the events.
 */
#include "room/guests/PluggableTrigger.h"

namespace velmora {

VELMORA_COMPONENT(PluggableTrigger);

} // namespace velmora
