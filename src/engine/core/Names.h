#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

// The names of types and enumerators, taken from the compiler so that no list of them can go stale.
namespace velmora {
namespace detail {

/// Cuts "Name" out of a signature that ends in "[T = scope::Name]". Empty for a number cast to an enumeration.
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    signature.remove_prefix(signature.find_last_of(": )", signature.find('<')) + 1);
    return signature.front() >= '0' && signature.front() <= '9' ? std::string_view() : signature;
}

template <class T>
constexpr auto NameOfType() {
    return LastName(__PRETTY_FUNCTION__);
}

template <auto value>
constexpr auto NameOfValue() {
    return LastName(__PRETTY_FUNCTION__);
}

template <class Enum, size_t... values>
constexpr auto NamesOfValues(std::index_sequence<values...>) {
    return std::array{NameOfValue<static_cast<Enum>(values)>()...};
}

template <class T>
inline constexpr std::string_view typeName = NameOfType<T>();
template <class Enum>
inline constexpr auto enumNames = NamesOfValues<Enum>(std::make_index_sequence<32>());

} // namespace detail

/// The type's name without its scope.
template <class T>
constexpr std::string_view TypeName() {
    return detail::typeName<T>;
}

/// The names of a scoped enumeration's values from 0 to 31, by value; empty where there is no such member.
template <class Enum>
constexpr std::span<const std::string_view> EnumNames() {
    return detail::enumNames<Enum>;
}

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view();
}

} // namespace velmora
