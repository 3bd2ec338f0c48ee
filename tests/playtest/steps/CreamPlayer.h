#pragma once

#include "cake/lines/LineInfo.h"
#include "engine/core/Tracked.h"
#include "playtest/steps/StepPlayer.h"

#include <memory>
#include <optional>

namespace velmora {
class SqueezeState;
} // namespace velmora

namespace velmora::playtest {

/// Pipes cream along every guide line of a cream step with the bag, one line after another: it holds the finger still
/// at the front of a ring, at the ring's height, while the turntable turns the ring under the nozzle, and holds it in
/// the lowest part of a stripe while the cream climbs. The step ends by itself once every line is covered.
class CreamPlayer : public StepPlayer {
public:
    explicit CreamPlayer(SqueezeState& state);

    void Act(Driver& driver) override;
    std::string Doing() const override;
    float Progress() const override;

private:
    /// Stripes are held this far up from their lower end, as a share of their length.
    static constexpr float stripeHold = 0.15f;
    /// A stripe is only taken while it faces the camera this closely, as a share of the cake's radius off the axis.
    static constexpr float frontShare = 0.3f;

    std::shared_ptr<LineInfo> NextLine() const;
    bool IsCovered(const LineInfo& line) const;
    /// Where on the bag's surface the nozzle goes for the line now, or none while the line is out of reach.
    std::optional<Vec3> HoldPoint(const LineInfo& line) const;

    Ref<SqueezeState> state;
    std::shared_ptr<LineInfo> line;
};

} // namespace velmora::playtest
