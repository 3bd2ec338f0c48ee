/*
 * Owns the bindings of one element and adds each to the nearest data context.
 */
#include "engine/ui/binding/Binder.h"

#include "engine/ui/binding/DataContext.h"

namespace velmora {

Binding& Binder::Bind(std::string path, std::string property, BindingOptions options) {
    Binding& binding =
        *bindings.emplace_back(std::make_unique<Binding>(*this, std::move(property), std::move(path), options));
    // Once found, the context serves all later bindings; while there is none, each new binding
    // searches again.
    if (!context)
        context = DataContext::Nearest(Object());
    if (DataContext* holder = context.Get())
        holder->Add(binding);
    return binding;
}

void Binder::Unbind(Binding& binding) {
    std::erase_if(bindings, [&binding](const std::unique_ptr<Binding>& held) { return held.get() == &binding; });
}

void Binder::UnbindAll() {
    bindings.clear();
    context = nullptr;
}

} // namespace velmora
