#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace velmora {

class Fields;

/// A smooth curve through (time, value) keys that never overshoots them. Authored as `[[0, 0], [0.5, 1], [1, 0]]`.
struct Curve {
    /// Holds the first and last values outside the keys; 0 without keys.
    float Evaluate(float time) const;

    std::vector<Vec2> keys; ///< By rising time.
};

void Visit(Fields& fields, Curve& curve);

} // namespace velmora
