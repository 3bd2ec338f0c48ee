/*
 * Runs the pointing hand and the blinking arrow of the tutorial through their timed cycles and
 * checks when each is visible and where the hand is. Demonstrations are started with
 * EnableMoveFinger and EnableShowArrow and then stepped by seconds, so the checks depend on the
 * time added up since the start. Hide requests are held by id beside the running cycle and win
 * over it until each id is released. The three fixtures go from a small inline canvas, through the
 * overlay's template, to the whole game scene drawn offscreen, where the hand must line up with a
 * point in the world.
 */
#include "screens/tutorial/FingerTutorialGuide.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/UiAnimation.h"
#include "engine/ui/layout/Canvas.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "framework/screens/ScreenManager.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/tutorial/ToolHintViewModel.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace velmora {

/// The hand and the arrow as the cake scene has them, on a canvas of their own.
constexpr const char* tutorialGuide = R"({"name": "Tutorial", "Canvas": {},
    "FingerTutorialGuide": {"fingerSkeleton": "Tutorial/Finger", "arrow": "Tutorial/Arrow"},
    "children": [
        {"name": "Finger", "RectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]}, "UiAnimator": {"animations": "UI/Animations/Finger"}, "children": [
            {"name": "Hand", "UiImage": {"picture": "UI/HandDown"}}]},
        {"name": "Arrow", "UiImage": {"picture": "UI/ArrowUp"}, "CanvasGroup": {}}]})";

namespace {

class FingerTutorialGuideTest : public EngineTest {
protected:
    // The reference is bound before the body runs, so the guide has been spawned when Step gives
    // it its first frame.
    FingerTutorialGuideTest() : guide(*Spawn(tutorialGuide).Get<FingerTutorialGuide>()) { Step(); }

    SceneObject& Hand() const { return guide.fingerSkeleton->Object(); }

    FingerTutorialGuide& guide;
};

TEST_F(FingerTutorialGuideTest, HideRequestsAreASetAndOutliveTheDemonstration) {
    EXPECT_EQ(FingerTutorialGuide::Instance(), &guide);
    EXPECT_FALSE(guide.FingerVisible()) << "hidden from the start";
    guide.SetFingerState(true, "aniclick", Vec3(0.f), false, true);
    guide.SetFingerActive(true);
    EXPECT_TRUE(guide.FingerVisible());
    // The same id is asked for twice and later released once. If requests were counted, one
    // "StageDetail" would remain after both releases and the hand would stay hidden.
    guide.ForceHideFinger(true, "StageDetail");
    guide.ForceHideFinger(true, "StageDetail");
    guide.ForceHideFinger(true, "Popup");
    EXPECT_FALSE(guide.FingerVisible());
    guide.ForceHideFinger(false, "StageDetail");
    EXPECT_FALSE(guide.FingerVisible()) << "another request still holds";
    guide.ForceHideFinger(false, "Popup");
    EXPECT_TRUE(guide.FingerVisible()) << "two requests of one id are one";
    // Releasing an id that was never held must neither fail nor disturb the visible hand.
    guide.ForceHideFinger(false, "unknown");
    EXPECT_TRUE(guide.FingerVisible());

    guide.ForceHideArrow(true, "StageDetail");
    // The arrow is started while a request already holds it. The release alone shows it, without
    // another call to EnableShowArrow, so the blink was kept and not dropped.
    guide.EnableShowArrow(6.f, 5.f, 0.f);
    Step();
    EXPECT_FALSE(guide.ArrowVisible()) << "a new blink waits for the release";
    guide.ForceHideArrow(false, "StageDetail");
    EXPECT_TRUE(guide.ArrowVisible());
}

TEST_F(FingerTutorialGuideTest, ADemonstrationDragsTwiceThenRestsAndStartsOver) {
    const Vec3 target{300.f, 200.f, 0.f};
    const SceneObject& canvas = guide.Object();
    // Two drags and a rest of five seconds. The points are given in world space, converted from
    // the canvas, while the checks read the hand's local position; the first offset moves the
    // start to 70, 0 and the zero one leaves the end at the target.
    guide.EnableMoveFinger(canvas.PointToWorld(Vec3(0.f)), canvas.PointToWorld(target), 2, 5.f, 0.f,
                           Vec3(70.f, 0.f, 0.f), Vec3(0.f));
    EXPECT_EQ(guide.fingerSkeleton->CurrentAnimation(), "aniclick");
    EXPECT_EQ(guide.fingerSkeleton->timeScale, 0.f) << "pressed down while it drags";
    Step();
    EXPECT_TRUE(guide.FingerVisible());
    EXPECT_LT(glm::distance(Vec2(Hand().LocalPosition()), Vec2(70.f, 0.f)), 1.f) << "from the start and its offset";
    // Seconds add up from here: at the target by 2.1, faded at 2.7, on the second drag at 3.7,
    // resting at 7.2 and started over by 12.2.
    StepSeconds(2.1f);
    EXPECT_NEAR(Hand().LocalPosition().x, target.x, 1.f);
    StepSeconds(0.6f);
    EXPECT_FALSE(guide.FingerVisible()) << "faded out, then back at the start";
    StepSeconds(1.f);
    EXPECT_TRUE(guide.FingerVisible()) << "the second drag";
    StepSeconds(3.5f);
    EXPECT_FALSE(guide.FingerVisible()) << "the rest after two drags";
    StepSeconds(5.f);
    EXPECT_TRUE(guide.FingerVisible()) << "and over again";
    guide.SetFingerState(false, "", Vec3(0.f), false, true);
    StepSeconds(8.f);
    EXPECT_FALSE(guide.FingerVisible()) << "hiding stops the demonstration";
    EXPECT_FALSE(Hand().IsActiveSelf());
}

TEST_F(FingerTutorialGuideTest, TheArrowBlinksForItsTimeThenRests) {
    guide.EnableShowArrow(6.f, 5.f, 0.f);
    Step();
    EXPECT_TRUE(guide.ArrowVisible());
    StepSeconds(6.2f);
    EXPECT_FALSE(guide.ArrowVisible());
    // Six seconds of blinking, one second and the interval of five make a cycle of twelve; the
    // steps so far come to 12.2.
    StepSeconds(6.f);
    EXPECT_TRUE(guide.ArrowVisible()) << "after a second and the interval";
    guide.SetArrowState(false, Vec3(0.f));
    // Twelve more seconds are one full cycle, so a blink that was still running would be showing
    // again at this check.
    StepSeconds(12.f);
    EXPECT_FALSE(guide.ArrowVisible());
}

/// The overlay as the cake scene places it, from its template, under a camera canvas of the main camera.
class FingerTutorialPrefabTest : public EngineTest {
protected:
    FingerTutorialPrefabTest() {
        Spawn(R"({"name": "Main Camera", "tag": "MainCamera", "Camera": {}})");
        guide = Spawn(R"({"name": "Guide", "template": "Prefabs/FingerTutorial"})").Get<FingerTutorialGuide>();
        Step();
    }

