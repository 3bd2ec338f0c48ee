#pragma once

#include <chrono>

namespace velmora {

/// What a frame cost on the wall clock, and the part of it spent on the graphics device's work: drawing the cameras
/// and showing the picture, and the blits, read-backs and photos that updates make. Unless the device is waited for,
/// the drawing part is only what it took to hand the work over.
struct FrameTiming {
    float frameMs = 0.f;
    float drawMs = 0.f;
    /// The frame read or opened a scene: a pause that the player expects, unlike a slow frame in play.
    bool loadedScene = false;

    /// The frame without its drawing.
    float LogicMs() const { return frameMs - drawMs; }
};

/// Times the parts of one frame. The engine keeps one and starts it afresh with each frame.
class FrameStopwatch {
public:
    using Clock = std::chrono::steady_clock;

    void BeginFrame() {
        frameStart = Clock::now();
        drawing = {};
    }
    void BeginDrawing() { drawStart = Clock::now(); }
    void EndDrawing() { drawing += Clock::now() - drawStart; }
    /// Device work timed elsewhere in the frame.
    void AddDrawing(Clock::duration span) { drawing += span; }
    FrameTiming EndFrame(bool loadedScene) const {
        return {Milliseconds(Clock::now() - frameStart), Milliseconds(drawing), loadedScene};
    }

private:
    static float Milliseconds(Clock::duration span) { return std::chrono::duration<float, std::milli>(span).count(); }

    Clock::time_point frameStart;
    Clock::time_point drawStart;
    Clock::duration drawing{};
};

} // namespace velmora
