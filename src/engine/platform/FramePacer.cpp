#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace velmora {

FramePacer::FramePacer(int framesPerSecond) {
    SetRate(framesPerSecond);
}

void FramePacer::SetRate(int framesPerSecond) {
    period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1)));
}

float FramePacer::BeginFrame(Clock::time_point now) {
    const float seconds = started ? std::chrono::duration<float>(now - last).count() : 0.f;
    // Frames keep to a grid so that small lateness does not add up; one that is late by a whole frame restarts it.
    next = started && now < next + period ? next + period : now + period;
    last = now;
    started = true;
    return seconds;
}

} // namespace velmora
