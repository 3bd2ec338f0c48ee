#pragma once

#include "engine/core/Files.h"
#include "engine/platform/Window.h"
#include "framework/settings/Settings.h"

#include <optional>

namespace velmora {

/// What the command line asks of a run of the game.
struct LaunchOptions {
    std::optional<Path> dataFolder;
    std::optional<Path> configFile;
    /// "WxH"; none sizes the window to the display.
    std::optional<std::string> window;
    bool verbose = false;
};

/// A run's folders and settings, worked out before the engine starts. Throws `std::runtime_error` with one clear line
/// when they will not do: a bad settings file, a window size that is no size, a data folder that cannot be made.
struct Launch {
    static Launch Prepare(const LaunchOptions& options);
    /// `$XDG_DATA_HOME/velmora`, or under ~/.local/share.
    static Path DefaultDataFolder();
    static Vec2i ParseWindowSize(std::string_view text);

    Path dataFolder;
    Settings settings;
    Vec2i windowSize{};
};

} // namespace velmora
