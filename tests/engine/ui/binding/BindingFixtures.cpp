/*
 * Registers both test components, so that scene JSON can name them.
 */
#include "BindingFixtures.h"

namespace velmora {

VELMORA_COMPONENT(ShopModel);
VELMORA_COMPONENT(ProbeBinder);

} // namespace velmora
