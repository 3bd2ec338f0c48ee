/*
 * Cuts a text from left to right, copying the parts into strings of their own.
 */
#include "engine/core/Strings.h"

namespace velmora {

std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at position 0 without end.
    if (separator.empty())
        return {std::string(text)};
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + separator.size()))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
    return parts;
}

} // namespace velmora
