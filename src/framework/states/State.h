#pragma once

#include "framework/states/IState.h"

#include <stdexcept>

namespace velmora {

/// A leaf state that acts on an owner of type `T`. It belongs to the code that builds the machine, and must outlive it.
template <class T>
class State : public IState {
public:
    /// Without a name the state is known by its class name.
    explicit State(T* stateOwner, HierarchicalStateMachine* machine, std::string stateName = {})
        : name(std::move(stateName)), owner(stateOwner), hsm(machine) {}

    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    [[noreturn]] void OnStateChange(const std::string& /*newState*/) override {
        throw std::logic_error("a leaf state has no inner states");
    }
    std::string Name() const override { return name.empty() ? ClassNameOf(typeid(*this)) : name; }
    std::string HierachicalName() const override { return Name(); }
    std::string ToString() const override { return Name(); }

protected:
    std::string name;
    T* owner;
    HierarchicalStateMachine* hsm;
};

} // namespace velmora
