#include "framework/helpers/ExtentionHelper.h"

#include <cmath>

namespace velmora::ExtentionHelper {

float Modf(float source) {
    return source - static_cast<float>(static_cast<int32_t>(std::floor(source)));
}

void Lerp(Gradient& /*source*/, const Gradient& /*start*/, const Gradient& /*end*/, float /*lerpValue*/,
          float /*lerpAlpha*/) {}

} // namespace velmora::ExtentionHelper
