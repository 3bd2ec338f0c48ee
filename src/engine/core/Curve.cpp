/*
 * Evaluates a cubic Hermite curve through the keys, with tangents worked out from the neighbouring
 * slopes at each call. `Evaluate` finds the span around the time and calls `Tangent` only between
 * two keys, which is why that function can assume at least two.
 */
#include "engine/core/Curve.h"

#include "engine/core/Fields.h"

namespace velmora {
namespace {

float Slope(Vec2 from, Vec2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0.f;
}

/// The harmonic mean of the neighbouring slopes keeps each span monotone.
float Tangent(const std::vector<Vec2>& keys, size_t index) {
    if (index == 0)
        return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size())
        return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or a flat side the tangent is 0, so the curve
    // does not pass the key's value.
    return before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
}

} // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0.f;
    size_t next = 0;
    // Steps past all keys at the same time, so the last of them counts and the span found has a
    // width above 0.
    while (next < keys.size() && keys[next].x <= time)
        ++next;
    if (next == 0)
        return keys.front().y;
    if (next == keys.size())
        return keys.back().y;

    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float t = InverseLerp(from.x, to.x, time);
    const float bend = Tangent(keys, next - 1) * (1.f - t) - Tangent(keys, next) * t;
    // For keys (0, 0), (0.5, 1), (1, 0) at 0.25, t is 0.5 and the tangents are 2 and 0: 0.5 + 1 *
    // 0.25 * 0.5 = 0.625.
    return Lerp(from.y, to.y, t * t * (3.f - 2.f * t)) + bend * t * (1.f - t) * (to.x - from.x);
}

void Visit(Fields& fields, Curve& curve) {
    Visit(fields, curve.keys);
}

} // namespace velmora
