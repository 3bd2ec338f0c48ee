/*
 * Enters a view model among the binding sources and removes it under the name it was entered with,
 * even if `SourceName` has changed since.
 */
#include "engine/ui/binding/ViewModel.h"

#include "engine/ui/binding/BindingSources.h"

namespace velmora {

ViewModel::~ViewModel() {
    UnregisterSource();
}

void ViewModel::RegisterSource() {
    if (registeredName != SourceName())
        UnregisterSource();
    registeredName = SourceName();
    BindingSources::Register(registeredName, *this);
}

// Empties the stored name as it goes, so the destructor's call after `OnDestroy` does nothing.
void ViewModel::UnregisterSource() {
    if (!registeredName.empty())
        BindingSources::Unregister(std::exchange(registeredName, {}), *this);
}

} // namespace velmora
