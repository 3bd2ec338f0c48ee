/*
 * Advances a level step by step. A dispatch function is registered per step type; NextStep looks
 * up the one for the following step and calls it, or ends in FinishLevel, which switches to the
 * result. SetupLevel has to supply the level before EnterState dispatches, since a null level
 * counts as finished.
 */
#include "flow/game/EnterGameState.h"

#include "engine/core/Log.h"
#include "flow/game/CameraController.h"
#include "flow/game/Game.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "screens/result/AccountState.h"

namespace velmora {
namespace {

// Authored data may carry other numbers, which end a level quietly.
bool IsDecoratingStep(StepType type) {
    // The test goes by number, so a type placed outside Shape to MaskDecal_Exit ends the level
    // without a warning.
    return static_cast<int>(type) >= static_cast<int>(StepType::Shape) &&
           static_cast<int>(type) <= static_cast<int>(StepType::MaskDecal_Exit);
}

} // namespace

void EnterGameState::Describe(Fields& fields) {
    fields("viewPos", viewPos);
}

void EnterGameState::OnCreate() {
    playerManager = &GlobalManager::Instance().GetManager<PlayerManager>(true);
}

void EnterGameState::RegisterStep(StepType type, StepDispatch dispatch) {
    stepDispatch[type] = dispatch;
}

void EnterGameState::SetupLevel(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish) {
    levelDefine = std::move(level);
    useDish = dish;
}

// Ends at once after the first dispatch, so that the first step's switch begins while this state's is finishing.
Routine EnterGameState::EnterState() {
    if (viewPos)
        co_await CameraController::MoveCamera(*viewPos, 0.f);
    NextStep(levelDefine, useDish, -1);
}

Routine EnterGameState::LeaveState() {
    co_await NextFrame();
}

void EnterGameState::NextStep(const AssetRef<LevelDefineAsset>& levelDefine, const Ref<DishRoot>& useDish, int step) {
    // In a level of five steps, -1 leads to step 0, and 4 leads to 5, which finishes the level.
    const int next = step + 1;
    // Noted before the dispatch, so that NextStepForce goes on from the step now starting.
    if (EnterGameState* state = Game::GetState<EnterGameState>())
        state->recourdStep = next;
    if (!levelDefine || next >= static_cast<int>(levelDefine->steps.size())) {
        FinishLevel(useDish);
        return;
    }
    const StepType type = levelDefine->steps[static_cast<size_t>(next)].stepType;
    const auto dispatch = stepDispatch.find(type);
    if (dispatch == stepDispatch.end()) {
        if (IsDecoratingStep(type))
            Log::Warning("no state plays step {} of type {}; the level ends", next, static_cast<int>(type));
        FinishLevel(useDish);
        return;
    }
    dispatch->second(levelDefine, useDish, next);
}

void EnterGameState::NextStepForce() {
    if (EnterGameState* state = Game::GetState<EnterGameState>())
        NextStep(state->levelDefine, state->useDish, state->recourdStep);
}

void EnterGameState::FinishLevel(const Ref<DishRoot>& useDish) {
    // The cake is marked before the switch, whose first part runs before SwitchState returns.
    if (useDish && useDish->cakeRoot)
        useDish->cakeRoot->SetFinished();
    Game::SwitchState<AccountState>();
}

VELMORA_COMPONENT(EnterGameState);

} // namespace velmora
