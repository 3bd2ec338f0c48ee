/*
 * Advances the game one frame at a time and turns waits, taps and pictures into such frames. All
 * of them go through `Step`, which guards the frame budget, keeps the finger in line with what the
 * game listens to, and books the frame's timing. Trouble ends in `Fail`, which throws, so callers
 * need no result to check.
 */
#include "playtest/Driver.h"

#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/widgets/Selectable.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"

#include <fmt/core.h>

namespace velmora::playtest {
namespace {

/// The level being played, without making the managers when they are not there yet.
int CurrentLevelKey() {
    return GlobalManager::instance ? GlobalManager::instance->GetManager<DataManager>(true).CurrentLevelKey() : 0;
}

} // namespace

// Options and report are held by reference and must outlive the driver. The seed makes the random
// choices repeatable.
Driver::Driver(Application& application, const PlayOptions& options, Report& report)
    : application(application),
      options(options),
      report(report),
      chance(options.seed),
      frameBudget(FrameBudget(options)) {}

int64_t Driver::FrameBudget(const PlayOptions& options) {
    // The fixed part is 864,000 frames. A random run of 10,000 frames gets 874,000.
    return stuckFrames + (options.style == PlayStyle::Random ? options.frames : 0);
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Counted before the frame runs, so exactly the budgeted number of frames can pass.
        if (++framesRun > frameBudget)
            Fail("the run went past its frame budget");
        if (!application.RunFrame())
            Fail("the game ended by itself");
        // The game has let go of the touch; lifting lets the next press begin afresh.
        if (hand.IsDown() && !Hand::GameListens())
            hand.Up();
        hand.CountFrame();
        Book();
    }
}

void Driver::StepSeconds(float seconds) {
    // Rounds to the nearest frame but runs at least one. With a step of 1/60 s, 0.25 s gives 15
    // frames and 0.005 s still gives one.
    Step(std::max(1, static_cast<int>(std::lround(seconds / Application::fixedStep))));
}

void Driver::Book() {
    const FrameTiming& timing = application.GetEngine().LastFrameTiming();
    // Marks the loading frame and the one after it. The exchange stands on the left so that it
    // runs every time; behind the `||` it would be skipped on a loading frame and the next would
    // go unmarked.
    const bool load = std::exchange(loadedScene, timing.loadedScene) || timing.loadedScene;
    const bool inRoom = World::SceneName() == roomScene;
    // Room frames go to the room even while a level is set; elsewhere, frames without a level are
    // not booked.
    FrameRecord* record = inRoom ? &report.room : currentLevel ? &currentLevel->frames : nullptr;
    if (record)
        record->Add(timing, Graphics::LastFrame(), load);
}

void Driver::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view awaited) {
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts.
    for (float waited = 0.f; !condition(); waited += Application::fixedStep) {
        if (waited > seconds)
            Fail(fmt::format("waited {:.0f} s for {}", seconds, awaited));
        Step();
    }
}

void Driver::Fail(std::string_view problem) const {
    throw Stuck(fmt::format("stuck in {}: {}", Where(), problem));
}

std::string Driver::Where() const {
    std::string where = fmt::format("scene {}", World::SceneName().empty() ? "(none)" : World::SceneName());
    // Level, state and step are added only in the cake scene.
    if (World::SceneName() != cakeScene)
        return where;
    where += fmt::format(", level {}", CurrentLevelKey());
    if (const BaseGameState* state = Game::GetCurrentState())
        where += fmt::format(", state {}", state->Object().name);
    if (const EnterGameState* enter = Game::GetState<EnterGameState>())
        where += fmt::format(", step {}", enter->recourdStep);
    return where;
}

void Driver::Tap(Vec2 point) {
    hand.Down(point);
    Step();
    // Does nothing if `Step` has already lifted the finger because the game stopped listening.
    hand.Up();
    Step();
}

std::optional<Vec2> Driver::PressPoint(const SceneObject& element) {
    const auto* rect = element.Get<RectTransform>();
    if (!rect || !element.IsActive())
        return std::nullopt;
    if (const auto* widget = element.Get<Selectable>(); widget && !widget->IsInteractable())
        return std::nullopt;
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    const Vec2 point = WorldToScreenPoint(*rect, (corners[0] + corners[2]) * 0.5f);
    const PointerHit hit = EventSystem::RaycastFirst(point);
    // A hit on a child, such as a label on a button, counts as the element; anything else in front
    // means that it is covered.
    if (!hit.object || (hit.object.Get() != &element && !hit.object->IsUnder(element)))
        return std::nullopt;
    return point;
}

void Driver::TapElement(const std::function<SceneObject*()>& find, std::string_view name, float seconds) {
    std::optional<Vec2> point;
    WaitUntil(
        [&] {
            // Looked up again before every frame, since the element may appear late or move. No
            // frame runs between the last check and the tap, so the point is still current.
            SceneObject* element = Hand::GameListens() ? find() : nullptr;
            point = element ? PressPoint(*element) : std::nullopt;
            return point.has_value();
        },
        seconds, fmt::format("{} to take a press", name));
    Tap(*point);
}

void Driver::Shot(std::string_view moment) {
    if (!options.shots)
        return;
    // In the room the key is ignored, and a key of 0 also gives "room". Level 12 at moment "end"
    // gives "12-end.png".
    const int level = World::SceneName() == roomScene ? 0 : CurrentLevelKey();
    const std::string id = level > 0 ? std::to_string(level) : "room";
    const Path file = *options.shots / fmt::format("{}-{}.png", id, moment);
    if (!application.SaveScreenshot(file))
        Fail(fmt::format("cannot save the picture {}", file.string()));
}

} // namespace velmora::playtest
