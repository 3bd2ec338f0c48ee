#include "playtest/steps/CreamPlayer.h"

#include "steps/squeeze/SqueezeState.h"

namespace velmora::playtest {

CreamPlayer::CreamPlayer(SqueezeState& squeeze) : LinePlayer(squeeze) {}

} // namespace velmora::playtest
