#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// Settings that outlast a run, kept in the preferences under the caller's own keys. Every write is saved at once.
class GameSetting {
public:
    static void SetConfig(std::string_view name, std::string_view value);
    static void SetConfig(std::string_view name, int value);
    /// Kept as the shortest text that reads back as the same float.
    static void SetConfig(std::string_view name, float value);
    static std::string GetConfig(std::string_view name, std::string_view defaultValue);
    static int GetConfig_Int(std::string_view name, int defaultValue);
    /// The default also when the stored value is no number.
    static float GetConfig_Float(std::string_view name, float defaultValue);
};

} // namespace velmora
