/*
 * Draws its numbers from one shared Mersenne Twister, seeded from the system until `Seed` restarts
 * it, so the order of calls decides what each caller gets.
 */
#include "engine/core/Random.h"

#include <random>

namespace velmora::Random {
namespace {

std::mt19937 generator{std::random_device{}()};

template <class Vector>
Vector InUnitBall() {
    Vector point;
    // Points in the corners of the cube are drawn again, which leaves the rest spread evenly over
    // the ball.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1.f);
    return point;
}

} // namespace

void Seed(uint32_t seed) {
    generator.seed(seed);
}

int Range(int begin, int end) {
    const int64_t span = int64_t{end} - begin;
    // A negative span counts down: from 5 to 2 gives 5, 4 or 3, so `end` stays out.
    return span == 0 ? begin : static_cast<int>(begin + static_cast<int64_t>(generator()) % span * (span < 0 ? -1 : 1));
}

float Range(float low, float high) {
    return Lerp(low, high, Value());
}

float Value() {
    // A float holds 24 bits exactly, so the quotient can reach 1 but not pass it.
    constexpr uint32_t mantissa = (1u << 24) - 1;
    return static_cast<float>(generator() & mantissa) / mantissa;
}

Vec2 InUnitCircle() {
    return InUnitBall<Vec2>();
}

Vec3 InUnitSphere() {
    return InUnitBall<Vec3>();
}

Quat Rotation() {
    const auto point = InUnitBall<Vec4>();
    return glm::normalize(Quat(point.w, point.x, point.y, point.z));
}

} // namespace velmora::Random
