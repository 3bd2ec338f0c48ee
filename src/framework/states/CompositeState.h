/*
 * Groups sub-states under one state and forwards enter, exit and update calls to the active one.
 * Init must register the sub-states before the machine enters this state, since OnEnter looks the
 * default up by name. The machine calls OnStateChange to switch sub-states, and lookups that fail
 * are reported through the machine, whose pointer must therefore be valid.
 */
#pragma once

#include "framework/states/HierarchicalStateMachine.h"

#include <fmt/core.h>

namespace velmora {

/// A state with sub-states of its own: entering it enters its default sub-state.
template <class T>
class CompositeState : public IState {
public:
    explicit CompositeState(T* stateOwner, HierarchicalStateMachine* machine, std::string stateName = {})
        : name(std::move(stateName)), owner(stateOwner), hsm(machine) {}

    void Init(const std::vector<IState*>& states, std::string defaultStateName) {
        // The pointers are kept, not owned. When two sub-states share a name, the first one stays
        // registered.
        for (IState* state : states)
            nameDictionary.emplace(state->Name(), state);
        defaultState = std::move(defaultStateName);
    }
    IState* GetStateByName(const std::string& stateName) const {
        const auto found = nameDictionary.find(stateName);
        return found == nameDictionary.end() ? nullptr : found->second;
    }
    IState* CurrentState() const { return currentState; }
    static constexpr bool IsCompositeState = true;

    void OnEnter() override {
        currentState = Lookup(defaultState);
        if (!currentState)
            return;
        Trace("CompositeState::OnEnter " + currentState->ToString());
        currentState->OnEnter();
    }
    void OnExit() override {
        if (!currentState)
            return;
        currentState->OnExit();
        Trace("CompositeState::OnExit " + currentState->ToString());
        // Cleared last, as the trace still needs it. The next OnEnter starts from the default
        // sub-state again.
        currentState = nullptr;
    }
    void OnStateChange(const std::string& stateName) override {
        // There is no current sub-state while the old one exits. An unknown name therefore leaves
        // the composite without a sub-state, and updates do nothing until the next switch or
        // entry.
        IState* old = std::exchange(currentState, nullptr);
        if (old)
            old->OnExit();
        currentState = Lookup(stateName);
        if (!currentState)
            return;
        Trace(fmt::format("Change sub state from {} to {}", old ? old->ToString() : "", currentState->ToString()));
        currentState->OnEnter();
    }
    void OnUpdate() override {
        if (currentState)
            currentState->OnUpdate();
    }
    void OnFixedUpdate() override {
        if (currentState)
            currentState->OnFixedUpdate();
    }
    // typeid sees the dynamic type, so a derived class without a given name is known by its own
    // class name.
    std::string Name() const override { return name.empty() ? ClassNameOf(typeid(*this)) : name; }
    std::string HierachicalName() const override {
        // Recursive: "Room" with the active sub-state "Sit" gives "Room::Sit", and a nested
        // composite adds its own part.
        return currentState ? fmt::format("{}::{}", Name(), currentState->HierachicalName()) : Name();
    }

protected:
    std::string name;
    T* owner;
    HierarchicalStateMachine* hsm;
    std::map<std::string, IState*> nameDictionary;
    std::string defaultState;
    IState* currentState = nullptr;

private:
    IState* Lookup(const std::string& stateName) const {
        IState* state = GetStateByName(stateName);
        if (!state)
            hsm->ReportInvalid(stateName);
        return state;
    }
    void Trace(const std::string& text) const {
        if (hsm->enableDebug)
            hsm->Trace(text);
    }
};

} // namespace velmora
