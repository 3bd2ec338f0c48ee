/*
 * Holds the component declaration of a graphic whose empty mesh never starts a run.
 */
#include "engine/ui/graphics/EmptyGraphic.h"

namespace velmora {

VELMORA_COMPONENT(EmptyGraphic);

} // namespace velmora
