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
    CreamPlayer(SqueezeState& state, PlayStyle style);

private:
    AssetRef<Asset> Preferred(const StepDefine& step, const LineInfo& line) const override;
};

} // namespace velmora::playtest
