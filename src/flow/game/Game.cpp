#include "flow/game/Game.h"

#include "flow/game/LevelBrowserState.h"
#include "screens/menu/GameMenuViewModel.h"

namespace velmora {
namespace {

void ShowMenuButtons(bool show) {
    GameMenuViewModel* menu = GameMenuViewModel::Instance();
    if (!menu)
        return;
    menu->SetShowBackHomeButton(show);
    menu->SetShowRestartButton(show);
    if (!show)
        menu->SetShowNextButton(false);
}

} // namespace

void Game::OnStart() {
    StartRoutine(Begin());
}

void Game::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

Routine Game::Begin() {
    currentState = GetState<LevelBrowserState>();
    if (!currentState)
        co_return;
    co_await currentState->EnterState();
    OnStateChangeCallBack.Raise(nullptr, currentState.Get());
}

// The old state is remembered only once it has left, so that a state asking for the current one during its own leave
// routine hears its own name.
Routine Game::Switch(Ref<BaseGameState> target) {
    ShowMenuButtons(false);
    if (Ref<BaseGameState> leaving = currentState)
        co_await leaving->LeaveState();
    Ref<BaseGameState> oldState = currentState;
    currentState = target;
    if (!target)
        co_return;
    co_await target->EnterState();
    OnStateChangeCallBack.Raise(oldState.Get(), target.Get());
    ShowMenuButtons(true);
}

VELMORA_COMPONENT(Game);

} // namespace velmora
