#include "playtest/steps/PlacementPlayer.h"

#include "steps/placement/PlacementState.h"

namespace velmora::playtest {

PlacementPlayer::PlacementPlayer(PlacementState& placement) : LinePlayer(placement) {}

} // namespace velmora::playtest
