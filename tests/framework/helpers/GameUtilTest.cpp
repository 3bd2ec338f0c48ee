/*
 * Drives the game's helpers in a stepped engine and looks at what comes out: haptic calls, a
 * particle object switched on and off, event systems, and the place and calls of a cross-promotion
 * view. TapCounter and FakeCross take the place of the native library and the promotion view and
 * write down what reaches them. Both are reached through global hooks, so the fixture or the test
 * sets the hook first and clears it again at the end.
 */
#include "framework/helpers/GameUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/Canvas.h"
#include "framework/native/QVUtils.h"
#include "framework/sound/Voice.h"
#include "services/cross/CrossPromoView.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace velmora {
namespace {

/// Counts the haptic taps that reach the companion library.
class TapCounter : public NativeLibrary {
public:
    // Other actions pass uncounted, so taps holds just the parameters of impact calls, in order of
    // arrival.
    void CallVoid(int action, const std::string& param) override {
        if (action == QVUtils::_ACTION_VOID_UI_IMPACT_FEEDBACK)
            taps.push_back(param);
    }
    std::optional<std::string> CallReturningString(int, const std::string&) override { return std::nullopt; }
    void CallVoidWithCallback(int, int, const std::string&) override {}

    std::vector<std::string> taps;
};

class GameUtilTest : public EngineTest {
protected:
    GameUtilTest() { NativeLibrary::Install(&library); }
    // The hook is cleared here, before library is destroyed, since a destructor's body runs ahead
    // of its members' destructors.
    ~GameUtilTest() override { NativeLibrary::Install(nullptr); }

