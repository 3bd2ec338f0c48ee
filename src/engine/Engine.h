#pragma once

#include "engine/core/Files.h"
#include "engine/platform/FrameTiming.h"
#include "engine/platform/Window.h"

#include <memory>

namespace velmora {

struct EngineOptions {
    Path contentFolder = SharedFolder() / "content";
    /// Where the player's files live. Empty keeps the preferences in memory.
    Path dataFolder;
    /// None runs without drawing.
    std::optional<WindowOptions> window;
};

/// Owns the world and the systems around it, and runs the frame. A program has one, which outlives everything else.
class Engine {
public:
    /// Throws `std::runtime_error`, with one clear line, when the machine or the content folder will not do.
    explicit Engine(EngineOptions engineOptions);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// Runs one frame that took this long.
    void Step(float seconds);

    /// Tells the components, if it is a change. Pausing also saves the preferences.
    void SetPaused(bool pause);
    void SetFocused(bool focus);
    /// Ends the run after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    const Path& DataFolder() const { return options.dataFolder; }
    /// The cost of the last frame, and of its drawing.
    const FrameTiming& LastFrameTiming() const { return lastFrame; }

    int targetFrameRate = 60;
    /// Off, frames are stepped but not drawn, unless a picture is asked for.
    bool drawFrames = true;
    /// Waits for the device after drawing each frame, so that the drawing's cost is measured whole.
    bool finishFrames = false;

private:
    struct Systems;

    void StepPhysics();
    /// Logs how long after the start a scene showed first.
    void NoteFirstFrameOfScene();

    EngineOptions options;
    std::unique_ptr<Systems> systems;
    float physicsBacklog;
    bool paused = false;
    bool focused = true;
    bool quitting = false;
    FrameStopwatch stopwatch;
    FrameTiming lastFrame;
    std::string lastDrawnScene;
};

} // namespace velmora
