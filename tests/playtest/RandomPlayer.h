#pragma once

#include "engine/core/Math.h"

namespace velmora::playtest {

class Driver;

/// Presses and drags at random, on the interface's buttons and anywhere on the screen, a frame at a time, to shake
/// out what a careless player could break. Its chance is the driver's, so a seed replays it.
class RandomPlayer {
public:
    void Act(Driver& driver);

private:
    static constexpr float pressChance = 0.08f;
    static constexpr float buttonShare = 0.5f;
    static constexpr float liftChance = 0.05f;
    static constexpr float dragStep = 30.f; ///< Pixels a frame at most.

    Vec2 RandomPoint(Driver& driver) const;
    float Chance(Driver& driver) const;
};

} // namespace velmora::playtest
