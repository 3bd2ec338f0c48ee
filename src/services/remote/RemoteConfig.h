#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Remote values, which the companion library stores in the preferences under "rmtcfg_", over the defaults packaged in
/// "store/remoteconfig.plist"; and the four A/B presets that start-up picks from them. Static, for the run; the
/// defaults are read once, on first need.
class RemoteConfig {
public:
    static constexpr std::string_view localConfigFile = "store/remoteconfig.plist";
    static constexpr std::string_view prefPrefix = "rmtcfg_";
    static constexpr std::string_view remoteConfigInitKey = "rmtcfg_inited";
    static constexpr int firstConfVersion = 1080;
    static constexpr int lastConfVersion = 1083;

    /// What a configuration version turns on.
    struct Preset {
        int confversion = 0;
        int room_upgrade = 0;
        int interstitial_timer = 0;
    };

    static bool IsInited();
    /// The remote value, else the packaged default, else none. An empty remote value counts as missing.
    static std::optional<std::string> GetRemoteConfigValue(std::string_view key);
    /// 0 when there is none, or when it is no whole number.
    static int GetRemoteConfigIntValue(std::string_view key);
    /// 0 when there is none, or when it is no number.
    static float GetRemoteConfigFloatValue(std::string_view key);
    static void ReadLocalConfigInfo();
    /// The preset for a fallback version; any unknown one gets the last.
    static Preset PresetFor(int lastConfversion);

    static inline std::optional<std::map<std::string, std::string, std::less<>>> defaultValueDict;
};

} // namespace velmora
