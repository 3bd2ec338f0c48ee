/*
 * Carries values between a bound path and one field, which is the element's active flag, a
 * property the component publishes, or a field found by walking what the component describes.
 * Rebind ties the path to the binder's own "Value" property, whose getter reads the field and
 * whose setter writes it. For the way back, OnUpdate compares the field with the value last seen
 * and has the binding update the source when they differ.
 */
#include "engine/ui/binding/FieldBinder.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/binding/FieldsListener.h"
#include "engine/ui/graphics/Graphic.h"

namespace velmora {
namespace {

constexpr std::string_view activeField = "active";

/// Walks a component's authored fields to read the one of a given name and, when given a value, to write it. Only a
/// field at the top that holds a plain value takes part.
class FieldAccess : public Fields {
public:
    // With a null `incoming` the walk only reads. The value is held by pointer, so it must outlive
    // the walk.
    FieldAccess(std::string_view name, const BindingValue* incoming) : name(name), incoming(incoming) {}

    /// The field's value before any write; empty when there is no such plain field.
    const std::optional<BindingValue>& Found() const { return found; }
    bool Wrote() const { return wrote; }

    bool EnterField(std::string_view fieldName) override {
        // After a value has been found no further field matches, so the first plain one of that
        // name wins.
        inside = !inside && !found && fieldName == name;
        return inside;
    }
    /// A list is no plain value.
    bool EnterItem(size_t /*index*/) override { return false; }
    void Leave() override { inside = false; }

    void Value(bool& value) override { Transfer(value); }
    void Value(int& value) override { Transfer(value); }
    void Value(float& value) override { Transfer(value); }
    void Value(std::string& value) override { Transfer(value); }
    void Tuple(std::span<float> values) override {
        if (!inside || found || (values.size() != 2 && values.size() != 3))
            return;
        // A pair travels as a Vec3 whose z is 0, and only as many numbers as the field has are
        // copied back: (1, 2, 3) written to a pair leaves (1, 2).
        Vec3 vector{};
        std::copy(values.begin(), values.end(), &vector.x);
        Transfer(vector);
        std::copy_n(&vector.x, values.size(), values.begin());
    }
    void Choice(int& value, std::span<const std::string_view> names) override {
        if (!inside || found)
            return;
        found = value;
        if (!incoming)
            return;
        // Nothing stands for the first choice, as it does for a number.
        int chosen = std::holds_alternative<std::monostate>(*incoming) ? 0 : -1;
        if (const int* number = std::get_if<int>(incoming))
            chosen = *number;
        else if (const auto* text = std::get_if<std::string>(incoming); text && !text->empty())
            chosen = static_cast<int>(std::ranges::find(names, *text) - names.begin());
        // An unknown text yields names.size() and an empty text stays -1; both fail this range
        // check and leave the field alone. With the names "left" and "right", the text "right"
        // gives 1 and is written, while the number 2 is refused. A choice whose name is empty is
        // refused too.
        wrote = chosen >= 0 && chosen < static_cast<int>(names.size()) && !names[static_cast<size_t>(chosen)].empty();
        if (wrote)
            value = chosen;
    }
    /// An object stands for the object of the field's type on it, as in a scene file.
    void Link(Tracked*& target, LinkPicker pick) override {
        // The transfer works on a copy, so the field keeps its old object until `pick` has found
        // one that fits. A null object skips the picking and clears the field; an object on which
        // nothing fits turns `wrote` back to false.
        Tracked* given = target;
        Transfer(given);
        if (!wrote || given == target)
            return;
        auto* object = dynamic_cast<SceneObject*>(given);
        auto* component = dynamic_cast<Component*>(given);
        Tracked* picked = object ? pick(*object) : component ? pick(component->Object()) : nullptr;
        wrote = !given || picked;
        if (wrote)
            target = picked;
    }

private:
    template <class T>
    void Transfer(T& value) {
        if (!inside || found)
            return;
        // Stored before the write, so Found() gives the old value and a value that does not
        // convert changes nothing.
        found = ToBindingValue(value);
        if (!incoming)
            return;
        std::optional<T> converted = FromBindingValue<T>(*incoming);
        wrote = converted.has_value();
        if (converted)
            value = std::move(*converted);
    }

