/*
 * Makes the component known to the engine; its forwarding is inline.
 */
#include "framework/input/InputGetter.h"

namespace velmora {

VELMORA_COMPONENT(InputGetter);

} // namespace velmora
