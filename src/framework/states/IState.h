#pragma once

#include <string>
#include <typeinfo>

namespace velmora {

class HierarchicalStateMachine;

/// One state of a `HierarchicalStateMachine`, which holds it by its name.
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    /// Switches an inner state; only composite states have them.
    virtual void OnStateChange(const std::string& newState) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual std::string Name() const = 0;
    /// The name with the active inner state, as "Outer::Inner".
    virtual std::string HierachicalName() const = 0;
    virtual std::string ToString() const { return HierachicalName(); }
};

/// The unscoped name of a state's class, which is its name unless it is given one.
std::string ClassNameOf(const std::type_info& type);

} // namespace velmora
