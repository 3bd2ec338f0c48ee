#include "services/tracking/DeviceProperties.h"

#include "engine/platform/Screen.h"
#include "framework/text/SettingAsset.h"

#include <algorithm>
#include <cctype>

#include <sys/utsname.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr int64_t bytesPerMb = int64_t{1} << 20;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

// The host name is left out: it often names the player.
DeviceProperties DeviceProperties::OfThisMachine() {
    DeviceProperties device;
    if (utsname system{}; uname(&system) == 0) {
        device.os = std::string(system.sysname) + " " + system.release;
        device.deviceModel = system.machine;
        device.cpuType = system.machine;
    }
    device.memoryMb = static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / bytesPerMb;
    if (const SettingAsset* settings = SettingReader::Asset())
        device.language = Lower(LanguageName(settings->Language));
    device.screenWidth = Screen::Width();
    device.screenHeight = Screen::Height();
    return device;
}

} // namespace velmora
