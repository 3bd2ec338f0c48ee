/*
 * Reads keyframe curves through `Fields`, checks their shape and samples them at a given time.
 * `Sample` relies on that shape: keys of one size, in order of time.
 */
#include "engine/animation/AnimationClip.h"

namespace velmora {

void AnimationCurve::Describe(Fields& fields) {
    fields("path", path);
    fields("property", property);
    fields("keys", keys);
    bool even = !keys.empty();
    for (const std::vector<float>& key : keys)
        even = even && key.size() == keys.front().size() && key.size() >= 2;
    fields.Require(even, "keys", "expected keys of a time and the same count of numbers");
    // Equal times are allowed and make a jump: at that very time the later key counts.
    for (size_t index = 1; index < keys.size(); ++index)
        fields.Require(keys[index][0] >= keys[index - 1][0], "keys", "the times must not go back");
}

void AnimationCurve::Sample(float time, std::span<float> values) const {
    if (keys.empty())
        return;
    // The first key strictly after `time`. Keys at 0 and 2 sampled at 0.5 give a share of 0.25;
    // outside the keys both neighbours are the same key, so the share is 0.
    const auto after = std::ranges::upper_bound(keys, time, {}, [](const std::vector<float>& key) { return key[0]; });
    const std::vector<float>& next = after == keys.end() ? keys.back() : *after;
    const std::vector<float>& previous = after == keys.begin() ? keys.front() : *(after - 1);
    const bool steps = property == "active" || property.ends_with(".enabled");
    const float share = steps || next[0] == previous[0] ? 0.f : InverseLerp(previous[0], next[0], time);
    for (size_t index = 0; index < values.size() && index + 1 < next.size(); ++index)
        values[index] = LerpUnclamped(previous[index + 1], next[index + 1], share);
}

void AnimationClip::Describe(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    fields("curves", curves);
    for (const AnimationCurve& curve : curves)
        if (!curve.keys.empty())
            length = std::max(length, curve.keys.back()[0]);
}

} // namespace velmora
