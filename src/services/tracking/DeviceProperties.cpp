#include "services/tracking/DeviceProperties.h"

#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "framework/text/SettingAsset.h"

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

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
    if (const SettingAsset* settings = SettingReader::Asset())
        device.language = Lower(LanguageName(settings->Language));
    device.screenWidth = Screen::Width();
    device.screenHeight = Screen::Height();
    device.maxTextureSize = SystemInfo::MaxTextureSize();
    device.shaderLevel = SystemInfo::GraphicsShaderLevel();
    return device;
}

} // namespace velmora
