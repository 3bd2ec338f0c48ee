#pragma once

#include "playtest/Hand.h"
#include "playtest/PlayOptions.h"
#include "playtest/Report.h"

#include <functional>
#include <random>
#include <stdexcept>
#include <string_view>

namespace velmora {
class Application;
class SceneObject;
} // namespace velmora

namespace velmora::playtest {

/// The player could not go on: the message says where it was and what it waited for.
class Stuck : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs the game's frames for the automatic player on the fixed clock, books each frame in the report, takes the
/// pictures, and offers the waits and taps that the players are made of. A wait that runs out, or a run past its
/// frame budget, throws `Stuck` with where the game stood. One per run, beside the game's application.
class Driver {
public:
    /// The game's scene between orders.
    static constexpr std::string_view roomScene = "FitmentScene";
    static constexpr std::string_view cakeScene = "GameScene";

    Driver(Application& application, const PlayOptions& options, Report& report);

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds; throws `Stuck`, naming what was awaited, when `seconds` of game time pass.
    void WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view awaited);
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The scene, the level, the game-flow state and its step, in a few words.
    std::string Where() const;

    /// Presses and lifts at the point, over two frames.
    void Tap(Vec2 point);
    /// Waits until the element shows and takes a press at its centre, then taps it there.
    void TapElement(const std::function<SceneObject*()>& find, std::string_view name, float seconds = 20.f);
    /// The centre of an element that would take a press there now: active, in front, and usable if it is a widget.
    static std::optional<Vec2> PressPoint(const SceneObject& element);

    /// Saves "<id>-<moment>.png" when pictures are asked for; the id is the level being played, or "room".
    void Shot(std::string_view moment);

    /// The order whose frames are being counted, or null between orders.
    void SetLevel(LevelRecord* level) { currentLevel = level; }

    Hand& GetHand() { return hand; }
    std::mt19937& Chance() { return chance; }
    const PlayOptions& Options() const { return options; }
    int FramesRun() const { return framesRun; }
    /// Frames after which a run counts as stuck: the random frames asked for, and about four game hours beyond them,
    /// which no run of orders comes near.
    static int64_t FrameBudget(const PlayOptions& options);

private:
    static constexpr int64_t stuckFrames = 60 * 60 * 60 * 4;

    void Book();

    Application& application;
    const PlayOptions& options;
    Report& report;
    Hand hand;
    std::mt19937 chance;
    LevelRecord* currentLevel = nullptr;
    const int64_t frameBudget;
    int framesRun = 0;
    bool loadedScene = false; ///< The last frame did, so that this one is the new scene's first.
};

} // namespace velmora::playtest
