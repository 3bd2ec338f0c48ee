#pragma once

#include <cstdint>

/// The game's clock, in seconds. It moves once a frame: by the wall clock in a window, by a fixed step without one.
namespace velmora::Time {

inline constexpr float physicsStep = 1.f / 60.f;

/// This frame's length, scaled, and cut short after a stall.
float Delta();
float Now();
/// Real time, which ignores the scale.
float UnscaledDelta();
float UnscaledNow();
/// The two clocks in full, for deadlines that must stay exact after hours of play.
double PreciseNow();
double PreciseUnscaledNow();
int64_t Frame();

float Scale();
void SetScale(float scale);

/// Begins the next frame. For the engine's loop.
void Advance(float realSeconds);

} // namespace velmora::Time
