#pragma once

#include "cake/lines/PlacementGenerator.h"
#include "playtest/steps/LinePlayer.h"

namespace velmora {
class PlacementState;
} // namespace velmora

namespace velmora::playtest {

/// Lays rows of decorations along every guide line of a placement step with the decoration bag.
class PlacementPlayer : public LinePlayer<PlacementGenerator> {
public:
    explicit PlacementPlayer(PlacementState& state);
};

} // namespace velmora::playtest
