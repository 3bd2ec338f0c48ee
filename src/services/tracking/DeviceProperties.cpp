/*
 * Fills one plain struct with what the system, the screen and the settings asset say of the
 * machine, reading everything afresh at each call. The supported texture formats take one step
 * more: their enum values go into a list of numbers, which FormatRuns packs into a short text.
 */
#include "services/tracking/DeviceProperties.h"

#include "engine/render/Texture.h"

#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "framework/text/SettingAsset.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace velmora {
namespace {

// Works byte by byte. The lambda takes an unsigned char because std::tolower is undefined for the
// negative values that a signed char can hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

// The machine's network name often names its owner, so the model stands for the device's name too, as a phone's
// name would.
DeviceProperties DeviceProperties::OfThisMachine() {
    DeviceProperties device;
    device.os = SystemInfo::OperatingSystem();
    device.deviceModel = SystemInfo::DeviceModel();
    device.deviceName = device.deviceModel;
    device.cpuType = SystemInfo::ProcessorType();
    device.memoryMb = SystemInfo::SystemMemoryMb();
    device.gpuName = SystemInfo::GraphicsDeviceName();
    device.gpuMemoryMb = SystemInfo::GraphicsMemoryMb();
    device.gpuType = SystemInfo::GraphicsDeviceType();
    device.gpuVersion = SystemInfo::GraphicsDeviceVersion();
    // Without a settings asset the language stays empty.
    if (const SettingAsset* settings = SettingReader::Asset())
        device.language = Lower(LanguageName(settings->Language));
    device.screenWidth = Screen::Width();
    device.screenHeight = Screen::Height();
    device.maxTextureSize = SystemInfo::MaxTextureSize();
    device.shaderLevel = SystemInfo::GraphicsShaderLevel();
    std::vector<int> formats;
    for (const TextureFormat format : SupportedTextureFormats())
        formats.push_back(static_cast<int>(format));
    device.textureFormats = FormatRuns(formats);
    return device;
}

// Runs are sought in the order given, so an unsorted list only yields more of them. The numbers 1,
// 2, 3, 10 become "1-3|A", and an empty list gives an empty text. The length is hexadecimal too:
// sixteen in a row from 0 are "0-10".
std::string DeviceProperties::FormatRuns(const std::vector<int>& formats) {
    std::string text;
    for (size_t start = 0; start < formats.size();) {
        size_t end = start + 1;
        while (end < formats.size() && formats[end] == formats[end - 1] + 1)
            ++end;
        text += fmt::format("{}{:X}", text.empty() ? "" : "|", formats[start]);
        if (end - start > 1)
            text += fmt::format("-{:X}", end - start);
        start = end;
    }
    return text;
}

} // namespace velmora
