/*
 * Asks for interstitials, rewarded videos and banners and plays the native library's reports back
 * by hand, then checks the calls made, the actions run and the events tracked. A request goes out
 * as a recorded library call; nothing happens after it until a test sends a start, reward, stop or
 * failure callback. Event texts begin with the kind of advert and a status: 1 for a start, 2 for a
 * close, 3 for a failure and 4 for a click. Time is read from the fixture's own clock, so the gap
 * between interstitials passes only through Advance.
 */
#include "services/ads/AdsManager.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "framework/native/QVUtils.h"
#include "services/ServicesTest.h"
#include "services/consent/Gdpr.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Adverts with a clock that moves only when told, and tracking that keeps its events for the test.
class AdsManagerTest : public ServicesTest {
protected:
    // The clock and the network answer are in place before Init. The calls made while starting are
    // cleared afterwards, so a test sees only those it causes.
    AdsManagerTest() {
        AdsManager::Now = [this] { return now; };
        library.answers[QVUtils::_ACTION_RETSTR_CHECK_NETWORK_AVAILABLE] = "Y";
        StartTracking();
        AdsManager::Init();
        library.calls.clear();
        AdsManager::showToastByKey = [this](const std::string& key) { toasts.push_back(key); };
    }

    void Advance(double seconds) {
        // The clock counts in its own whole ticks, so fractional seconds such as 22.5 need the
        // explicit cast.
        now += std::chrono::duration_cast<AdsManager::Clock::duration>(std::chrono::duration<double>(seconds));
    }
    void Interstitial() {
        AdsManager::ShowChartBoost(AdsManager::EInterstitialType::StepEnd, [this] { ++starts; }, [this] { ++closes; });
    }
    // Calls are kept as "action param", so the request to show, which has no parameter, ends in a
    // space.
    bool Shown() const { return std::ranges::count(library.calls, "31 ") > 0; }

    AdsManager::Clock::time_point now = AdsManager::Clock::now();
    int starts = 0, closes = 0;
    std::vector<std::string> toasts;
};

TEST_F(AdsManagerTest, TheInterstitialGapHoldsOnlyForPlayersWhoAllowedBoth) {
    struct Case {
        double secondsSinceClose;
        int analyticsRefused, advertisingRefused;
        bool shown;
    };
    // With both consents given, 22 seconds are still too soon and 22.5 are enough. Refusing either
    // one lifts the gap, so 10 seconds will do. A stored 1 means refused.
    const std::vector<Case> cases{
        {10, 0, 0, false}, {22, 0, 0, false}, {22.5, 0, 0, true}, {10, 1, 0, true}, {10, 0, 1, true},
    };
    library.answers[QVUtils::ACTION_RETSTR_INTERSTITIAL_READY] = "1";
    for (const Case& test : cases) {
        Preferences::SetInt(Gdpr::ANALYTICS, test.analyticsRefused);
        Preferences::SetInt(Gdpr::ADVERTISING, test.advertisingRefused);
        // A start and a stop set the time of the last close to the present, so each case measures
        // its gap from here. They also finish an advert the previous case left open, which runs
        // its close action; that is why the counter and the events are cleared after them.
        Callback(QVUtils::_ACTION_VOID_CALLBACK_INTERSTITIAL_START);
        Callback(QVUtils::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP);
        library.calls.clear();
        closes = 0;
        TakeEvents();
        Advance(test.secondsSinceClose);
        Interstitial();
        EXPECT_EQ(Shown(), test.shown) << test.secondsSinceClose << " " << test.analyticsRefused;
        // Whoever asked goes on from the close action, so it has to run even when no advert is
        // shown.
        EXPECT_EQ(closes, test.shown ? 0 : 1) << "a refusal closes at once";
        if (!test.shown)
            EXPECT_THAT(TakeEvents(), ElementsAre("interstitial 3 3 Cooldown ReachableViaCarrierDataNetwork"));
    }
}

TEST_F(AdsManagerTest, AShownInterstitialRunsItsActionsOnceFromTheReports) {
    library.answers[QVUtils::ACTION_RETSTR_INTERSTITIAL_READY] = "1";
    // Longer than the gap, so the cooldown cannot be what decides.
    Advance(30);
    Interstitial();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(closes, 0);
    Callback(QVUtils::_ACTION_VOID_CALLBACK_INTERSTITIAL_START);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(AdsManager::IsPlayingInterstitial);
    Callback(QVUtils::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP);
    // A repeated stop finds the close action already used up, so closes stays at 1. The event is
    // still tracked each time, hence two with status 2 below.
    Callback(QVUtils::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(testing::StartsWith("interstitial 1 3 "), testing::StartsWith("interstitial 2 3 "),
                            testing::StartsWith("interstitial 2 3 ")));
}

