#pragma once

#include "app/Launch.h"
#include "desktop/DesktopLibrary.h"
#include "desktop/analytics/DesktopAttributionClient.h"
#include "desktop/analytics/DesktopSocialClient.h"
#include "engine/platform/Application.h"

#include <optional>

namespace velmora {

/// One run of the game, wired as every program that plays it needs: the settings handed to the services, the
/// desktop companion installed before the first scene, and the engine with its window. The game's program and the
/// automatic player both start through it, so that they play the same game. A program makes one, on its stack, and it
/// lives for the run; its end lets what is still being sent go out and takes the companion away.
class GameRun {
public:
    static constexpr const char* firstScene = "Init";

    /// Throws `std::runtime_error`, with one clear line, when the engine cannot start.
    GameRun(const Launch& launch, const WindowOptions& window, bool verbose);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    Application& App() { return *application; }
    /// Opens the first scene, which brings the game up.
    void Start();
    /// Runs frames until the game ends, and gives the program's exit code.
    int Run();
    /// A scene could not be loaded, which ends the run.
    bool Failed() const { return failed; }

private:
    DesktopSocialClient social;
    DesktopAttributionClient attribution;
    std::optional<Application> application;
    std::optional<DesktopLibrary> companion;
    bool failed = false;
};

} // namespace velmora
