#pragma once

#include "cake/lines/FreeLoftingGenerator.h"
#include "playtest/steps/LinePlayer.h"

namespace velmora {
class SqueezeState;
} // namespace velmora

namespace velmora::playtest {

/// Pipes cream along every guide line of a cream step with the bag.
class CreamPlayer : public LinePlayer<FreeLoftingGenerator> {
public:
    explicit CreamPlayer(SqueezeState& state);
};

} // namespace velmora::playtest
