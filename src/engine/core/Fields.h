#pragma once

#include "engine/core/Color.h"
#include "engine/core/Names.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Asset;
class SceneObject;
class Tracked;
struct AssetType;

/// Walks the authored fields of a component, an asset or a plain record. The type lists them once:
///
///     void DishRoot::Describe(Fields& fields) {
///         fields("cakeRoot", cakeRoot);
///         fields("rotateSpeed", rotateSpeed);
///         fields.Command("ResetSpeed", [this] { ResetSpeed(); });
///     }
///
/// and each subclass makes something of that list: loading, saving, copying, a panel. A field that a file does not
/// mention keeps its value. Another type becomes a field by a `Describe` member or an overload of `Visit`.
class Fields {
public:
    /// Gives what a reference to this object stands for (the object, or one of its components), or null.
    using LinkPicker = Tracked* (*)(SceneObject&);

    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!EnterField(name))
            return;
        Visit(*this, value);
        Leave();
    }

    /// Names an operation that scenes can wire to events and that the designers' panel shows as a button.
    virtual void Command(std::string_view /*name*/, const std::function<void()>& /*run*/) {}
    /// Refuses the file that is being read unless the condition holds for the named field.
    virtual void Require(bool /*condition*/, std::string_view /*name*/, std::string_view /*problem*/) {}

    // What subclasses implement. Each `Enter` that answers true is followed by a `Leave`.
    virtual bool EnterField(std::string_view name) = 0;
    virtual bool EnterItem(size_t /*index*/) { return true; }
    virtual void Leave() {}

    virtual void Value(bool&) {}
    virtual void Value(int&) {}
    virtual void Value(float&) {}
    virtual void Value(std::string&) {}
    virtual void Value(Color&) {}
    virtual void Tuple(std::span<float>) {}
    virtual void Choice(int& /*value*/, std::span<const std::string_view> /*names*/) {}
    virtual void Link(Tracked*& /*target*/, LinkPicker) {}
    virtual void Resource(std::shared_ptr<Asset>&, const AssetType&) {}

    virtual void BeginRecord() {}
    virtual void EndRecord() {}
    /// May change the size. Answers true when the old items are to be dropped first.
    virtual bool List(size_t& /*size*/) { return false; }
    virtual void Keys(std::vector<std::string>& /*keys*/) {}
    virtual void Presence(bool& /*present*/) {}
};

template <class T>
concept Describable = requires(T& value, Fields& fields) { value.Describe(fields); };

template <class T>
    requires requires(T& value, Fields& fields) { fields.Value(value); }
void Visit(Fields& fields, T& value) {
    fields.Value(value);
}

template <int size>
void Visit(Fields& fields, glm::vec<size, float>& value) {
    fields.Tuple({&value.x, size});
}

template <class Enum>
    requires std::is_enum_v<Enum>
void Visit(Fields& fields, Enum& value) {
    int index = static_cast<int>(value);
    fields.Choice(index, EnumNames<Enum>());
    value = static_cast<Enum>(index);
}

template <Describable Record>
void Visit(Fields& fields, Record& record) {
    fields.BeginRecord();
    record.Describe(fields);
    fields.EndRecord();
}

template <class T>
void Visit(Fields& fields, std::optional<T>& value) {
    bool present = value.has_value();
    fields.Presence(present);
    if (present)
        Visit(fields, value ? *value : value.emplace());
    else
        value.reset();
}

template <class T>
void Visit(Fields& fields, std::vector<T>& items) {
    size_t size = items.size();
    if (fields.List(size))
        items.clear();
    items.resize(size);
    for (size_t index = 0; index < size; ++index) {
        if (!fields.EnterItem(index))
            continue;
        Visit(fields, items[index]);
        fields.Leave();
    }
}

/// A file adds to the entries that are already there.
template <class T, class Order>
void Visit(Fields& fields, std::map<std::string, T, Order>& entries) {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    fields.BeginRecord();
    fields.Keys(keys);
    for (const std::string& key : keys)
        fields(key, entries[key]);
    fields.EndRecord();
}

} // namespace velmora
