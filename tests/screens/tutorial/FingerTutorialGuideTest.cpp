#include "screens/tutorial/FingerTutorialGuide.h"
#include "engine/ui/graphics/UiAnimation.h"
#include "support/EngineTest.h"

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
    guide.ForceHideFinger(true, "StageDetail");
    guide.ForceHideFinger(true, "StageDetail");
    guide.ForceHideFinger(true, "Popup");
    EXPECT_FALSE(guide.FingerVisible());
    guide.ForceHideFinger(false, "StageDetail");
    EXPECT_FALSE(guide.FingerVisible()) << "another request still holds";
    guide.ForceHideFinger(false, "Popup");
    EXPECT_TRUE(guide.FingerVisible()) << "two requests of one id are one";
    guide.ForceHideFinger(false, "unknown");
    EXPECT_TRUE(guide.FingerVisible());

    guide.ForceHideArrow(true, "StageDetail");
    guide.EnableShowArrow(6.f, 5.f, 0.f);
    Step();
    EXPECT_FALSE(guide.ArrowVisible()) << "a new blink waits for the release";
    guide.ForceHideArrow(false, "StageDetail");
    EXPECT_TRUE(guide.ArrowVisible());
}

TEST_F(FingerTutorialGuideTest, ADemonstrationDragsTwiceThenRestsAndStartsOver) {
    const Vec3 target{300.f, 200.f, 0.f};
    const SceneObject& canvas = guide.Object();
    guide.EnableMoveFinger(canvas.PointToWorld(Vec3(0.f)), canvas.PointToWorld(target), 2, 5.f, 0.f,
                           Vec3(70.f, 0.f, 0.f), Vec3(0.f));
    EXPECT_EQ(guide.fingerSkeleton->CurrentAnimation(), "aniclick");
    EXPECT_EQ(guide.fingerSkeleton->timeScale, 0.f) << "pressed down while it drags";
    Step();
    EXPECT_TRUE(guide.FingerVisible());
    EXPECT_LT(glm::distance(Vec2(Hand().LocalPosition()), Vec2(70.f, 0.f)), 1.f) << "from the start and its offset";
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
    StepSeconds(6.f);
    EXPECT_TRUE(guide.ArrowVisible()) << "after a second and the interval";
    guide.SetArrowState(false, Vec3(0.f));
    StepSeconds(12.f);
    EXPECT_FALSE(guide.ArrowVisible());
}

} // namespace
} // namespace velmora
