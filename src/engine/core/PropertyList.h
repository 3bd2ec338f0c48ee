#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

/// Property lists, XML or binary, read into JSON: dictionaries become objects, arrays arrays, texts and numbers stay
/// what they are, and dates and data become null.
namespace velmora::PropertyList {

/// None when the bytes are no property list.
std::optional<nlohmann::json> Parse(std::string_view bytes);

} // namespace velmora::PropertyList
