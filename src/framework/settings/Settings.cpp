/*
 * Fills the settings from a JSON file by walking them with a JsonReader. Each Describe ties a key
 * to a member, and nested groups are read through their own Describe, so the layout of the file
 * follows that of the structs. Renaming a key here changes which files are understood.
 */
#include "framework/settings/Settings.h"

#include "engine/core/Json.h"

#include <fmt/core.h>

#include <cstdlib>

namespace velmora {
namespace {

const std::vector<std::string_view> networks{"auto", "wifi", "carrier", "offline"};

// An empty variable counts as unset. With XDG_CONFIG_HOME unset and HOME at /home/me, the fallback
// ".config" gives /home/me/.config; without HOME it is taken from the working directory.
Path HomeFolder(const char* variable, const char* fallback) {
    const char* set = std::getenv(variable);
    if (set && *set)
        return set;
    const char* home = std::getenv("HOME");
    return Path(home && *home ? home : ".") / fallback;
}

} // namespace

void Settings::Tracking::Describe(Fields& fields) {
    fields("appId", appId);
    fields("appKey", appKey);
    fields("trackBase", trackBase);
    fields("caskBase", caskBase);
    fields("caFile", caFile);
}

void Settings::Social::Describe(Fields& fields) {
    fields("appId", appId);
}

void Settings::Attribution::Describe(Fields& fields) {
    fields("appToken", appToken);
}

void Settings::Links::Describe(Fields& fields) {
    fields("twitter", twitter);
    fields("facebook", facebook);
    fields("instagram", instagram);
    fields("youtube", youtube);
    fields("site", site);
    fields("storeHost", storeHost);
    fields("privacy", privacy);
    fields("privacyIos", privacyIos);
    fields("consentCheckBase", consentCheckBase);
}

void Settings::Device::Describe(Fields& fields) {
    fields("network", network);
    // Has to follow the read above, since it tests the value just filled in.
    fields.Require(std::find(networks.begin(), networks.end(), network) != networks.end(), "network",
                   "expected auto, wifi, carrier or offline");
    fields("consent", consent);
    fields("channel", channel);
}

void Settings::Adverts::Describe(Fields& fields) {
    fields("rewarded", rewarded);
    fields("interstitial", interstitial);
    fields("banner", banner);
}

void Settings::Describe(Fields& fields) {
    fields("tracking", tracking);
    fields("social", social);
    fields("attribution", attribution);
    fields("links", links);
    fields("device", device);
    fields("adverts", adverts);
}

Settings Settings::Load(const Path& file) {
    Settings settings;
    if (!FileExists(file))
        return settings;
    // Errors raised in this block do not name the file, so the handler puts the path in front, as
    // in "settings.json: expected an object".
    try {
        const auto text = ReadFile(file);
        if (!text)
            throw JsonError("cannot be read");
        const Json json = ParseJson(*text);
        if (!json.is_object())
            throw JsonError("expected an object");
        JsonReader reader(json);
        Visit(reader, settings);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
    }
    return settings;
}

Path Settings::DefaultFile() {
    return HomeFolder("XDG_CONFIG_HOME", ".config") / "velmora" / "settings.json";
}

} // namespace velmora
