#pragma once

#include "engine/core/Event.h"
#include "engine/ui/binding/PropertyTable.h"

#include <memory>

namespace velmora {

/// Something whose named properties bindings can read and write, and which announces by name when one has changed.
/// A mixin: view models are components, item models plain objects, binders components again; each is also a `Tracked`,
/// by which bindings notice that it is gone.
class Bindable {
public:
    Bindable() = default;
    Bindable(const Bindable&) = delete;
    Bindable& operator=(const Bindable&) = delete;
    virtual ~Bindable() = default;

    /// Empty when there is no such property, or it cannot be read.
    std::optional<BindingValue> GetProperty(std::string_view name);
    /// False when there is no such property, it cannot be written, or the value does not fit it.
    bool SetProperty(std::string_view name, const BindingValue& value);
    bool HasProperty(std::string_view name) { return Properties().Find(name) != nullptr; }

    /// Tells the bindings of the property to carry its value again, whether or not it changed.
    void Announce(std::string_view name) { propertyChanged.Raise(name); }
    /// Tells every binding of this object to carry its value again.
    void AnnounceAll() { propertyChanged.Raise({}); }

    /// Raised with the name of a property after it changed; an empty name means any of them.
    Event<std::string_view> propertyChanged;

protected:
    /// Lists the properties, once, on first use. A subclass calls its base's first.
    virtual void Publish(PropertyTable& properties) = 0;

    /// Stores the value and announces the name when it differs from the one before. Tells whether it did.
    template <class T, class U>
    bool Set(T& field, U&& value, std::string_view name) {
        if (field == value)
            return false;
        field = std::forward<U>(value);
        Announce(name);
        return true;
    }

private:
    friend class PropertyTable;

    const PropertyTable& Properties();

    std::unique_ptr<PropertyTable> table;
};

/// A plain bindable object, such as the model of one entry in a list. Owned by whoever made it, often a list.
class BindableObject : public Tracked, public Bindable {};

template <class T>
void PropertyTable::Field(const std::string& name, T& field) {
    Read(name, [&field]() -> const T& { return field; });
    Write(name, [this, &field, name](T value) { owner.Set(field, std::move(value), name); });
}

} // namespace velmora
