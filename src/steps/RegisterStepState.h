#pragma once

#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"

namespace velmora {

/// Names `State` as the player of the steps of `type`: the flow switches to it and then sets it up with the level,
/// the turntable and the step, so that the set-up has run before the state's entry. Answers true, for a static
/// initialiser in the state's own file.
template <class State>
bool RegisterStepState(StepType type) {
    EnterGameState::RegisterStep(
        type, [](const AssetRef<LevelDefineAsset>& level, const Ref<DishRoot>& dish, int step) -> BaseGameState* {
            State* state = Game::SwitchState<State>();
            if (state)
                state->SetupStep(level, dish, step);
            return state;
        });
    return true;
}

} // namespace velmora
