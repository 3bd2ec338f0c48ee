#pragma once

#include "engine/core/Gradient.h"

namespace velmora::ExtentionHelper {

/// The fractional part, in [0, 1) also below zero: -0.25 gives 0.75.
float Modf(float source);
/// Does nothing; kept for the gradients that name it.
void Lerp(Gradient& source, const Gradient& start, const Gradient& end, float lerpValue, float lerpAlpha);

} // namespace velmora::ExtentionHelper
