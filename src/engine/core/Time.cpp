/*
 * Keeps a scaled and a real clock that `Advance` alone moves, so whoever asks between two calls
 * gets the same time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace velmora::Time {
namespace {

constexpr float longestFrame = 0.1f;

float timeScale = 1.f;
float delta = 0.f;
float unscaledDelta = 0.f;
// Summed as doubles, since a float would swallow short frames once the total is large.
double now = 0.0;
double unscaledNow = 0.0;
int64_t frame = 0;

} // namespace

float Delta() {
    return delta;
}

float Now() {
    return static_cast<float>(now);
}

float UnscaledDelta() {
    return unscaledDelta;
}

float UnscaledNow() {
    return static_cast<float>(unscaledNow);
}

double PreciseNow() {
    return now;
}

double PreciseUnscaledNow() {
    return unscaledNow;
}

int64_t Frame() {
    return frame;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = scale;
}

void Advance(float realSeconds) {
    unscaledDelta = realSeconds;
    // Cut first, scaled second: a stall of 0.5 at scale 2 gives 0.2, while the real clock gets the
    // full 0.5.
    delta = std::min(realSeconds, longestFrame) * timeScale;
    now += static_cast<double>(delta);
    unscaledNow += static_cast<double>(unscaledDelta);
    ++frame;
}

} // namespace velmora::Time
