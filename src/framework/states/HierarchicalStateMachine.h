#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/IState.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace velmora {

/// States named by strings, for behaviour objects such as the room's guests. A requested change waits for the next
/// update, so a state may ask for one inside its own update; a request can shield itself from being replaced until
/// then. The owner of the machine drives it; the states belong to the owner too.
class HierarchicalStateMachine {
public:
    HierarchicalStateMachine(bool debug, SceneObject* contextObject);

    /// Registers the states under their names and enters the default one at once.
    void Init(const std::vector<IState*>& states, const std::string& defaultState);
    /// Asks for a change at the next update. With `overwriteFlag` false, no later request replaces it before then.
    void ChangeState(const std::string& stateName, bool overwriteFlag);
    /// Changes now, dropping a pending request.
    void ForceChangeState(const std::string& stateName);
    void CleanPendingState();

    /// Applies the pending request, then updates the current state.
    void Update();
    void FixedUpdate();

    bool In(const std::string& stateName) const;
    bool In(std::initializer_list<std::string_view> stateNames) const;
    bool In(const std::vector<std::string>& stateNames) const;

    IState* GetStateByName(const std::string& stateName) const;
    IState* CurrentState() const { return currentState; }
    IState* PreviousState() const { return previousState; }
    std::string CurrentStateName() const { return currentState ? currentState->HierachicalName() : ""; }
    std::string PreviousStateName() const { return previousState ? previousState->HierachicalName() : ""; }

    /// Previous and current hierarchical names.
    Event<const std::string&, const std::string&> StateChanged;

    const bool enableDebug;

    /// For composite states: logs against the owner.
    void ReportInvalid(const std::string& stateName) const;
    void Trace(const std::string& text) const;

private:
    void ApplyPending();
    void Apply(const std::string& stateName);
    void TransferInside(const std::string& outer, const std::string& inner);
    std::string Context() const;

    Ref<SceneObject> owner;
    IState* currentState = nullptr;
    IState* previousState = nullptr;
    std::map<std::string, IState*> nameDictionary;
    std::string pendingStateChange;
    bool currentOverwriteFlag = true;
};

} // namespace velmora
