#pragma once

#include "engine/Engine.h"
#include "engine/platform/FramePacer.h"

#include <functional>
#include <optional>

namespace velmora {

/// The program around the engine: it runs frames until the game quits or the player leaves, and turns what the window
/// and the system say into pause, focus and quit. With a window, frames follow the wall clock at the engine's target
/// rate, sleeping between them; headless, each frame is one fixed step, as fast as it goes, and nothing is drawn unless
/// `drawFrames` asks for it or a screenshot is taken. Closing the window, SIGINT and SIGTERM pause the engine, which
/// saves, and end the run with 0. A program has one, which owns the engine.
class Application {
public:
    /// The fixed clock of a headless run.
    static constexpr float fixedStep = 1.f / 60.f;
    /// How often a minimised window looks for events and lets requests under way go on.
    static constexpr std::chrono::milliseconds idlePeriod{100};

    /// Throws `std::runtime_error`, with one clear line, when the engine cannot start.
    explicit Application(EngineOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    Engine& GetEngine() { return *engine; }
    bool IsHeadless() const;

    /// Runs frames until the run ends, and gives the program's exit code.
    int Run();
    /// Runs one frame, and tells whether the run goes on.
    bool RunFrame();
    /// Acts on what the window reported: minimising pauses and idles, focus goes to the game, closing ends the run.
    void Handle(const WindowEvents& events);
    /// Draws the frame as it stands and saves it.
    bool SaveScreenshot(const Path& file);

    /// Asked when the window is closed, if set: false keeps the run going, for a program that asks first and ends the
    /// run itself with `Engine::Quit`.
    std::function<bool()> confirmClose;

private:
    void StepFrame();
    void Finish();

    std::optional<Engine> engine;
    FramePacer pacer;
    bool minimized = false;
    bool closing = false;
    bool finished = false;
};

} // namespace velmora
