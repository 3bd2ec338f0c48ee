#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace velmora {

class Fields;

/// Colours and opacities blended over [0, 1]. Authored as `{"colors": [{"time": 0, "color": "#FF7FA5"}, ...]}`, with
/// optional `"alphas": [{"time": 0, "alpha": 1}, ...]`.
struct Gradient {
    struct ColorKey {
        void Describe(Fields& fields);
        bool operator==(const ColorKey&) const = default;

        float time = 0.f;
        Color color = Color::white;
    };

    struct AlphaKey {
        void Describe(Fields& fields);
        bool operator==(const AlphaKey&) const = default;

        float time = 0.f;
        float alpha = 1.f;
    };

    /// White where there are no colour keys, and opaque where there are no alpha keys.
    Color Evaluate(float time) const;
    void Describe(Fields& fields);
    bool operator==(const Gradient&) const = default;

    std::vector<ColorKey> colorKeys; ///< By rising time, like the alpha keys.
    std::vector<AlphaKey> alphaKeys;
};

} // namespace velmora
