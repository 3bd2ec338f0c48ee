#pragma once

#include <chrono>

namespace velmora {

/// Spaces frames at a steady rate. Vsync may not wait, so the frame loop sleeps until the next frame is due instead of
/// spinning. After a stall it starts afresh rather than rushing to catch up. The application owns one for its run.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond);

    void SetRate(int framesPerSecond);
    /// Marks the start of a frame, and tells how long the last one lasted, in seconds; 0 for the first.
    float BeginFrame(Clock::time_point now);
    /// When the next frame is due: the caller sleeps until then.
    Clock::time_point NextFrame() const { return next; }

private:
    Clock::duration period;
    Clock::time_point last;
    Clock::time_point next;
    bool started = false;
};

} // namespace velmora
