#pragma once

#include "engine/core/Tracked.h"
#include "playtest/PlayOptions.h"
#include "playtest/Report.h"
#include "playtest/steps/StepPlayer.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora {
class BaseGameState;
} // namespace velmora

namespace velmora::playtest {

class Driver;

/// A button of the cake scene pressed partway through a step, to prove that the level still finishes afterwards.
struct Detour {
    enum class Press { Restart, BackHome };

    int step = 0;
    /// Game time into the step, once it takes input.
    float after = 1.5f;
    Press press = Press::Restart;
};

/// Plays one order in the cake scene, from its loading to the room's return: the first steps' pictures, each
/// decorating step through its own step player, the detours asked for, then the result and its popups left by their
/// Next. Made for each order, over the order's record in the report.
class LevelPlayer {
public:
    LevelPlayer(Driver& driver, LevelRecord& record);

    /// Plays until the room is back; throws `Stuck` when the level cannot go on.
    void Play();
    /// Plays the level's steps, and stops once its result has begun.
    void PlayToResult();
    /// Plays the level's steps before the one of this index, counted from 0, and stops once that one has begun.
    void PlayToStep(int step);
    /// Leaves the result and its popups by their Next, picturing each, until the room is back.
    void LeaveResult();

    std::vector<Detour> detours;

private:
    /// No step of any level takes this long to play.
    static constexpr float stepSeconds = 120.f;
    static constexpr float sceneSeconds = 60.f;

    /// Plays step after step until the condition holds.
    void PlayUntil(const std::function<bool()>& reached);
    void WaitForCakeScene();
    void PlayStep(BaseGameState& state);
    /// Tells whether a detour was taken, which restarts the step or the level.
    bool TakeDetour(int step, float elapsed);
    void StartFromBrowser();
    /// "step<n>-<kind>", for the pictures.
    std::string StepName() const;

    Driver& driver;
    LevelRecord& record;
    /// Back-home was pressed, so the level starts again from the level browser.
    bool leftHome = false;
};

/// The step player for a decorating state, or null for a state that has none.
std::unique_ptr<StepPlayer> PlayerFor(BaseGameState& state, PlayStyle style);

} // namespace velmora::playtest
