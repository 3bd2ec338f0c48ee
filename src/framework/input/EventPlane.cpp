/*
 * Makes the component known to the engine; its handlers are inline.
 */
#include "framework/input/EventPlane.h"

namespace velmora {

VELMORA_COMPONENT(EventPlane);

} // namespace velmora
