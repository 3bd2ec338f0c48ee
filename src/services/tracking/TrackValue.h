#pragma once

#include <fmt/core.h>

#include <concepts>
#include <string>
#include <string_view>

namespace velmora {

/// One parameter of a tracking event, already in the text form that goes on the wire. Numbers are written the same
/// in every locale: integers in decimal, floating values in the shortest form that reads back the same.
class TrackValue {
public:
    TrackValue(std::string_view value) : text(value) {}
    TrackValue(const char* value) : text(value) {}
    TrackValue(const std::string& value) : text(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    TrackValue(T value) : text(fmt::format("{}", value)) {}
    template <std::floating_point T>
    TrackValue(T value) : text(fmt::format("{}", value)) {}

    const std::string& Text() const { return text; }

private:
    std::string text;
};

/// Text made safe to stand between the quotes of a JSON string. Quotes, backslashes and control characters are
/// escaped, and so is every plus of a run of three, which the offline queue uses to separate its items; all other
/// bytes, UTF-8 included, stay as they are.
std::string EscapeTrackText(std::string_view text);

} // namespace velmora
