/*
 * Connects the placement step to the shared line player by answering, for each guide line, which
 * asset the step's definition prefers there.
 */
#include "playtest/steps/PlacementPlayer.h"

#include "steps/placement/PlacementState.h"

namespace velmora::playtest {

PlacementPlayer::PlacementPlayer(PlacementState& placement, PlayStyle style) : LinePlayer(placement, style) {}

AssetRef<Asset> PlacementPlayer::Preferred(const StepDefine& step, const LineInfo& line) const {
    return step.GetPreferredPlacementAsset(line.elementIndex, line.lineIndex);
}

} // namespace velmora::playtest
