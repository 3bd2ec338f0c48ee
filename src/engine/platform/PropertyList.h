#pragma once

#include "engine/core/Json.h"

#include <string_view>

namespace velmora {

/// Reads a property list, in its XML or its binary form, as JSON: dictionaries become objects and arrays arrays; data
/// becomes Base64 text, and a date its seconds since 1970 in UTC. Throws `JsonError` when the bytes are not a property
/// list.
Json ReadPropertyList(std::string_view bytes);

} // namespace velmora
