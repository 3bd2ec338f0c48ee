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
namespace {

/// The tutorial overlay on its own, under a camera canvas of the main camera.
class FingerTutorialGuideTest : public EngineTest {
protected:
    FingerTutorialGuideTest() {
        Spawn(R"({"name": "Main Camera", "tag": "MainCamera", "Camera": {}})");
        guide = Spawn(R"({"name": "Guide", "template": "Prefabs/FingerTutorial"})").Get<FingerTutorialGuide>();
        Step();
    }

    float HandAlpha() const { return guide->fingerSkeleton->Alpha(); }
    Vec3 HandPosition() const { return guide->fingerSkeleton->Object().LocalPosition(); }

    FingerTutorialGuide* guide = nullptr;
};

TEST_F(FingerTutorialGuideTest, HideRequestsAreASetAndHoldTheHandUntilTheLastGoes) {
    ASSERT_EQ(FingerTutorialGuide::Instance(), guide);
    EXPECT_FALSE(guide->FingerVisible()) << "hidden from the start";
    EXPECT_FALSE(guide->ArrowVisible());
    guide->SetFingerState(true, FingerTutorialGuide::clickAnimation, Vec3(10.f, 20.f, 0.f), false, true);
    EXPECT_FALSE(guide->FingerVisible()) << "shown only once it is made active";
    guide->SetFingerActive(true);
    EXPECT_TRUE(guide->FingerVisible());
    EXPECT_EQ(HandPosition(), Vec3(10.f, 20.f, 0.f));

    guide->ForceHideFinger(true, "StageDetail");
    guide->ForceHideFinger(true, "StageDetail");
    EXPECT_FALSE(guide->FingerVisible());
    guide->ForceHideFinger(false, "StageDetail");
    EXPECT_TRUE(guide->FingerVisible()) << "one release undoes any number of the same request";

    guide->fingerSkeleton->SetAlpha(0.5f);
    guide->ForceHideFinger(false, "x");
    EXPECT_EQ(HandAlpha(), 0.5f) << "releasing what is not held changes nothing at all";

    guide->ForceHideFinger(true, "a");
    guide->ForceHideFinger(true, "b");
    guide->ForceHideFinger(false, "a");
    EXPECT_FALSE(guide->FingerVisible()) << "another request still holds it";
    guide->ForceHideFinger(false, "b");
    EXPECT_TRUE(guide->FingerVisible());

    guide->ForceHideArrow(true, "StageDetail");
    guide->SetArrowState(true, Vec3(0.f));
    guide->SetArrowActive(true);
    EXPECT_FALSE(guide->ArrowVisible());
    guide->ForceHideArrow(false, "StageDetail");
    EXPECT_TRUE(guide->ArrowVisible());
    guide->SetArrowState(false, Vec3(0.f));
    EXPECT_FALSE(guide->ArrowVisible());
}

TEST_F(FingerTutorialGuideTest, TheDemonstrationDragsTwiceRestsAndBeginsAgain) {
    const Vec3 start = guide->fingerSkeleton->Object().Parent()->PointToWorld(Vec3(-100.f, -200.f, 0.f));
    const Vec3 target = guide->fingerSkeleton->Object().Parent()->PointToWorld(Vec3(50.f, 100.f, 0.f));
    guide->EnableMoveFinger(start, target, 2, 5.f, 0.f, Vec3(70.f, 0.f, 0.f), Vec3(0.f));
    EXPECT_EQ(guide->fingerSkeleton->CurrentAnimation(), FingerTutorialGuide::clickAnimation);
    EXPECT_EQ(guide->fingerSkeleton->timeScale, 0.f) << "frozen on its first, pressed frame";
    Step();
    EXPECT_TRUE(guide->FingerVisible());
    EXPECT_NEAR(HandPosition().x, -30.f, 1.f) << "the start, with its offset";
    EXPECT_NEAR(HandPosition().y, -200.f, 1.f);
    StepSeconds(2.f);
    EXPECT_NEAR(HandPosition().x, 50.f, 1.f);
    EXPECT_NEAR(HandPosition().y, 100.f, 1.f);
    EXPECT_LT(HandAlpha(), 1.f) << "fading at the target";
    StepSeconds(0.6f);
    EXPECT_FALSE(guide->FingerVisible()) << "resting";
    EXPECT_NEAR(HandPosition().x, -30.f, 1.f) << "back at the start";
    StepSeconds(1.f);
    EXPECT_TRUE(guide->FingerVisible()) << "the second drag";

    guide->ForceHideFinger(true, "StageDetail");
    StepSeconds(2.2f);
    EXPECT_EQ(HandAlpha(), 0.f) << "a fade under way never brings a hidden hand back";
    guide->ForceHideFinger(false, "StageDetail");
    StepSeconds(1.8f);
    EXPECT_FALSE(guide->FingerVisible()) << "the pause after both drags";
    StepSeconds(4.f);
    EXPECT_FALSE(guide->FingerVisible());
    StepSeconds(1.2f);
    EXPECT_TRUE(guide->FingerVisible()) << "and the next pass";

    guide->SetFingerState(false, {}, Vec3(0.f), false, true);
    StepSeconds(4.f);
    EXPECT_FALSE(guide->FingerVisible()) << "stopped for good";
}

TEST_F(FingerTutorialGuideTest, TheArrowBlinksOnForItsTimeAndOffForASecondAndTheInterval) {
    guide->EnableShowArrow(6.f, 5.f, 1.f);
    Step();
    EXPECT_FALSE(guide->ArrowVisible()) << "waiting for its delay";
    StepSeconds(1.1f);
    EXPECT_TRUE(guide->ArrowVisible());
    StepSeconds(6.f);
    EXPECT_FALSE(guide->ArrowVisible());
    StepSeconds(5.8f);
    EXPECT_FALSE(guide->ArrowVisible());
    StepSeconds(0.4f);
    EXPECT_TRUE(guide->ArrowVisible());
}

TEST_F(FingerTutorialGuideTest, TheToolHintAnnouncesUseAtEveryWrite) {
    ToolHintViewModel& hint = Spawn(R"({"name": "Hint", "ToolHintViewModel": {}})").GetOrAdd<ToolHintViewModel>();
    std::vector<std::string> announced;
    hint.propertyChanged.Add([&](std::string_view name) { announced.emplace_back(name); });
    hint.SetToolAvailable(0.5f);
    hint.SetToolAvailable(0.5f);
    EXPECT_THAT(announced, testing::ElementsAre("ToolAvailable", "ToolUsing", "ToolUsing"));
}

/// The cake scene, drawn offscreen at a phone's size.
class FingerTutorialSceneTest : public EngineTest {
protected:
    FingerTutorialSceneTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {
        GlobalManager::Instance().GetManager<DataManager>(true).SetCurrentLevelKey(1001);
        World::LoadScene("GameScene");
    }
};

TEST_F(FingerTutorialSceneTest, TheHandPointsWhereTheWorldPointShowsAndHidesUnderTheOrderDetail) {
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
    guide->EnableMoveFinger(onInterface(from), onInterface(to), 2, 5.f, 0.f, Vec3(0.f), Vec3(0.f));
    Step();
    Canvas::UpdateAll();
    RectTransform& hand = RectOf(guide->fingerSkeleton->Object());
    const Vec2 shown = WorldToScreenPoint(hand, hand.Object().Position());
    const Vec2 expected(main.WorldToScreenPoint(from));
    EXPECT_NEAR(shown.x, expected.x, 3.f) << "the hand's tip is on the point it shows";
    EXPECT_NEAR(shown.y, expected.y, 3.f);
    StepSeconds(1.f);
    if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
        Graphics::Screenshot().SavePng(Path(folder) / "finger-tutorial.png");
}

} // namespace
} // namespace velmora
