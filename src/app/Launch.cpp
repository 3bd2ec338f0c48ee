/*
 * Turns the command line's options into a `Launch`, filling in a default for what was not given.
 * `Prepare` loads the settings and reads the window size before it touches the disk, so a mistake
 * in either creates no data folder.
 */
#include "app/Launch.h"

#include "engine/core/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int smallestWindow = 64;
constexpr int largestWindow = 16384;

// Takes the text only if all of it is one number: "540" gives 540, while "540px", an empty text
// and a number too large for `int` give none.
std::optional<int> Whole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

Path Launch::DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset; with no home either, the path starts at
    // the current folder.
    if (data && *data)
        return Path(data) / "velmora";
    const char* home = std::getenv("HOME");
    return Path(home && *home ? home : ".") / ".local" / "share" / "velmora";
}

Vec2i Launch::ParseWindowSize(std::string_view text) {
    // Only the first 'x' splits the text, so "540x960x2" leaves "960x2" as the height, which is no
    // whole number and is refused.
    const size_t cross = text.find('x');
    const auto width = cross == std::string_view::npos ? std::nullopt : Whole(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : Whole(text.substr(cross + 1));
    const auto fits = [](std::optional<int> side) { return side && *side >= smallestWindow && *side <= largestWindow; };
    if (!fits(width) || !fits(height))
        throw std::runtime_error(fmt::format("--window {}: expected a size such as 540x960, each side from {} to {}",
                                             text, smallestWindow, largestWindow));
    return {*width, *height};
}

Launch Launch::Prepare(const LaunchOptions& options) {
    Launch launch;
    launch.dataFolder = options.dataFolder.value_or(DefaultDataFolder());
    try {
        launch.settings = Settings::Load(options.configFile.value_or(Settings::DefaultFile()));
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("bad settings: {}", error.what()));
    }
    if (options.window)
        launch.windowSize = ParseWindowSize(*options.window);
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(launch.dataFolder, error);
    if (error || !std::filesystem::is_directory(launch.dataFolder))
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", launch.dataFolder.string(),
                                             error ? error.message() : "it is not a folder"));
    return launch;
}

} // namespace velmora
