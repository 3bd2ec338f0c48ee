#pragma once

#include "engine/ui/binding/Binder.h"

namespace velmora {

/// Binds a source path to one authored field of a component on its element, such as a text's "text", or to the
/// element's own "active" flag when `component` is empty. Plain fields take part: flags, numbers, texts, vectors,
/// choices (by number or name) and references to objects. A component that publishes a property of the field's name
/// is set through it instead; a graphic is told to draw again, and a `FieldsListener` hears of each write. In the modes
/// that write back, it looks at the field once per frame while it runs and writes a change to the source. Bound when
/// the scene is built, so that a flag can switch on an element that has never been active.
class FieldBinder : public Binder {
public:
    void Describe(Fields& fields) override;

    /// Binds again, after the authored settings have changed.
    void Rebind();

    std::string path;
    BindingMode mode = BindingMode::OneWay;
    std::string component; ///< The type's name; empty for the element itself.
    std::string field;

protected:
    void Publish(PropertyTable& properties) override;
    void OnBuilt() override { Rebind(); }
    void OnUpdate() override;

private:
    Component* Target() const;
    std::optional<BindingValue> ReadField() const;
    void WriteField(const BindingValue& value);
    bool WriteTo(Component* target, const BindingValue& value);

    Binding* binding = nullptr;
    BindingValue seen; ///< The field's value when last written or looked at.
};

} // namespace velmora