    float HandAlpha() const { return guide->fingerSkeleton->Alpha(); }

    FingerTutorialGuide* guide = nullptr;
};

TEST_F(FingerTutorialPrefabTest, AHideRequestWinsOverARunningFadeAndAnUnknownReleaseChangesNothing) {
    ASSERT_EQ(FingerTutorialGuide::Instance(), guide);
    // The hand moves in its parent's plane, so the points are given there and turned into world
    // space.
    const SceneObject& plane = *guide->fingerSkeleton->Object().Parent();
    guide->EnableMoveFinger(plane.PointToWorld(Vec3(0.f)), plane.PointToWorld(Vec3(50.f, 100.f, 0.f)), 2, 5.f, 0.f,
                            Vec3(0.f), Vec3(0.f));
    Step();
    // An alpha that is neither hidden nor fully shown, so a release that rewrote it in either
    // direction would be noticed.
    guide->fingerSkeleton->SetAlpha(0.5f);
    guide->ForceHideFinger(false, "x");
    EXPECT_EQ(HandAlpha(), 0.5f) << "releasing what is not held changes nothing at all";
    // Two seconds bring the hand to the end of its drag, so the request falls into the fade there,
    // which writes the alpha itself.
    StepSeconds(2.f);
    guide->ForceHideFinger(true, "StageDetail");
    StepSeconds(0.2f);
    EXPECT_EQ(HandAlpha(), 0.f) << "the fade at the target never brings a hidden hand back";
    // Released before the next demonstration, since a held request would hide the hand whatever
    // that demonstration did.
    guide->ForceHideFinger(false, "StageDetail");

    // A cycle of no drags and no rest has no length. Repeating it within a frame until time had
    // passed would never end, so getting through StepSeconds is part of the check.
    guide->EnableMoveFinger(plane.PointToWorld(Vec3(0.f)), plane.PointToWorld(Vec3(0.f)), 0, 0.f, 0.f, Vec3(0.f),
                            Vec3(0.f));
    StepSeconds(0.5f);
    EXPECT_FALSE(guide->FingerVisible()) << "no drags and no rest show nothing, and take no time";

    // The last argument is a delay of one second: nothing shows on the first frame, and the arrow
    // is there 1.1 seconds later.
    guide->EnableShowArrow(6.f, 5.f, 1.f);
    Step();
    EXPECT_FALSE(guide->ArrowVisible()) << "waiting for its delay";
    StepSeconds(1.1f);
    EXPECT_TRUE(guide->ArrowVisible());
}

TEST_F(FingerTutorialPrefabTest, TheToolHintAnnouncesUseAtEveryWrite) {
    ToolHintViewModel& hint = Spawn(R"({"name": "Hint", "ToolHintViewModel": {}})").GetOrAdd<ToolHintViewModel>();
    std::vector<std::string> announced;
    hint.propertyChanged.Add([&](std::string_view name) { announced.emplace_back(name); });
    hint.SetToolAvailable(0.5f);
    // The same value again announces only "ToolUsing"; "ToolAvailable" is announced when the value
    // changes.
    hint.SetToolAvailable(0.5f);
    EXPECT_THAT(announced, testing::ElementsAre("ToolAvailable", "ToolUsing", "ToolUsing"));
}

/// The cake scene, drawn offscreen at a phone's size.
class FingerTutorialSceneTest : public EngineTest {
protected:
    FingerTutorialSceneTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {
        // The level is chosen before the scene loads, so it is in place when the scene's objects
        // start.
        GlobalManager::Instance().GetManager<DataManager>(true).SetCurrentLevelKey(1001);
        World::LoadScene("GameScene");
    }
};

TEST_F(FingerTutorialSceneTest, TheHandPointsWhereTheWorldPointShowsAndHidesUnderTheOrderDetail) {
    // The order detail opens some time after loading, so the test waits up to 20 seconds for it.
    // The manager is checked for null first because the condition is also asked while there may be
    // none.
    ASSERT_TRUE(StepUntil(
        [] { return ScreenManager::Instance() && ScreenManager::Instance()->IsTopMenu("StageDetail"); }, 20.f));
    FingerTutorialGuide* guide = FingerTutorialGuide::Instance();
    ASSERT_NE(guide, nullptr);
    SceneObject* uiCamera = World::Find("UI Camera");
    ASSERT_TRUE(uiCamera && uiCamera->Get<Camera>());
    const Camera& main = *Camera::Main();
    const Camera& ui = *uiCamera->Get<Camera>();
    // As the line steps turn a world point into one of the interface camera.
    const auto onInterface = [&](Vec3 world) { return ui.ViewportToWorldPoint(main.WorldToViewportPoint(world)); };
    const Vec3 from{0.9f, 0.3f, -1.f}, to{0.f, 0.6f, -0.8f};
    guide->EnableMoveFinger(onInterface(from), onInterface(to), 2, 5.f, 0.f, Vec3(0.f), Vec3(0.f));
    Step();
    EXPECT_FALSE(guide->FingerVisible()) << "hidden while the order detail shows";
    ASSERT_TRUE(StepUntil([guide] { return guide->FingerVisible(); }, 10.f)) << "back once the detail has closed";
    // Started again because the first demonstration has been running for an unknown time; one step
    // after a new start the hand is still at its first point.
    guide->EnableMoveFinger(onInterface(from), onInterface(to), 2, 5.f, 0.f, Vec3(0.f), Vec3(0.f));
    Step();
    Canvas::UpdateAll();
    RectTransform& hand = RectOf(guide->fingerSkeleton->Object());
    // Two separate routes to the same pixel: the hand's position through its canvas, and the world
    // point straight through the main camera. They agree within three pixels only if the
    // conversion between the cameras is right.
    const Vec2 shown = WorldToScreenPoint(hand, hand.Object().Position());
    const Vec2 expected(main.WorldToScreenPoint(from));
    EXPECT_NEAR(shown.x, expected.x, 3.f) << "the hand's tip is on the point it shows";
    EXPECT_NEAR(shown.y, expected.y, 3.f);
    StepSeconds(1.f);
    // A picture is written only when the environment names a folder, so an ordinary run leaves no
    // files behind.
    if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
        Graphics::Screenshot().SavePng(Path(folder) / "finger-tutorial.png");
}

} // namespace
} // namespace velmora
