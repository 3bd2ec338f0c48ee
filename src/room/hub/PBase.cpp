/*
 * A controller that overrides SuperDestroy must call this one to silence the effects.
 */
#include "room/hub/PBase.h"

#include "framework/sound/QVSound2D.h"

namespace velmora {

void PBase::SuperDestroy() {
    QVSound2D::StopAllEffect();
}

VELMORA_COMPONENT(PBase);

} // namespace velmora
