/*
 * Checks when routines run, wait and end. The routines and Guard write what happens to them into
 * one shared trace, and the tests step the engine and compare that list. A routine belongs to the
 * Runner that started it, and it can end by itself, through its handle, or with its object. As the
 * trace outlives a test, each test clears it at the end so that the next begins with an empty one.
 */
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

std::vector<std::string> trace;

/// Notes its own end, so that a test sees whether a stopped routine unwound.
struct Guard {
    explicit Guard(std::string text) : text(std::move(text)) {}
    // A copy would note the same end a second time from its own destructor.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { trace.push_back(text); }
    std::string text;
};

class Runner : public Component {};
VELMORA_COMPONENT(Runner);

Routine Child(int frames) {
    trace.push_back("child begins");
    // Each wait costs one frame, so with frames = 2 a child started in frame 10 ends in frame 12.
    for (int frame = 0; frame < frames; ++frame)
        co_await NextFrame();
    trace.push_back("child ends at " + std::to_string(Time::Frame()));
}

Routine Parent() {
    trace.push_back("parent begins");
    co_await Child(2);
    trace.push_back("parent resumes at " + std::to_string(Time::Frame()));
}

Routine Guarded(std::string text) {
    // The guard lives in the routine's own frame, and the loop has no exit, so its note can only
    // come from the routine being destroyed from outside.
    const Guard guard(std::move(text));
    for (;;)
        co_await NextFrame();
}

Routine WaitSeconds(float seconds) {
    co_await Seconds(seconds);
    trace.push_back("waited at " + std::to_string(Time::Frame()));
}

// Takes a pointer because the handle is assigned only once StartRoutine has returned. The first
// step runs before that, so the wait has to come before self is used.
Routine StopsItself(RoutineHandle* self) {
    const Guard guard("self unwound");
    co_await NextFrame();
    self->Stop();
    trace.push_back("goes on to its next wait");
    co_await NextFrame();
    trace.push_back("never");
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartAndANestedRoutineResumesItsParentInTheFrameItEnds) {
    Runner& runner = SceneObject::Create("runner").Add<Runner>();
    const int64_t start = Time::Frame();
    runner.StartRoutine(Parent());
    EXPECT_THAT(trace, ElementsAre("parent begins", "child begins"));
    Step(3);
    const std::string end = std::to_string(start + 2);
    EXPECT_THAT(trace,
                ElementsAre("parent begins", "child begins", "child ends at " + end, "parent resumes at " + end));
    trace.clear();
}

TEST_F(RoutineTest, SecondsWaitByTheGameClock) {
    Runner& runner = SceneObject::Create("runner").Add<Runner>();
    const int64_t start = Time::Frame();
    runner.StartRoutine(WaitSeconds(0.5f));
    StepSeconds(0.45f);
    EXPECT_TRUE(trace.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(trace.size(), 1u);
    // The text "waited at " is 10 characters long, so the rest is the frame number. Half a second
    // at 60 frames a second is 30 frames.
    const int64_t frames = std::stoll(trace[0].substr(10)) - start;
    EXPECT_NEAR(static_cast<double>(frames), 30.0, 1.0);
    trace.clear();
}

TEST_F(RoutineTest, StoppingByHandleOrOwnerRunsTheDestructors) {
    SceneObject& object = SceneObject::Create("runner");
    Runner& runner = object.Add<Runner>();
    const RoutineHandle first = runner.StartRoutine(Guarded("first unwound"));
    runner.StartRoutine(Guarded("second unwound"));
    Step();
    first.Stop();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_THAT(trace, ElementsAre("first unwound"));
    // A stop through the handle unwinds at once, as the check above shows, whereas Destroy takes
    // effect only with the step that follows.
    object.Destroy();
    Step();
    EXPECT_THAT(trace, ElementsAre("first unwound", "second unwound"));
    trace.clear();
}

TEST_F(RoutineTest, ARoutineStoppedFromInsideEndsAtItsNextWait) {
    Runner& runner = SceneObject::Create("runner").Add<Runner>();
    RoutineHandle handle;
    handle = runner.StartRoutine(StopsItself(&handle));
    Step(3);
    EXPECT_THAT(trace, ElementsAre("goes on to its next wait", "self unwound"));
    EXPECT_FALSE(handle.IsRunning());
    trace.clear();
}

TEST_F(RoutineTest, SwitchingTheObjectOffStopsItsRoutinesButDisablingTheComponentDoesNot) {
    SceneObject& object = SceneObject::Create("runner");
    Runner& runner = object.Add<Runner>();
    const RoutineHandle handle = runner.StartRoutine(Guarded("unwound"));
    runner.SetEnabled(false);
    Step();
    EXPECT_TRUE(handle.IsRunning());
    object.SetActive(false);
    // No step lies between switching the object off and this check, so the routine must have been
    // unwound within SetActive.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(trace, ElementsAre("unwound"));
    trace.clear();
}

} // namespace
} // namespace velmora