    TapCounter library;
};

TEST(GameUtilPadTest, ATabletIsAScreenOfThreeToFourUpToFourToThreeThatIsNotSquare) {
    struct Case {
        Vec2i size;
        bool pad;
    };
    // The short side divided by the long one must be at least 0.75 and below 1: 1536 / 2048 is
    // exactly 0.75 and counts, 1499 / 2000 is 0.7495 and does not. 1000 x 1001 is just off square
    // and counts; 0 x 0 has no ratio and is no tablet.
    for (const Case& test :
         {Case{{1536, 2048}, true}, Case{{2048, 1536}, true}, Case{{1080, 1920}, false}, Case{{1920, 1080}, false},
          Case{{1000, 1000}, false}, Case{{1000, 1001}, true}, Case{{1499, 2000}, false}, Case{{0, 0}, false}})
        EXPECT_EQ(GameUtil::IsPad(test.size), test.pad) << test.size.x << " x " << test.size.y;
}

TEST_F(GameUtilTest, HapticsAskTheLibraryOnlyWhileTheSwitchIsOnAndRunInRealTime) {
    Voice::SetTouchFeedback(false);
    GameUtil::TouchFeedBack(1);
    GameUtil::ContinuousTouchFeedBack(3, 0.5f);
    StepSeconds(1.f);
    EXPECT_TRUE(library.taps.empty());

    GameUtil::TouchFeedBack(1);
    Voice::SetTouchFeedback(true);
    GameUtil::TouchFeedBack(1);
    EXPECT_EQ(library.taps, std::vector<std::string>{"1"});
    library.taps.clear();
    Time::SetScale(0.f);
    Voice::SetTouchFeedback(false);
    StepSeconds(1.f);
    EXPECT_GE(library.taps.size(), 25u) << "half a second of taps, while the game's clock stands and the switch is off";
    EXPECT_LE(library.taps.size(), 35u);
    EXPECT_EQ(library.taps.front(), "3");
    Time::SetScale(1.f);
}

TEST_F(GameUtilTest, AStoppedEffectGoesOffAfterASecondUnlessPlayedAgain) {
    ParticleSystem& fx = *Spawn(R"({"name": "fx", "ParticleSystem": {}})").Get<ParticleSystem>();
    GameUtil::SmoothStopParticle(fx);
    StepSeconds(0.5f);
    // Played again at 0.5 s. The 1.5 s that follow run past the end of the first second, so a
    // switch-off left over from the stop would show.
    GameUtil::SmoothPlayParticle(fx);
    StepSeconds(1.5f);
    EXPECT_TRUE(fx.Object().IsActiveSelf());
    EXPECT_TRUE(fx.IsEmitting());

    GameUtil::SmoothStopParticle(fx);
    EXPECT_FALSE(fx.IsEmitting());
    // Emission ends at once but the object stays on for its second: still active at 0.9 s, off at
    // 1.1 s.
    StepSeconds(0.9f);
    EXPECT_TRUE(fx.Object().IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(fx.Object().IsActiveSelf());
    GameUtil::SmoothStopParticle(fx);
    GameUtil::SmoothPlayParticle(fx);
    EXPECT_TRUE(fx.Object().IsActiveSelf());
}

TEST_F(GameUtilTest, TouchCanBeSwitchedOffForEveryEventSystem) {
    EventSystem& events = Spawn(R"({"name": "events", "EventSystem": {}})").Add<EventSystem>();
    GameUtil::SetSceneTouchEnable(false);
    EXPECT_FALSE(events.IsEnabled());
    GameUtil::SetSceneTouchEnable(true);
    EXPECT_TRUE(events.IsEnabled());
}

/// A cross-promotion view that writes down what it is asked.
class FakeCross : public CrossPromoView::CrossPromoInterface {
public:
    explicit FakeCross(std::vector<std::string>& calls, const bool& ready) : calls(calls), ready(ready) {}
    bool IsReady() override { return ready; }
    void Show(float x, float y, float width, float height, float rotate) override {
        calls.push_back(fmt::format("show {} {} {} {} {}", x, y, width, height, rotate));
    }
    void Hide() override { calls.push_back("hide"); }
    void ShowFeedList(float, float, float, float, const std::string&) override { calls.push_back("feed"); }
    void HideFeedList() override { calls.push_back("hide feed"); }

    std::vector<std::string>& calls;
    // A reference, so that the test can turn the view ready after it has been made.
    const bool& ready;
};

TEST_F(GameUtilTest, TheCrossPromotionViewShowsOnlyWhenReady) {
    GameUtil::ShowCrossPromoView(0.5f, 0.5f, 100, 50, 0);
    GameUtil::HideCrossPromoView();
    std::vector<std::string> calls;
    bool ready = false;
    CrossPromoView::makeImplementation = [&] { return std::make_unique<FakeCross>(calls, ready); };
    CrossPromoView::Init();
    Step();
    // Dropped, since the view is not ready; the call recorded later is told apart by its y of
    // 0.25.
    GameUtil::ShowCrossPromoView(0.5f, 0.5f, 100, 50, 0);
    ready = true;
    GameUtil::ShowCrossPromoView(0.5f, 0.25f, 100, 50, -10);
    GameUtil::HideCrossPromoView();
    // The factory captures calls and ready by reference, so it is emptied before they go out of
    // scope.
    CrossPromoView::makeImplementation = {};
    EXPECT_EQ(calls, (std::vector<std::string>{"show 0.5 0.25 100 50 -10", "hide"}));
}

// The marker stands 100 units left of the right edge and 240 above the middle, on a screen of 540 x 960 pixels that a
// root canvas 1080 units wide covers: 1920 units high. A camera that does not draw the canvas measures nothing.
TEST_F(GameUtilTest, TheCrossPromotionViewIsPlacedOverItsMarkerWhateverTheCanvasLayoutSoFar) {
    constexpr const char* marked = R"({"name": "Marker", "RectTransform": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
        "sizeDelta": [170, 170], "anchoredPosition": [-100, 240]}, "UiImage": {}, "children": [
        {"name": "a", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1]}},
        {"name": "b", "RectTransform": {"anchorMin": [1, 1], "anchorMax": [1, 1]}},
        {"name": "c", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0]}}]})";
    Camera& elsewhere =
        *Spawn(R"({"name": "Eye", "position": [0, -60, 0], "Camera": {"orthographic": true}})").Get<Camera>();
    // One canvas has no RectTransform in its data, the other an empty one; the placement must come
    // out the same for both.
    for (const char* canvasJson :
         {R"({"name": "Bare", "Canvas": {}})", R"({"name": "Empty", "RectTransform": {}, "Canvas": {}})"}) {
        SceneObject& canvasObject = Spawn(canvasJson);
        UiImage& image = *Spawn(marked, &canvasObject).Get<UiImage>();
        Canvas& canvas = *canvasObject.Get<Canvas>();
        const auto place = [&] {
            return GameUtil::PlaceCrossPromoView(image, canvas, elsewhere, GameUtil::CrossHorizontalType::Right,
                                                 GameUtil::CrossVerticalType::Middle);
        };
        // Asked before Canvas::UpdateAll. The marker's middle is at 1080 - 100 = 980 from the left
        // and 960 + 240 = 1200 from the bottom, given as fractions of 1080 and 1920.
        const GameUtil::CrossPlacement early = place();
        EXPECT_FLOAT_EQ(early.x, 980.f / 1080.f) << canvasObject.name;
        EXPECT_FLOAT_EQ(early.y, 1200.f / 1920.f) << canvasObject.name;
        Canvas::UpdateAll();
        const GameUtil::CrossPlacement laidOut = place();
        EXPECT_FLOAT_EQ(laidOut.x, early.x) << canvasObject.name;
        // 170 canvas units at 540 / 1080 pixels each make 85 pixels.
        EXPECT_NEAR(laidOut.width, 85.f, 0.5f) << canvasObject.name;
        EXPECT_NEAR(laidOut.height, 85.f, 0.5f) << canvasObject.name;
        canvasObject.DestroyNow();
    }
}

} // namespace
} // namespace velmora
