/*
 * Escapes text for a JSON string in one pass, looking at each position for a long run of pluses
 * before it handles the single byte.
 */
#include "services/tracking/TrackValue.h"

namespace velmora {
namespace {

constexpr size_t separatorRun = 3;

size_t PlusRunAt(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && text[end] == '+')
        ++end;
    return end - at;
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default:
        // The cast keeps UTF-8 bytes, which are negative where char is signed, from passing for
        // control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            out += c;
    }
}

} // namespace

std::string EscapeTrackText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        // The whole run is escaped, however long: four pluses give four escapes, while "a++" stays
        // as it is.
        if (const size_t run = PlusRunAt(text, at); run >= separatorRun) {
            for (size_t i = 0; i < run; ++i)
                out += "\\u002b";
            at += run;
            continue;
        }
        AppendEscaped(out, text[at++]);
    }
    return out;
}

} // namespace velmora
