#pragma once

#include "engine/ui/binding/BindingValue.h"

#include <functional>
#include <map>

namespace velmora {

class Bindable;

namespace detail {

template <class Function>
struct ParameterOf : ParameterOf<decltype(&Function::operator())> {};
template <class Class, class Result, class Parameter>
struct ParameterOf<Result (Class::*)(Parameter) const> {
    using type = std::remove_cvref_t<Parameter>;
};
template <class Class, class Result, class Parameter>
struct ParameterOf<Result (Class::*)(Parameter)> {
    using type = std::remove_cvref_t<Parameter>;
};

} // namespace detail

/// The named properties that one bindable object publishes, each readable, writable or both. Its owner fills it once,
/// on first use, and it lives as long as the owner.
///
///     void MainSceneMenuViewModel::Publish(PropertyTable& properties) {
///         properties.Field("ShowVIP", showVIP);
///         properties.Read("ShowBuildButton", [this] { return IsUnlockBuild() && showStartButton; });
///         properties.Write("JX", [this](Component* marker) { SetMarker(marker); });
///     }
class PropertyTable {
public:
    struct Property {
        std::function<BindingValue()> get;            ///< Empty for a property that can only be written.
        std::function<bool(const BindingValue&)> set; ///< False when the value does not fit; empty when read only.
    };

    explicit PropertyTable(Bindable& owner) : owner(owner) {}

    template <class Getter>
    void Read(std::string name, Getter get) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter>>;
        static_assert(BindableValue<T>, "a property's type must be one that travels along bindings");
        Entry(std::move(name)).get = [get] { return ToBindingValue<T>(get()); };
    }

    template <class Setter>
    void Write(std::string name, Setter set) {
        using T = typename detail::ParameterOf<Setter>::type;
        static_assert(BindableValue<T>, "a property's type must be one that travels along bindings");
        Entry(std::move(name)).set = [set](const BindingValue& value) {
            std::optional<T> converted = FromBindingValue<T>(value);
            if (converted)
                set(std::move(*converted));
            return converted.has_value();
        };
    }

    template <class Getter, class Setter>
    void ReadWrite(const std::string& name, Getter get, Setter set) {
        Read(name, std::move(get));
        Write(name, std::move(set));
    }

    /// A stored property: writing it stores the value and, when it differs, announces the name.
    template <class T>
    void Field(const std::string& name, T& field);

    const Property* Find(std::string_view name) const {
        const auto found = properties.find(name);
        return found == properties.end() ? nullptr : &found->second;
    }

private:
    Property& Entry(std::string name) { return properties[std::move(name)]; }

    Bindable& owner;
    std::map<std::string, Property, std::less<>> properties;
};

} // namespace velmora
