#include "screens/result/AccountState.h"

#include "flow/game/CameraController.h"

namespace velmora {

void AccountState::Describe(Fields& fields) {
    fields("viewPos", viewPos);
}

Routine AccountState::EnterState() {
    if (viewPos)
        CameraController::MoveCamera(*viewPos, viewTime);
    co_await NextFrame();
}

VELMORA_COMPONENT(AccountState);

} // namespace velmora
