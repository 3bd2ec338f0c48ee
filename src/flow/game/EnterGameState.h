#pragma once

#include "cake/body/DishRoot.h"
#include "flow/game/BaseGameState.h"

#include <map>

namespace velmora {

class PlayerManager;

/// Starts a level and carries it from step to step: on entry it brings the camera to the level's view and dispatches
/// the first step, and `NextStep` is the one place where a level advances, to the state of the next step's type and
/// after the last to the result. One per cake scene, under its `Game`; it keeps the level, the turntable and the step
/// dispatched last while the decorating states are current.
class EnterGameState : public BaseGameState {
public:
    /// Switches to the state that plays a step and sets it up with the step's index; answers the state.
    using StepDispatch = BaseGameState* (*)(const AssetRef<LevelDefineAsset>& levelDefine, const Ref<DishRoot>& useDish,
                                            int step);

    void Describe(Fields& fields) override;

    /// Each decorating state names itself for the step types it plays, so that the flow needs no list of them.
    static void RegisterStep(StepType type, StepDispatch dispatch);

    /// Always runs before this state's entry, since the switch answers the state at once.
    void SetupLevel(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish);
    /// `step` is the step just ended, or −1 to begin. Past the last step, or for a type no state plays, the cake is
    /// marked finished and the result follows.
    static void NextStep(const AssetRef<LevelDefineAsset>& levelDefine, const Ref<DishRoot>& useDish, int step);
    /// Leaves the running step as if it were done.
    static void NextStepForce();

    Routine EnterState() override;
    Routine LeaveState() override;

    Ref<SceneObject> viewPos;
    PlayerManager* playerManager = nullptr;
    AssetRef<LevelDefineAsset> levelDefine;
    Ref<DishRoot> useDish;
    int recourdStep = 0;

protected:
    void OnCreate() override;

private:
    static void FinishLevel(const Ref<DishRoot>& useDish);

    static inline std::map<StepType, StepDispatch> stepDispatch;
};

} // namespace velmora
