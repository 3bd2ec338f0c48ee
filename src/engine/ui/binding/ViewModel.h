#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/binding/Bindable.h"

namespace velmora {

/// Base of the view models that live in a scene: a component that publishes named properties for the views to bind.
/// Its setters store a value and announce the name when it changed (`Set`). It is a binding source under its class's
/// name from `RegisterSource`, which the subclass calls at the moment its screen needs, until it is destroyed.
class ViewModel : public Component, public Bindable {
public:
    ~ViewModel() override;

    /// The class's name unless a subclass answers otherwise.
    virtual std::string_view SourceName() const { return Type().name; }
    bool IsRegistered() const { return !registeredName.empty(); }

protected:
    void RegisterSource();
    void UnregisterSource();

    /// A subclass that has its own calls this one too.
    void OnDestroy() override { UnregisterSource(); }

private:
    std::string registeredName;
};

} // namespace velmora