TEST_F(AdsManagerTest, AnInterstitialThatFailsAfterItWasAskedForClosesOnce) {
    library.answers[QVUtils::ACTION_RETSTR_INTERSTITIAL_READY] = "1";
    Advance(30);
    Interstitial();
    Callback(QVUtils::_ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL);
    EXPECT_EQ(closes, 1);
    // The failure has already used the close action, so a late stop must not run it again.
    Callback(QVUtils::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(starts, 0);
}

TEST_F(AdsManagerTest, AnInterstitialRequestFailsForTheRightReason) {
    Advance(30);
    // The library has no answer about readiness in this test, so the request fails as NotReady.
    Interstitial();
    EXPECT_THAT(TakeEvents(), ElementsAre(testing::StartsWith("interstitial 3 3 NotReady ")));
    // Readiness is still unanswered, yet the reason is now the network: that is checked first.
    Network::SetMode(Network::Mode::Offline);
    Interstitial();
    EXPECT_THAT(TakeEvents(), ElementsAre(testing::StartsWith("interstitial 3 3 NetworkNotReachable ")));
    Network::SetMode(Network::Mode::Wifi);
    AdsManager::IsPlayingFreeRewardVideo = true;
    Interstitial();
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "refused while a video plays, without a report";
    // All three refusals ran the close action, including the one that tracked nothing.
    EXPECT_EQ(closes, 3);
    EXPECT_FALSE(Shown());
}

TEST_F(AdsManagerTest, ARewardedVideoPaysOnlyWhenItsRewardCameBeforeItClosed) {
    std::vector<bool> granted;
    const auto request = [&] {
        return AdsManager::ShowRewardAds(AdsManager::ERewardVideoType::WatchVideoGetDoubleCoin, true, nullptr,
                                         [&](bool reward) { granted.push_back(reward); });
    };
    library.answers[QVUtils::ACTION_RETSTR_ADCOLONY_IS_READY] = "1";
    ASSERT_TRUE(request());
    EXPECT_THAT(library.calls, Contains("51 WatchVideoGetDoubleCoin"));
    Callback(QVUtils::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START);
    // The reward only sets a mark; the payment is decided when the video stops. Without the mark
    // the stop counts as a cancel.
    Callback(QVUtils::_ACTION_VOID_CALLBACK_ADCOLONY_REWARD);
    Callback(QVUtils::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP);
    ASSERT_TRUE(request());
    Callback(QVUtils::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START);
    Callback(QVUtils::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP);
    EXPECT_THAT(granted, ElementsAre(true, false)) << "the second video starts with its mark cleared";
    // The two spaces after "1 1" and "2 1" surround an empty reason; only the cancelled video
    // names one.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(testing::StartsWith("rewardedVideo 1 1  "), testing::StartsWith("rewardedVideo 2 1  "),
                            testing::StartsWith("rewardedVideo 1 1  "),
                            testing::StartsWith("rewardedVideo 3 1 UserCancel ")));
}

TEST_F(AdsManagerTest, ARewardedVideoThatCannotPlaySaysWhyAndNeverCloses) {
    bool closed = false;
    Network::SetMode(Network::Mode::Offline);
    // Unlike an interstitial, a refused video never runs its close action. The caller learns of it
    // from the false result, and the player from a toast.
    EXPECT_FALSE(
        AdsManager::ShowRewardAds(AdsManager::ERewardVideoType::Build, false, nullptr, [&](bool) { closed = true; }));
    Network::SetMode(Network::Mode::Wifi);
    EXPECT_FALSE(
        AdsManager::ShowRewardAds(AdsManager::ERewardVideoType::Build, true, nullptr, [&](bool) { closed = true; }));
    EXPECT_THAT(toasts, ElementsAre("NotNetwork", "NotReady"));
    EXPECT_FALSE(closed);
    EXPECT_THAT(TakeEvents(), ElementsAre(testing::StartsWith("rewardedVideo 3 9 NetworkNotReachable "),
                                          testing::StartsWith("rewardedVideo 3 9 NotReady ")));
}

TEST_F(AdsManagerTest, ClicksAreReportedByKindAndUnknownOnesIgnored) {
    // The kind travels as the value of the callback. Seven are sent and five tracked: "6" names no
    // kind and "x" is not even a number, and neither may stop the others.
    for (const char* action : {"1", "2", "3", "4", "5", "6", "x"})
        Callback(QVUtils::_ACTION_VOID_CALLBACK_ADS_CLICK, 0, action);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_THAT(events[0], testing::StartsWith("banner 4 1  "));
    EXPECT_THAT(events[1], testing::StartsWith("interstitial 4 "));
    EXPECT_THAT(events[2], testing::StartsWith("rewardedVideo 4 "));
    EXPECT_THAT(events[3], testing::StartsWith("showCross 4 0 "));
    EXPECT_THAT(events[4], testing::StartsWith("native 4 0 "));
}

TEST_F(AdsManagerTest, TheBottomBannerAsksForItsPlace) {
    AdsManager::ShowBanner();
    AdsManager::HideBanner();
    // The list must match exactly, so the whole parameter is fixed, including its empty sixth
    // field. Hiding sends no parameter.
    EXPECT_THAT(library.calls, ElementsAre("12 5,-2,-2,0,0,,0,0", "13 "));
}

} // namespace
} // namespace velmora
