#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The parts between the separators, empty ones included: "a,,b" gives "a", "" and "b", and "" gives one empty part.
std::vector<std::string> SplitText(std::string_view text, std::string_view separator);

} // namespace velmora
