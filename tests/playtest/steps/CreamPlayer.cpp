/*
 * Fits the shared line player to cream: the base moves the finger, and this supplies the item that
 * the step prefers for each line.
 */
#include "playtest/steps/CreamPlayer.h"

#include "steps/squeeze/SqueezeState.h"

namespace velmora::playtest {

CreamPlayer::CreamPlayer(SqueezeState& squeeze, PlayStyle style) : LinePlayer(squeeze, style) {}

AssetRef<Asset> CreamPlayer::Preferred(const StepDefine& step, const LineInfo& line) const {
    return step.GetPreferredSqueezeAsset(line.elementIndex, line.lineIndex);
}

} // namespace velmora::playtest
