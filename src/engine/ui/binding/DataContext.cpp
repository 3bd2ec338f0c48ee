/*
 * Holds the bindings of one context by weak reference, so that a new item can make them look for
 * their source again and the end of the context can detach them.
 */
#include "engine/ui/binding/DataContext.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(DataContext);

DataContext::~DataContext() {
    DetachAll();
}

void DataContext::Add(Binding& binding) {
    if (binding.Context() == this)
        return;
    // Must come before Attach: the old context's Remove detaches the binding, which would
    // otherwise undo the new attachment.
    if (DataContext* old = binding.Context())
        old->Remove(binding);
    std::erase_if(bindings, [](const Ref<Binding>& held) { return !held; });
    bindings.emplace_back(&binding);
    binding.Attach(*this);
}

void DataContext::Remove(Binding& binding) {
    if (std::erase(bindings, Ref<Binding>(&binding)) > 0)
        binding.Detach();
}

int DataContext::BindingCount() const {
    return static_cast<int>(std::ranges::count_if(bindings, [](const Ref<Binding>& held) { return bool(held); }));
}

void DataContext::SetItem(Bindable* newItem) {
    item = newItem;
    itemAlive = dynamic_cast<Tracked*>(newItem);
    // A binding may add or remove others as it carries its value.
    for (const Ref<Binding>& binding : std::vector(bindings))
        if (binding && binding->Context() == this)
            binding->Resolve();
}

void DataContext::OnDestroy() {
    DetachAll();
}

void DataContext::DetachAll() {
    // The list is emptied before the first Detach, so changes to it meanwhile do not disturb the
    // loop, and the destructor finds nothing left after OnDestroy.
    for (const Ref<Binding>& binding : std::exchange(bindings, {}))
        if (binding)
            binding->Detach();
}

} // namespace velmora