    std::string_view name;
    const BindingValue* incoming;
    std::optional<BindingValue> found;
    bool inside = false;
    bool wrote = false;
};

} // namespace

VELMORA_COMPONENT(FieldBinder);

void FieldBinder::Describe(Fields& fields) {
    fields("path", path);
    fields("mode", mode);
    fields("component", component);
    fields("field", field);
}

void FieldBinder::Rebind() {
    UnbindAll();
    // Cleared first, so that on every early way out OnUpdate finds no binding and does nothing.
    binding = nullptr;
    if (path.empty())
        return;
    if (!component.empty() && !Target())
        Log::Error("{}: there is no {} to bind", Object().FullPath(), component);
    else if (!ReadField())
        Log::Error("{}: {} has no plain field \"{}\" to bind", Object().FullPath(),
                   component.empty() ? "the element" : component, field);
    else
        binding = &Bind(path, "Value", {.mode = mode});
}

void FieldBinder::Publish(PropertyTable& properties) {
    properties.ReadWrite(
        "Value", [this] { return ReadField().value_or(BindingValue()); },
        [this](BindingValue value) { WriteField(value); });
}

void FieldBinder::OnUpdate() {
    if (!binding || mode == BindingMode::OneWay)
        return;
    std::optional<BindingValue> now = ReadField();
    // `seen` is set before UpdateSource, so if that call leads to another write of this field, the
    // value stored by WriteField stays.
    if (now && *now != seen) {
        seen = std::move(*now);
        binding->UpdateSource();
    }
}

Component* FieldBinder::Target() const {
    for (const auto& each : Object().Components())
        if (each->Type().name == component)
            return each.get();
    return nullptr;
}

// Empty means that there is no such field, which Rebind reports; a field that holds nothing still
// gives a value. A published property goes before a described field of the same name, in the same
// order as in WriteTo.
std::optional<BindingValue> FieldBinder::ReadField() const {
    if (component.empty())
        return field == activeField ? std::optional<BindingValue>(Object().IsActiveSelf()) : std::nullopt;
    Component* target = Target();
    if (!target)
        return std::nullopt;
    if (auto* published = dynamic_cast<Bindable*>(target); published && published->HasProperty(field))
        return published->GetProperty(field);
    FieldAccess access(field, nullptr);
    target->Describe(access);
    return access.Found();
}

void FieldBinder::WriteField(const BindingValue& value) {
    if (!WriteTo(Target(), value))
        Log::Error("{}: the field \"{}\" does not take {}", Object().FullPath(), field, KindOf(value));
    else
        seen = ReadField().value_or(BindingValue());
}

bool FieldBinder::WriteTo(Component* target, const BindingValue& value) {
    if (component.empty()) {
        // The empty value converts to false, so a source that carries nothing switches the element
        // off.
        const std::optional<bool> active = FromBindingValue<bool>(value);
        if (active && field == activeField)
            Object().SetActive(*active);
        return active && field == activeField;
    }
    if (!target)
        return false;
    // A component that publishes the property sets it itself, with whatever follows from that.
    if (auto* published = dynamic_cast<Bindable*>(target); published && published->HasProperty(field))
        return published->SetProperty(field, value);
    FieldAccess access(field, &value);
    // The same walk as in ReadField, but with a value to write. If the field is not found or the
    // value does not fit, it ends before anyone is told of a change.
    target->Describe(access);
    if (!access.Wrote())
        return false;
    // A graphic builds its mesh again only when told.
    if (auto* graphic = dynamic_cast<Graphic*>(target))
        graphic->SetDirty();
    if (auto* listener = dynamic_cast<FieldsListener*>(target))
        listener->OnFieldWritten(field);
    return true;
}

} // namespace velmora
