#pragma once

#include "engine/core/Event.h"
#include "flow/game/BaseGameState.h"

namespace velmora {

/// The root of the cake scene's game flow: it enters the level browser when the scene starts and switches between the
/// states below it, each switch leaving the old state and entering the new one over several frames. One per cake
/// scene, living as long as the scene; all access is static and answers null without one.
///
/// A switch is neither queued nor refused: one started while another runs goes on beside it, and the one that sets the
/// current state last decides it. The level start relies on that, switching to the first step from inside its entry.
class Game : public Component {
public:
    /// The first state of that type on the root or below it, on active objects only; the current state is not
    /// consulted.
    template <class T>
    static T* GetState() {
        return instance ? instance->Object().GetInChildren<T>() : nullptr;
    }
    /// Starts the switch, whose first step runs before this returns, and answers the state at once, so that the caller
    /// sets it up before its entry begins. Nothing happens for a type the scene lacks.
    template <class T>
    static T* SwitchState() {
        T* state = GetState<T>();
        if (state)
            instance->StartRoutine(instance->Switch(Ref<BaseGameState>(state)));
        return state;
    }
    static BaseGameState* GetCurrentState() { return instance ? instance->currentState.Get() : nullptr; }

    /// Raised after each completed switch with (old, new), and after the first entry with no old state.
    static inline Event<BaseGameState*, BaseGameState*> OnStateChangeCallBack;
    static inline Ref<Game> instance;

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Begin();
    Routine Switch(Ref<BaseGameState> target);

    Ref<BaseGameState> currentState;
};

} // namespace velmora
