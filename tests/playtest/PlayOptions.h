#pragma once

#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

#include <cstdint>
#include <optional>

namespace velmora::playtest {

/// How the automatic player chooses what to do.
enum class PlayStyle {
    Best,   ///< The preferred items.
    Wrong,  ///< Other free items.
    Random, ///< Random presses and drags on everything.
};

/// What one run of the automatic player is asked to do, as its command line says it.
struct PlayOptions {
    std::optional<Path> dataFolder;
    std::optional<Path> configFile;
    /// Prepared as the next order in the save.
    std::optional<int> level;
    /// Orders to play; 0 only reaches the room.
    int count = 1;
    PlayStyle style = PlayStyle::Best;
    /// How long random play goes on.
    int frames = 3600;
    uint32_t seed = 1;
    /// Draws and finishes every frame, for timing.
    bool draw = false;
    /// The game's screen, in pixels: any shape from 9:20 to 3:4 is laid out as a phone of that shape would be.
    Vec2i screen = Screen::defaultSize;
    std::optional<Path> shots;
    std::optional<Path> report;
};

} // namespace velmora::playtest
