/*
 * Answers reads and writes of properties by name, through a table built on first use.
 */
#include "engine/ui/binding/Bindable.h"

namespace velmora {

std::optional<BindingValue> Bindable::GetProperty(std::string_view name) {
    const PropertyTable::Property* property = Properties().Find(name);
    return property && property->get ? std::optional(property->get()) : std::nullopt;
}

bool Bindable::SetProperty(std::string_view name, const BindingValue& value) {
    const PropertyTable::Property* property = Properties().Find(name);
    return property && property->set && property->set(value);
}

const PropertyTable& Bindable::Properties() {
    // Not built in the constructor, where a virtual call to `Publish` could not yet reach the
    // subclass.
    if (!table) {
        table = std::make_unique<PropertyTable>(*this);
        Publish(*table);
    }
    return *table;
}

} // namespace velmora
