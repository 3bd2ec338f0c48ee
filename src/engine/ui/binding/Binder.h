#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/binding/Binding.h"

namespace velmora {

class DataContext;

/// Base of the components that tie an interface element to view-model properties. A binder publishes properties of
/// its own, mostly write-only, and binds source paths to them with `Bind`, in the nearest data context at or above its
/// element, which it remembers. It owns its bindings; they leave their context when it is destroyed.
///
/// Bind when the scene is built (`OnBuilt`) for whatever a panel needs the moment it is switched on; otherwise when
/// the component starts.
class Binder : public Component, public Bindable {
public:
    /// The context of the first binding, or null before that and when there is none above the element.
    DataContext* Context() const { return context.Get(); }

protected:
    /// Binds the source property at `path` to this binder's `property`; see `Binding`. Without a data context above,
    /// the binding stays unbound.
    Binding& Bind(std::string path, std::string property, BindingOptions options = {});
    void Unbind(Binding& binding);
    /// Also forgets the context, so that the next binding looks for it again.
    void UnbindAll();

    void Publish(PropertyTable& /*properties*/) override {}
    /// A subclass that has its own calls this one too.
    void OnDestroy() override { UnbindAll(); }

private:
    std::vector<std::unique_ptr<Binding>> bindings;
    Ref<DataContext> context;
};

} // namespace velmora
