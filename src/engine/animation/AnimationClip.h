#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace velmora {

/// One animated value of an object below the animator's: "position", "rotation" (Euler degrees) or "scale" of its
/// local pose, "active", or an authored field of one of its components, written "Component.field" ("enabled" too).
/// Each key is a time in seconds followed by the value's numbers; between keys the value moves in a straight line,
/// and "active" and "enabled" step.
struct AnimationCurve {
    void Describe(Fields& fields);
    /// The numbers of the value at that time, clamped to the keys.
    void Sample(float time, std::span<float> values) const;
    size_t Size() const { return keys.empty() ? 0 : keys.front().size() - 1; }

    std::string path; ///< From the animator's object; empty for that object itself.
    std::string property;
    std::vector<std::vector<float>> keys;
};

/// Keyframes for the objects below an animator, played by the states of an `AnimatorController`. Loaded from JSON:
///
///     {"length": 1.32, "loop": false, "curves": [{"path": "Rig", "property": "position",
///                                                "keys": [[0, 0, 5, -10], [1.32, 0, 12, -4]]}]}
class AnimationClip final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Seconds; at least the time of the last key.
    float length = 0.f;
    bool loop = false;
    std::vector<AnimationCurve> curves;
};

} // namespace velmora
