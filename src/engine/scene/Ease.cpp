/*
 * Maps an ease to a glm easing function and applies it to a progress.
 */
#include "engine/scene/Ease.h"

#include "engine/core/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <array>

namespace velmora {

float Eased(Ease ease, float t) {
    using Shape = float (*)(const float&);
    // The order must match `Ease`, whose value is the index: `InQuad` is 4 and picks
    // `quadraticEaseIn`.
    static constexpr std::array<Shape, 22> shapes{
        glm::linearInterpolation, glm::sineEaseIn,       glm::sineEaseOut,        glm::sineEaseInOut,
        glm::quadraticEaseIn,     glm::quadraticEaseOut, glm::quadraticEaseInOut, glm::cubicEaseIn,
        glm::cubicEaseOut,        glm::cubicEaseInOut,   glm::quarticEaseIn,      glm::quarticEaseOut,
        glm::quarticEaseInOut,    glm::backEaseIn,       glm::backEaseOut,        glm::backEaseInOut,
        glm::elasticEaseIn,       glm::elasticEaseOut,   glm::elasticEaseInOut,   glm::bounceEaseIn,
        glm::bounceEaseOut,       glm::bounceEaseInOut,
    };
    // From 0 down and from 1 up the shape is bypassed, so 1.2 gives exactly 1 and rounding cannot
    // spoil the ends.
    return t > 0.f && t < 1.f ? shapes[static_cast<size_t>(ease)](t) : Clamp01(t);
}

} // namespace velmora
