/*
 * Names the kinds of bound values for messages and converts them to float.
 */
#include "engine/ui/binding/BindingValue.h"

namespace velmora {

std::string_view KindOf(const BindingValue& value) {
    // In the order of the variant's alternatives, since index() picks the entry: an int has index
    // 2.
    static constexpr std::string_view kinds[] = {"nothing",  "a bool", "an int",   "a float",
                                                 "a vector", "a text", "an asset", "an object"};
    return kinds[value.index()];
}

std::optional<float> BindingConversion<float>::From(const BindingValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return 0.f;
    if (const int* whole = std::get_if<int>(&value))
        return static_cast<float>(*whole);
    const float* held = std::get_if<float>(&value);
    // A bool or a text ends here without a result.
    return held ? std::optional(*held) : std::nullopt;
}

} // namespace velmora
