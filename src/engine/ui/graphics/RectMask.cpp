/*
 * Holds the component declaration of a mask that has no data or methods of its own.
 */
#include "engine/ui/graphics/RectMask.h"

namespace velmora {

VELMORA_COMPONENT(RectMask);

} // namespace velmora
