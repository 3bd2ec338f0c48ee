#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

#include <optional>
#include <string>
#include <variant>

namespace velmora {

/// What travels along a binding. Objects (commands, triggers, lists, components, item models) go as references that
/// read null once their target is destroyed; the empty value stands for "nothing", as when a source goes away.
using BindingValue = std::variant<std::monostate, bool, int, float, Vec3, std::string, AssetRef<Asset>, Ref<Tracked>>;

/// For messages: "a bool", "an object", "nothing".
std::string_view KindOf(const BindingValue& value);

/// The object in the value when it is a `T`, which may be an interface of it; otherwise null.
template <class T>
T* ObjectIn(const BindingValue& value) {
    const auto* object = std::get_if<Ref<Tracked>>(&value);
    return object ? dynamic_cast<T*>(object->Get()) : nullptr;
}

template <class T>
struct BindingConversion;

/// Whether a property can be published with values of type T.
template <class T>
concept BindableValue = requires(const T& value, const BindingValue& bound) {
    { BindingConversion<T>::To(value) } -> std::same_as<BindingValue>;
    { BindingConversion<T>::From(bound) } -> std::same_as<std::optional<T>>;
};

template <class T>
BindingValue ToBindingValue(const T& value) {
    return BindingConversion<T>::To(value);
}

/// Empty when the value does not fit T. Nothing fits every T, as its default: false, 0, "", null.
template <class T>
std::optional<T> FromBindingValue(const BindingValue& value) {
    return BindingConversion<T>::From(value);
}

/// The scalars travel as they are; an int fits a float, but not the other way round, which would lose the fraction.
template <class T>
    requires std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, Vec3> || std::same_as<T, std::string>
struct BindingConversion<T> {
    static BindingValue To(const T& value) { return value; }
    static std::optional<T> From(const BindingValue& value) {
        if (std::holds_alternative<std::monostate>(value))
            return T{};
        const T* held = std::get_if<T>(&value);
        return held ? std::optional<T>(*held) : std::nullopt;
    }
};

/// For binders that take whatever comes.
template <>
struct BindingConversion<BindingValue> {
    static BindingValue To(const BindingValue& value) { return value; }
    static std::optional<BindingValue> From(const BindingValue& value) { return value; }
};

template <>
struct BindingConversion<float> {
    static BindingValue To(float value) { return value; }
    static std::optional<float> From(const BindingValue& value);
};

template <class T>
struct BindingConversion<AssetRef<T>> {
    static BindingValue To(const AssetRef<T>& value) { return AssetRef<Asset>(value); }
    static std::optional<AssetRef<T>> From(const BindingValue& value) {
        if (std::holds_alternative<std::monostate>(value))
            return AssetRef<T>();
        const auto* held = std::get_if<AssetRef<Asset>>(&value);
        if (!held)
            return std::nullopt;
        AssetRef<T> asset = held->template As<T>();
        return asset || !*held ? std::optional(asset) : std::nullopt;
    }
};

/// Objects go by pointer or `Ref`; a null object fits every type, another object only its own.
template <class T>
    requires std::is_class_v<T>
struct BindingConversion<T*> {
    static BindingValue To(T* value) { return Ref<Tracked>(dynamic_cast<Tracked*>(value)); }
    static std::optional<T*> From(const BindingValue& value) {
        if (std::holds_alternative<std::monostate>(value))
            return nullptr;
        const auto* held = std::get_if<Ref<Tracked>>(&value);
        if (!held)
            return std::nullopt;
        T* object = dynamic_cast<T*>(held->Get());
        return object || !*held ? std::optional<T*>(object) : std::nullopt;
    }
};

template <class T>
struct BindingConversion<Ref<T>> {
    static BindingValue To(const Ref<T>& value) { return BindingConversion<T*>::To(value.Get()); }
    static std::optional<Ref<T>> From(const BindingValue& value) {
        const std::optional<T*> object = BindingConversion<T*>::From(value);
        return object ? std::optional<Ref<T>>(*object) : std::nullopt;
    }
};

} // namespace velmora
