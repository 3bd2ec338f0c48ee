/*
 * Drives a toast list and single toast items through stepped frames and compares what is still on
 * show with the time that has passed. The fixture spawns one view model and steps once before the
 * tests use it; Texts reads its list in order, so a test can tell which toasts have left.
 * Lifetimes and the rise follow scaled game time, while the delay before a fade follows real time,
 * which is why several tests run at half speed as well.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "screens/toasts/ToastItem.h"
#include "screens/toasts/ToastViewModel.h"
#include "services/ads/AdsManager.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class ToastsTest : public EngineTest {
protected:
    ToastsTest() {
        toasts = Spawn(R"({"name": "Toasts", "ToastViewModel": {}})").Get<ToastViewModel>();
        Step();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& model : toasts->ToastList().Items())
            texts.push_back(model->Description);
        return texts;
    }

    ToastViewModel* toasts = nullptr;
};

TEST_F(ToastsTest, EachToastLeavesTheFirstFrameItsTimerExceedsTheDuration) {
    // Added up frame by frame, not multiplied, so the sum rounds the way a timer fed one delta per
    // frame does. The comparison on the third frame is for equality, where a rounding difference
    // would show.
    float exact = 0.f;
    for (int frame = 0; frame < 3; ++frame)
        exact += Time::Delta();
    toasts->duration = exact;
    toasts->ShowText("a");
    toasts->ShowText("b");
    toasts->ShowText("c");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c"}));
    Step(2);
    toasts->ShowText("d");
    Step();
    EXPECT_EQ(Texts().size(), 4u) << "a timer of exactly the duration stays";
    // The first three are now at four deltas against a duration of three, while "d", added two
    // frames later, is at two. It reaches three on the next step and leaves on the one after.
    Step();
    EXPECT_EQ(Texts(), std::vector<std::string>{"d"}) << "all three leave in one frame";
    Step();
    EXPECT_EQ(Texts().size(), 1u);
    Step();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ToastsTest, TheLifetimeCountsGameTime) {
    struct Case {
        float scale, shownSeconds, goneSeconds;
    };
    // At half speed 3.9 real seconds are 1.95 game seconds and 4.1 are 2.05, so both cases place
    // the default lifetime close to two game seconds.
    for (const Case& test : {Case{1.f, 1.9f, 2.1f}, Case{0.5f, 3.9f, 4.1f}}) {
        SCOPED_TRACE(test.scale);
        Time::SetScale(test.scale);
        toasts->ShowText("short");
        StepSeconds(test.shownSeconds);
        EXPECT_EQ(Texts().size(), 1u);
        StepSeconds(test.goneSeconds - test.shownSeconds);
        EXPECT_TRUE(Texts().empty());
    }
    // The scale is set through a static call and not on the fixture, so the test puts it back
    // itself.
    Time::SetScale(1.f);
}

TEST_F(ToastsTest, KeysGiveTheirTextsAndTheServicesReachTheToastsByKey) {
    toasts->ShowTextByKey("CoinNotEnoigh");
    // An unknown key still adds a toast, with an empty text.
    toasts->ShowTextByKey("NoSuchKey");
    ToastViewModel::ShowToastByKey("ComingSoon");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"NOT ENOUGH CASH", "", "Coming\u00A0Soon..."}));
    toasts->Object().SetActive(false);
    EXPECT_EQ(ToastViewModel::instance.Get(), nullptr);
    toasts->Object().DestroyNow();
    // The view model is gone here, so the toasts pointer must not be used any more; the static
    // call has to cope without one.
    ToastViewModel::ShowToastByKey("ComingSoon");
    EXPECT_EQ(ToastViewModel::Instance(), nullptr) << "no scene that shows toasts: nothing to do";
}

TEST_F(ToastsTest, AToastRisesOnGameTimeAndFadesAfterARealDelay) {
    struct Case {
        float scale;
        float realSeconds, alpha, rise;
    };
    // At half speed the fade still begins 1.5 real seconds in, and then takes 1 real second, easing out.
    for (const Case& test : {Case{1.f, 1.4f, 1.f, -1.f}, Case{1.f, 2.1f, 0.f, 100.f}, Case{0.5f, 1.4f, 1.f, -1.f},
                             Case{0.5f, 2.f, 0.29f, -1.f}, Case{0.5f, 4.1f, 0.f, 100.f}}) {
        SCOPED_TRACE(testing::Message() << test.scale << " " << test.realSeconds);
        Time::SetScale(test.scale);
        SceneObject& item = Spawn(R"({"name": "Toast", "CanvasGroup": {}, "ToastItem": {}})");
        StepSeconds(test.realSeconds);
        EXPECT_NEAR(item.Get<CanvasGroup>()->alpha, test.alpha, 0.1f);
        // A negative rise marks a toast still on its way, which only has to be below its final
        // height of 100.
        if (test.rise >= 0.f)
            EXPECT_NEAR(item.LocalPosition().y, test.rise, 0.01f);
        else
            EXPECT_LT(item.LocalPosition().y, 100.f);
        item.DestroyNow();
    }
    Time::SetScale(1.f);
}

} // namespace
} // namespace velmora
