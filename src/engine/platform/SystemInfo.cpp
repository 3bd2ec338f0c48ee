/*
 * Answers each question from the source that knows it: the current OpenGL ES context, SDL, the C
 * library, or text files that the kernel and the distribution provide. Small helpers fetch and
 * trim that text and turn a missing file or context into an empty string, so the public functions
 * can test for emptiness and fall back. Nothing is cached; only the load time is kept, as a
 * substitute for the process's start.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/core/Files.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <sstream>

namespace velmora::SystemInfo {
namespace {

/// Not in the OpenGL ES headers; drivers that offer the query take it all the same.
constexpr GLenum totalMemoryKilobytes = 0x9048;
constexpr int kilobytesPerMegabyte = 1024;
constexpr int bytesPerMegabyte = 1024 * 1024;
/// Near enough the start, for when the kernel's record of it cannot be read.
const auto libraryLoaded = std::chrono::steady_clock::now();

// OpenGL calls need a current context, so the graphics queries ask this first.
bool HasContext() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

std::string GlText(GLenum name) {
    const auto* text = HasContext() ? reinterpret_cast<const char*>(glGetString(name)) : nullptr;
    return text ? text : "";
}

std::string Trimmed(std::string text) {
    const size_t end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    // Text of blanks alone is already empty here; the search then finds nothing, and the minimum
    // turns that into a count of 0.
    text.erase(0, std::min(text.find_first_not_of(" \t"), text.size()));
    return text;
}

std::string FirstLine(const Path& file) {
    const auto text = ReadFile(file);
    return text ? Trimmed(text->substr(0, text->find('\n'))) : "";
}

/// The value of `key=` or `key :` in a file of such lines.
std::string Entry(const Path& file, std::string_view key, char separator) {
    const auto text = ReadFile(file);
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Only the first separator splits the line, so the value may contain more of them. The key
        // is trimmed because `/proc/cpuinfo` pads its names with tabs.
        const size_t split = line.find(separator);
        if (split == std::string::npos || Trimmed(line.substr(0, split)) != key)
            continue;
        std::string value = Trimmed(line.substr(split + 1));
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // The first match wins, which suits `/proc/cpuinfo`, where the entries repeat for each
        // processor.
        return value;
    }
    return "";
}

bool ExtensionPresent(std::string_view name) {
    // The added spaces make only whole names match, also at either end of the list, and not a name
    // that merely begins a longer one.
    const std::string extensions = " " + GlText(GL_EXTENSIONS) + " ";
    return extensions.find(" " + std::string(name) + " ") != std::string::npos;
}

} // namespace

// Both numbers must be read: "OpenGL ES 3.1 Mesa" yields 3 and 1, hence 45, while "OpenGL ES 3"
// yields 0. The text is copied because `sscanf` needs a terminating zero, which a view does not
// promise.
int ShaderLevelOf(std::string_view version) {
    constexpr std::string_view prefix = "OpenGL ES ";
    int major = 0;
    int minor = 0;
    if (!version.starts_with(prefix) ||
        std::sscanf(std::string(version.substr(prefix.size())).c_str(), "%d.%d", &major, &minor) != 2)
        return 0;
    if (major < 3)
        return 25;
    if (major == 3 && minor == 0)
        return 35;
    return major == 3 && minor == 1 ? 45 : 50;
}

int GraphicsShaderLevel() {
    return ShaderLevelOf(GlText(GL_VERSION));
}

int GraphicsMemoryMb() {
    // The query is valid only where the driver lists this extension. It answers in kilobytes, so
    // 8388608 becomes 8192.
    if (HasContext() && ExtensionPresent("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        glGetIntegerv(totalMemoryKilobytes, &kilobytes);
        return kilobytes / kilobytesPerMegabyte;
    }
    // Otherwise the first of cards 0 to 3 whose driver publishes a total in bytes decides. A
    // missing file gives empty text, from which no number is read, and the search goes on.
    for (int card = 0; card < 4; ++card) {
        const std::string bytes = FirstLine(fmt::format("/sys/class/drm/card{}/device/mem_info_vram_total", card));
        if (long long total = 0; std::sscanf(bytes.c_str(), "%lld", &total) == 1)
            return static_cast<int>(total / bytesPerMegabyte);
    }
    return 0;
}

std::string GraphicsDeviceName() {
    return GlText(GL_RENDERER);
}

std::string GraphicsDeviceVendor() {
    return GlText(GL_VENDOR);
}

std::string GraphicsDeviceVersion() {
    return GlText(GL_VERSION);
}

std::string GraphicsDeviceType() {
    return HasContext() ? "OpenGLES3" : "Null";
}

int MaxTextureSize() {
    GLint size = 0;
    if (HasContext())
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

int SystemMemoryMb() {
    return SDL_GetSystemRAM();
}

// The kernel keeps the start in clock ticks since boot, as the 20th field after the command's name.
double SecondsSinceProcessStart() {
    constexpr int startField = 20;
    const auto text = ReadFile("/proc/self/stat");
    // The command's name stands in parentheses and may itself contain spaces or a closing one, so
    // the fields are counted from the last.
    const size_t nameEnd = text ? text->rfind(')') : std::string::npos;
    std::istringstream fields(nameEnd == std::string::npos ? "" : text->substr(nameEnd + 1));
    std::string field;
    // Each read overwrites the one before, leaving the 20th. If the text runs short, the stream
    // fails, and the check below notices.
    for (int index = 0; index < startField; ++index)
        fields >> field;
    double startTicks = 0.;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!fields || !(std::istringstream(field) >> startTicks) || ticksPerSecond <= 0 ||
        clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - libraryLoaded).count();
    // `CLOCK_BOOTTIME` includes time spent suspended, as the kernel's start value does. With 100
    // ticks a second, a start of 250000 is 2500 s after boot; at 2503.5 s the answer is 3.5.
    const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return sinceBoot - startTicks / static_cast<double>(ticksPerSecond);
}

int ProcessorCount() {
    return SDL_GetCPUCount();
}

std::string ProcessorType() {
    const std::string model = Entry("/proc/cpuinfo", "model name", ':');
    return model.empty() ? Entry("/proc/cpuinfo", "Hardware", ':') : model;
}

std::string PlatformName() {
    return SDL_GetPlatform();
}

std::string DeviceModel() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Trimming the joined text removes the space left over when one half is missing, and leaves
    // nothing when both are.
    const std::string model = Trimmed(vendor + " " + product);
    return model.empty() ? "PC" : model;
}

std::string DeviceName() {
    // The array starts zeroed and its last byte is withheld from the call, so the name is
    // terminated even at full length.
    std::array<char, HOST_NAME_MAX + 1> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "";
}

DeviceType GetDeviceType() {
    return DeviceType::Desktop;
}

std::string OperatingSystem() {
    utsname system{};
    const std::string kernel = uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "Linux";
    const std::string distribution = Entry("/etc/os-release", "PRETTY_NAME", '=');
    return distribution.empty() ? kernel : fmt::format("{} ({})", distribution, kernel);
}

} // namespace velmora::SystemInfo
