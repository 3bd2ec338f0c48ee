#include "playtest/steps/CreamPlayer.h"

#include "cake/lines/FreeLoftingGenerator.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "playtest/Driver.h"
#include "steps/squeeze/SqueezeState.h"

#include <fmt/core.h>

namespace velmora::playtest {
namespace {

/// The cake being decorated, whose object carries the guide lines' space.
const SceneObject* CakeSpace() {
    const LevelBrowserState* browser = Game::GetState<LevelBrowserState>();
    return browser && browser->useDish && browser->useDish->cakeRoot ? browser->useDish->cakeRoot->GeneratedObject()
                                                                     : nullptr;
}

} // namespace

CreamPlayer::CreamPlayer(SqueezeState& squeeze) : state(&squeeze) {}

bool CreamPlayer::IsCovered(const LineInfo& covered) const {
    for (const Ref<FreeLoftingGenerator>& fragment : state->LineFragments())
        if (fragment && fragment->finished && fragment->lineInfo.get() == &covered)
            return true;
    return false;
}

std::shared_ptr<LineInfo> CreamPlayer::NextLine() const {
    for (const std::shared_ptr<LineInfo>& candidate : state->LineInfos())
        if (candidate && !IsCovered(*candidate))
            return candidate;
    return nullptr;
}

std::optional<Vec3> CreamPlayer::HoldPoint(const LineInfo& held) const {
    const SceneObject* space = CakeSpace();
    if (!space || held.pointList.empty() || !state->squeezeTool)
        return std::nullopt;
    const float depth = SurfaceDepth(*state->squeezeTool);
    if (held.IsClosed())
        return Vec3(0.f, space->PointToWorld(held.pointList.front()).y, depth);
    const bool climbs = held.pointList.front().y <= held.pointList.back().y;
    const float length = held.totalLength * (climbs ? stripeHold : 1.f - stripeHold);
    const Vec3 point = space->PointToWorld(Vec3(held.GetLerpTransform(length)[3]));
    const float radius = std::max(glm::length(Vec2(point.x, point.z)), 1e-3f);
    if (point.z > 0.f || std::abs(point.x) > frontShare * radius)
        return std::nullopt;
    return Vec3(point.x, point.y, depth);
}

void CreamPlayer::Act(Driver& driver) {
    if (!state || !state->squeezeTool)
        return;
    const SqueezeTool& bag = *state->squeezeTool;
    Hand& hand = driver.GetHand();
    if (line && IsCovered(*line)) {
        hand.Up();
        line = nullptr;
        return;
    }
    if (!line)
        line = NextLine();
    if (!line)
        return;
    const std::optional<Vec3> hold = HoldPoint(*line);
    if (!hold) {
        hand.Up();
        return;
    }
    const Vec2 finger = FingerFor(bag, *hold);
    if (hand.IsDown())
        hand.MoveTo(finger);
    else if (ToolTakes(bag, finger))
        hand.Down(finger);
}

std::string CreamPlayer::Doing() const {
    if (!state || !line)
        return "waiting for a line to pipe";
    return fmt::format("piping line {} of {}", line->lineIndex, state->LineInfos().size());
}

float CreamPlayer::Progress() const {
    return state ? state->DrawTotalRatio() : 0.f;
}

} // namespace velmora::playtest
