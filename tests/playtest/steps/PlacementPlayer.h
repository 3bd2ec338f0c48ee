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
    PlacementPlayer(PlacementState& state, PlayStyle style);

private:
    AssetRef<Asset> Preferred(const StepDefine& step, const LineInfo& line) const override;
};

} // namespace velmora::playtest
