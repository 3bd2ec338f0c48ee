#pragma once

#include <string>
#include <string_view>

/// What the game may learn of the machine: to pick its quality level, and to describe the device in reports. Each
/// answer is read when asked; those of the graphics device need the window's context, and are empty or 0 without one.
namespace velmora::SystemInfo {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// A ladder of the graphics API's levels: OpenGL ES 2 is 25, 3.0 is 35, 3.1 is 45, 3.2 and later 50.
int GraphicsShaderLevel();
/// Megabytes of memory of the graphics device; 0 when it does not say.
int GraphicsMemoryMb();
std::string GraphicsDeviceName();
std::string GraphicsDeviceVendor();
std::string GraphicsDeviceVersion();
/// The kind of graphics API: "OpenGLES3", or "Null" without a device.
std::string GraphicsDeviceType();
int MaxTextureSize();

int SystemMemoryMb();
/// Seconds since the system started this process, loading of its libraries included; for launch times.
double SecondsSinceProcessStart();
int ProcessorCount();
std::string ProcessorType();

/// "Linux".
std::string PlatformName();
/// The maker and model of the machine, as its firmware names them.
std::string DeviceModel();
/// The machine's own name on the network.
std::string DeviceName();
DeviceType GetDeviceType();
/// The distribution's name and the kernel's version.
std::string OperatingSystem();

/// The level of a version text such as "OpenGL ES 3.0 Mesa 22.3.6"; 0 for one that is not OpenGL ES.
int ShaderLevelOf(std::string_view version);

} // namespace velmora::SystemInfo
