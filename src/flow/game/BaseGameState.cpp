/*
 * Supplies the default entry and leave routines for states without their own.
 */
#include "flow/game/BaseGameState.h"

namespace velmora {

Routine BaseGameState::EnterState() {
    co_await NextFrame();
}

Routine BaseGameState::LeaveState() {
    co_await NextFrame();
}

} // namespace velmora
