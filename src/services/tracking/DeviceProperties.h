#pragma once

#include <string>
#include <vector>

namespace velmora {

/// What the install event tells of the machine. Made when asked; nothing holds it.
struct DeviceProperties {
    /// Read from the system; what it cannot tell stays empty or 0.
    static DeviceProperties OfThisMachine();
    static std::string FormatRuns(const std::vector<int>& formats);

    std::string os, deviceName, deviceModel, cpuType;
    int64_t memoryMb = 0;
    std::string gpuName;
    int64_t gpuMemoryMb = 0;
    std::string gpuType, gpuVersion;
    std::string language; ///< The build's language, in lower case.
    int screenWidth = 0, screenHeight = 0;
    /// The supported formats' numbers in hexadecimal, separated by "|", a run of consecutive ones written as its first,
    /// "-" and its length: "0-2".
    std::string textureFormats;
    int maxTextureSize = 0;
    int shaderLevel = 0;
};

} // namespace velmora
