/*
 * Publishes the binder itself as a component and binds it one way to the source at `path`, after
 * dropping earlier bindings.
 */
#include "engine/ui/binding/ViewHookBinder.h"

namespace velmora {

VELMORA_COMPONENT(ViewHookBinder);

void ViewHookBinder::Publish(PropertyTable& properties) {
    properties.Read("Element", [this] { return static_cast<Component*>(this); });
}

void ViewHookBinder::Rebind() {
    UnbindAll();
    if (!path.empty())
        Bind(path, "Element", {.mode = BindingMode::OneWayToSource});
}

} // namespace velmora
