/*
 * Reads and writes single settings by key through the preferences, following each write with a
 * save. Texts and integers pass straight through. Floats travel as text: the float overload
 * formats the number and hands it to the text overload, and the float getter parses that text
 * back.
 */
#include "flow/settings/GameSetting.h"

#include "engine/platform/Preferences.h"

#include <fmt/core.h>

#include <charconv>

namespace velmora {

void GameSetting::SetConfig(std::string_view name, std::string_view value) {
    Preferences::SetString(name, value);
    Preferences::Save();
}

void GameSetting::SetConfig(std::string_view name, int value) {
    Preferences::SetInt(name, value);
    Preferences::Save();
}

// The preferences hold only integers and texts, and a text in shortest form loses nothing.
void GameSetting::SetConfig(std::string_view name, float value) {
    // The formatted string is a temporary that lives until the end of this statement, so the view
    // into it stays valid for the whole call.
    SetConfig(name, std::string_view(fmt::format("{}", value)));
}

std::string GameSetting::GetConfig(std::string_view name, std::string_view defaultValue) {
    return Preferences::GetString(name, defaultValue);
}

int GameSetting::GetConfig_Int(std::string_view name, int defaultValue) {
    return Preferences::GetInt(name, defaultValue);
}

float GameSetting::GetConfig_Float(std::string_view name, float defaultValue) {
    const std::string text = Preferences::GetString(name);
    float value = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to parse. "1.5" gives 1.5, but "1.5x" leaves the x unread and yields the
    // default, as does a number outside the float range.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

} // namespace velmora
