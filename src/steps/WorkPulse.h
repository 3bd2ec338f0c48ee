#pragma once

#include "engine/core/Tracked.h"

namespace velmora {

/// The short buzz of work under way, as the knife cuts or the sprinkles pour: at most one each 0.05 s of real time.
/// `istouching` belongs to `owner` and stays set while the last buzz is too recent for another.
struct WorkPulse {
    static void Play(const Tracked& owner, bool& istouching);

    static constexpr int hapticType = 1;
    static constexpr float gap = 0.05f; ///< Seconds of real time.
};

} // namespace velmora
