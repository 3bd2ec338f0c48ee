/*
 * Evaluates a gradient by searching the colour keys and the alpha keys separately and joining the
 * results, so the two lists may differ in length and times. Both must be sorted by time, since the
 * search stops at the first later key.
 */
#include "engine/core/Gradient.h"

#include "engine/core/Fields.h"

namespace velmora {
namespace {

template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, Value Key::* value, float time) {
    if (keys.empty())
        return Key{}.*value;
    // Keys at 0.2 and 0.6 with alphas 0 and 1 give 0.25 at time 0.3. Where two keys share a time,
    // the later one in the list holds from that time on, which makes a hard step.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return keys.front().*value;
    if (next == keys.end())
        return keys.back().*value;
    const Key& previous = *(next - 1);
    return Lerp(previous.*value, (*next).*value, InverseLerp(previous.time, next->time, time));
}

} // namespace

void Gradient::ColorKey::Describe(Fields& fields) {
    fields("time", time);
    fields("color", color);
}

void Gradient::AlphaKey::Describe(Fields& fields) {
    fields("time", time);
    fields("alpha", alpha);
}

Color Gradient::Evaluate(float time) const {
    return Blend(colorKeys, &ColorKey::color, time).WithAlpha(Blend(alphaKeys, &AlphaKey::alpha, time));
}

void Gradient::Describe(Fields& fields) {
    fields("colors", colorKeys);
    fields("alphas", alphaKeys);
}

} // namespace velmora
