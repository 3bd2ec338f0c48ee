#pragma once

#include "engine/core/Math.h"

#include <cstdint>

/// The game's one stream of chance. The same seed gives the same numbers on every machine.
namespace velmora::Random {

void Seed(uint32_t seed);

/// Excludes `end`, unless the range is empty: that gives `begin`.
int Range(int begin, int end);
/// Includes both ends.
float Range(float low, float high);
/// In [0, 1].
float Value();

Vec2 InUnitCircle();
Vec3 InUnitSphere();
Quat Rotation();

} // namespace velmora::Random
