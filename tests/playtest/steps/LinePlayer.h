#pragma once

#include "cake/lines/LineInfo.h"
#include "engine/core/Tracked.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "playtest/Driver.h"
#include "playtest/ItemChooser.h"
#include "playtest/steps/StepPlayer.h"
#include "steps/lines/LineState.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::playtest {

/// Grows pieces along every guide line of a line step with the bag, one line after another: it holds the finger still
/// at the front of a ring, at the ring's height, while the turntable turns the ring under the nozzle, and holds it in
/// the lowest part of a stripe while the piece climbs. The step ends by itself once every line is covered. The cream
/// and the placement step's players are made of it, over the piece that their step grows.
template <class T>
class LinePlayer : public StepPlayer {
public:
    LinePlayer(LineState<T>& state, PlayStyle style) : state(&state), chooser(style) {}

    void Act(Driver& driver) override {
        if (!state || !state->squeezeTool)
            return;
        Hand& hand = driver.GetHand();
        if (line && IsCovered(*line)) {
            hand.Up();
            line = nullptr;
            return;
        }
        if (!line)
            line = NextLine();
        const std::optional<Vec3> hold = line ? HoldPoint(*line) : std::nullopt;
        if (!hold || (!hand.IsDown() && !Ready(driver, *line))) {
            hand.Up();
            return;
        }
        const Vec2 finger = FingerFor(*state->squeezeTool, *hold);
        if (!hand.IsDown()) {
            if (ToolTakes(*state->squeezeTool, finger))
                hand.Down(finger);
        } else if (Abandoned(*state->squeezeTool, hand)) {
            hand.Up();
        } else {
            hand.MoveTo(finger);
        }
    }
    std::string Doing() const override {
        if (!state || !line)
            return "waiting for a line to cover";
        return fmt::format("covering line {} of {}", IndexOf(*line) + 1, state->LineInfos().size());
    }
    float Progress() const override { return state ? state->DrawTotalRatio() : 0.f; }

protected:
    /// The item that the line prefers.
    virtual AssetRef<Asset> Preferred(const StepDefine& step, const LineInfo& line) const = 0;

    Ref<LineState<T>> state;

private:
    /// Before a line is begun, the style's item for it is picked in the bar.
    bool Ready(Driver& driver, const LineInfo& begun) {
        const StepDefine* step = state->StepDefine();
        return !step || chooser.Choose(driver, chooser.ItemFor(Preferred(*step, begun)));
    }

    /// What the step forgives at the ends of a covered line.
    static constexpr float coverTolerance = 0.01f;
    /// Stripes are held this far up from the lower end of their bare stretch, as a share of its length.
    static constexpr float stripeHold = 0.15f;
    /// A stripe is only taken while it faces the camera this closely, as a share of the cake's radius off the axis.
    static constexpr float frontShare = 0.3f;

    /// The cake being decorated, whose object carries the guide lines' space.
    static const SceneObject* CakeSpace() {
        const LevelBrowserState* browser = Game::GetState<LevelBrowserState>();
        return browser && browser->useDish && browser->useDish->cakeRoot ? browser->useDish->cakeRoot->GeneratedObject()
                                                                         : nullptr;
    }

    /// The stretches of a line that pieces cover, in order along it and joined where they touch.
    std::vector<Vec2> CoveredStretches(const LineInfo& line) const {
        std::vector<Vec2> stretches;
        for (const Ref<T>& fragment : state->LineFragments())
            if (fragment && fragment->lineInfo.get() == &line)
                stretches.emplace_back(fragment->edgeStartLength(), fragment->edgeEndLength());
        std::ranges::sort(stretches, [](Vec2 a, Vec2 b) { return a.x < b.x; });
        std::vector<Vec2> joined;
        for (const Vec2& stretch : stretches)
            if (!joined.empty() && stretch.x <= joined.back().y + coverTolerance)
                joined.back().y = std::max(joined.back().y, stretch.y);
            else
                joined.push_back(stretch);
        return joined;
    }
    /// The first stretch of a line that no piece covers yet, or none: the step counts a line as done by the length
    /// that its pieces cover, so a piece that ends by itself may still leave part of an open line bare.
    std::optional<Vec2> FirstGap(const LineInfo& line) const {
        float from = 0.f;
        for (const Vec2& stretch : CoveredStretches(line)) {
            if (stretch.x > from + coverTolerance)
                return Vec2(from, stretch.x);
            from = std::max(from, stretch.y);
        }
        if (from < line.totalLength - coverTolerance)
            return Vec2(from, line.totalLength);
        return std::nullopt;
    }
    /// A ring is done once a piece has gone round, or once pieces that met cover its length, as the step counts it.
    bool IsCovered(const LineInfo& covered) const {
        if (covered.IsClosed()) {
            float length = 0.f;
            for (const Ref<T>& fragment : state->LineFragments()) {
                if (!fragment || fragment->lineInfo.get() != &covered)
                    continue;
                if (fragment->finished)
                    return true;
                length += fragment->edgeEndLength() - fragment->edgeStartLength();
            }
            return length > covered.totalLength - coverTolerance;
        }
        return !FirstGap(covered);
    }
    std::shared_ptr<LineInfo> NextLine() const {
        for (const std::shared_ptr<LineInfo>& candidate : state->LineInfos())
            if (candidate && !IsCovered(*candidate))
                return candidate;
        return nullptr;
    }
    int IndexOf(const LineInfo& wanted) const {
        const auto& lines = state->LineInfos();
        for (size_t index = 0; index < lines.size(); ++index)
            if (lines[index].get() == &wanted)
                return static_cast<int>(index);
        return -1;
    }
    /// Where on the bag's surface the nozzle goes for the line now, or none while the line is out of reach.
    std::optional<Vec3> HoldPoint(const LineInfo& held) const {
        const SceneObject* space = CakeSpace();
        if (!space || held.pointList.empty())
            return std::nullopt;
        const float depth = SurfaceDepth(*state->squeezeTool);
        if (held.IsClosed())
            return Vec3(0.f, space->PointToWorld(held.pointList.front()).y, depth);
        const bool climbs = held.pointList.front().y <= held.pointList.back().y;
        const Vec2 gap = FirstGap(held).value_or(Vec2(0.f, held.totalLength));
        const float length = gap.x + (gap.y - gap.x) * (climbs ? stripeHold : 1.f - stripeHold);
        const Vec3 point = space->PointToWorld(Vec3(held.GetLerpTransform(length)[3]));
        const float radius = std::max(glm::length(Vec2(point.x, point.z)), 1e-3f);
        if (point.z > 0.f || std::abs(point.x) > frontShare * radius)
            return std::nullopt;
        return Vec3(point.x, point.y, depth);
    }

    ItemChooser chooser;
    std::shared_ptr<LineInfo> line;
};

} // namespace velmora::playtest
