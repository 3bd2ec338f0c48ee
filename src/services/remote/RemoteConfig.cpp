/*
 * Looks up settings by key, taking a stored remote value first and a default from the bundled list
 * second. The list is read on the first lookup and kept. The number getters parse the text that
 * the lookup returns, so a missing key and unreadable text both come back as zero. PresetFor
 * stands apart and maps a configuration version to fixed values.
 */
#include "services/remote/RemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PropertyList.h"
#include "framework/native/QVUtils.h"

#include <charconv>

namespace velmora {
namespace {

constexpr int roomUpgradeOn = 1;
constexpr int defaultGap = 22;
constexpr int shortGap = 15;

template <class Number>
Number Parse(const std::optional<std::string>& text) {
    Number value{};
    if (!text)
        return value;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number that fits: "22" gives 22, but "22s", " 22" and a value too
    // large for the type give 0.
    return error == std::errc() && stop == end ? value : Number{};
}

} // namespace

bool RemoteConfig::IsInited() {
    return Preferences::GetInt(remoteConfigInitKey) == 1;
}

// A missing or broken file leaves the defaults empty: then only remote values count.
void RemoteConfig::ReadLocalConfigInfo() {
    if (defaultValueDict)
        return;
    // The empty table is set up before the file is read. A failed read is therefore not tried
    // again at each lookup, and GetRemoteConfigValue can use the table without testing for it.
    defaultValueDict.emplace();
    Json list;
    try {
        list = ReadPropertyList(QVUtils::ReadStreamingAssetsFileAllText(std::string(localConfigFile)));
    } catch (const JsonError& error) {
        Log::Warning("RemoteConfig: no defaults in {}: {}", localConfigFile, error.what());
        return;
    }
    if (!list.is_array()) {
        Log::Warning("RemoteConfig: no defaults in {}: not a list", localConfigFile);
        return;
    }
    for (const Json& entry : list) {
        const auto id = entry.find("ConfigId");
        const auto value = entry.find("DefaultValue");
        // Both fields must be strings, so a default written as a plain number in the list is
        // skipped and its key counts as missing.
        if (id != entry.end() && value != entry.end() && id->is_string() && value->is_string())
            defaultValueDict->emplace(id->get<std::string>(), value->get<std::string>());
    }
}

std::optional<std::string> RemoteConfig::GetRemoteConfigValue(std::string_view key) {
    ReadLocalConfigInfo();
    // An empty stored text counts as no remote value, so a remote setting cannot blank out a
    // default; it falls through to the local one.
    if (std::string remote = Preferences::GetString(std::string(prefPrefix) + std::string(key)); !remote.empty()) {
        Log::Info("RemoteConfig: remote value found, {} = {}", key, remote);
        return remote;
    }
    if (const auto found = defaultValueDict->find(key); found != defaultValueDict->end()) {
        Log::Info("RemoteConfig: local value found, {} = {}", key, found->second);
        return found->second;
    }
    Log::Info("RemoteConfig: value not found, {}", key);
    // No value is kept apart from an empty text here, though the number getters turn both into 0.
    return std::nullopt;
}

int RemoteConfig::GetRemoteConfigIntValue(std::string_view key) {
    Log::Info("RemoteConfig: int value of {}", key);
    return Parse<int>(GetRemoteConfigValue(key));
}

float RemoteConfig::GetRemoteConfigFloatValue(std::string_view key) {
    Log::Info("RemoteConfig: float value of {}", key);
    return Parse<float>(GetRemoteConfigValue(key));
}

RemoteConfig::Preset RemoteConfig::PresetFor(int lastConfversion) {
    // The version returned can differ from the one passed in: a number outside the three known
    // ones yields lastConfVersion with 0 and a gap of 22. The third known version is the one with
    // the shorter gap, 15.
    switch (lastConfversion) {
    case firstConfVersion: return {firstConfVersion, 0, defaultGap};
    case firstConfVersion + 1: return {firstConfVersion + 1, roomUpgradeOn, defaultGap};
    case firstConfVersion + 2: return {firstConfVersion + 2, roomUpgradeOn, shortGap};
    default: return {lastConfVersion, 0, defaultGap};
    }
}

} // namespace velmora
