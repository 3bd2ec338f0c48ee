/*
 * Checks how tweens move, end and call back by stepping the engine through simulated time and then
 * reading the object's transform. The tests start a tween, step past a chosen moment and compare
 * with the value the easing curve gives there. Callbacks report by writing to locals of the test,
 * and a tween is kept where the test later asks whether it still runs.
 */
#include "engine/core/Time.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class Waiter : public Component {};
VELMORA_COMPONENT(Waiter);

// Suspends until the tween ends, then sets the flag; a kill counts as an end too. The flag is a
// plain pointer into the caller's frame, so it has to outlive the routine.
Routine AwaitTween(Tween tween, bool* resumed) {
    co_await tween;
    *resumed = true;
}

using TweenTest = EngineTest;

TEST_F(TweenTest, EasesOutQuadraticallyByDefaultAndRunsOnAnInactiveObject) {
    SceneObject& object = SceneObject::Create("box");
    object.SetActive(false);
    Tweens::LocalMoveAxis(object, 0, 1.f, 1.f);
    // Halfway through, the ease-out curve gives 1 - (1 - 0.5)² = 0.75, where a linear move would
    // give 0.5.
    StepSeconds(0.5f);
    EXPECT_NEAR(object.LocalPosition().x, 0.75f, 0.03f);
    StepSeconds(0.6f);
    EXPECT_EQ(object.LocalPosition().x, 1.f);
}

TEST_F(TweenTest, OfTwoOnOnePropertyTheLaterWinsAndBothComplete) {
    SceneObject& object = SceneObject::Create("box");
    int completed = 0;
    Tweens::LocalMoveAxis(object, 1, 5.f, 1.f).OnComplete([&] { ++completed; });
    Tweens::LocalMoveAxis(object, 1, 2.f, 1.f).OnComplete([&] { ++completed; });
    StepSeconds(1.2f);
    EXPECT_EQ(object.LocalPosition().y, 2.f);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, KillingDoesNotCompleteAndReleasesAWaitingRoutine) {
    SceneObject& object = SceneObject::Create("box");
    bool completed = false;
    bool resumed = false;
    const Tween tween =
        Tweens::LocalMoveAxis(object, 0, 1.f, 1.f).WithId("slide").OnComplete([&] { completed = true; });
    object.Add<Waiter>().StartRoutine(AwaitTween(tween, &resumed));
    // After a quarter of the time the curve stands at 1 - 0.75² = 0.4375, so an x below 0.6 shows
    // that a kill leaves the object where it was instead of moving it to 1.
    StepSeconds(0.25f);
    Tweens::Kill("slide");
    Step(2);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_LT(object.LocalPosition().x, 0.6f);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndAnUnownedOneWithTheScene) {
    WriteContent("Scenes/Empty.json", R"({"objects": []})");
    SceneObject& doomed = SceneObject::Create("doomed");
    SceneObject& kept = SceneObject::Create("kept");
    kept.KeepAcrossScenes();
    const Tween onDoomed = Tweens::LocalMoveAxis(doomed, 0, 1.f, 5.f);
    const Tween onKept = Tweens::LocalMoveAxis(kept, 0, 1.f, 5.f);
    bool called = false;
    const Tween unowned = Tweens::After(3.f, [&] { called = true; });
    doomed.Destroy();
    Step();
    EXPECT_FALSE(onDoomed.IsActive());
    World::LoadScene("Empty");
    Step(2);
    EXPECT_FALSE(unowned.IsActive());
    EXPECT_TRUE(onKept.IsActive());
    // Outlasts both the call due at 3 seconds and the move of 5, so a call that had survived the
    // scene would have fired by now.
    StepSeconds(5.f);
    EXPECT_FALSE(called);
    EXPECT_EQ(kept.LocalPosition().x, 1.f);
}

TEST_F(TweenTest, ASpinEndsOnItsStartTimesTheTurnWhateverElseTurnsTheObjectMeanwhile) {
    SceneObject& object = SceneObject::Create("turntable");
    // The turn is 450 degrees, a full circle and a quarter, and ends at 90. The 30 degrees added
    // at frame 20 must not show in the end, which would then read 120. The 70 frames have to
    // outlast the one-second spin.
    Tweens::Spin(object, {0.f, 360.f + 90.f, 0.f}, 1.f);
    for (int frame = 0; frame < 70; ++frame) {
        if (frame == 20)
            object.SetLocalEuler(object.LocalEuler() + Vec3(0.f, 30.f, 0.f));
        Step();
    }
    EXPECT_NEAR(object.LocalEuler().y, 90.f, 0.01f);
}

TEST_F(TweenTest, SequencesPlayInTurnAndLoopsYoyoBack) {
    SceneObject& object = SceneObject::Create("box");
    std::vector<std::string> order;
    Tweens::Chain(object)
        .Then(Tweens::LocalMoveAxis(object, 0, 1.f, 0.5f))
        .ThenCall([&] { order.push_back("moved"); })
        .ThenWait(0.5f)
        .Then(Tweens::LocalMoveAxis(object, 1, 1.f, 0.5f))
        .OnComplete([&] { order.push_back("done"); });
    // The chain lasts 0.5 + 0.5 + 0.5 seconds. At 0.75 it is in the wait: the call has run, and
    // the second move, though already created, has not touched y.
    StepSeconds(0.75f);
    EXPECT_EQ(order, std::vector<std::string>{"moved"});
    EXPECT_EQ(object.LocalPosition().y, 0.f);
    StepSeconds(0.8f);
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "done"}));
    EXPECT_EQ(object.LocalPosition(), Vec3(1.f, 1.f, 0.f));

    SceneObject& bouncer = SceneObject::Create("bouncer");
    Tweens::LocalMoveAxis(bouncer, 0, 1.f, 0.5f).WithEase(Ease::Linear).WithLoops(2, Loop::Yoyo);
    StepSeconds(1.1f);
    EXPECT_NEAR(bouncer.LocalPosition().x, 0.f, 1e-4f);
}

TEST_F(TweenTest, DelayedCallsInUnscaledTimeIgnoreTheTimeScale) {
    SceneObject& owner = SceneObject::Create("owner");
    bool scaled = false;
    bool unscaled = false;
    Tweens::After(owner, 0.5f, [&] { scaled = true; });
    Tweens::After(owner, 0.5f, [&] { unscaled = true; }).InUnscaledTime();
    Time::SetScale(0.f);
    // With the scale at 0 this reaches the unscaled call's due time but leaves the scaled call its
    // whole half second, which the later 0.6 seconds at scale 1 cover.
    StepSeconds(0.6f);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    Time::SetScale(1.f);
    StepSeconds(0.6f);
    EXPECT_TRUE(scaled);
}

} // namespace
} // namespace velmora
