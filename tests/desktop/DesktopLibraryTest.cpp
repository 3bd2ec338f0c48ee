#include "desktop/DesktopLibrary.h"
#include "desktop/DesktopCard.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/widgets/Button.h"
#include "framework/native/QVUtils.h"
#include "services/ServicesSettings.h"
#include "services/ads/AdsManager.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using Q = QVUtils;

/// The real stand-in behind the bridge, with the callbacks that reach the framework's events written down.
class DesktopLibraryTest : public EngineTest {
protected:
    DesktopLibraryTest() {
        Q::OnGetFreeRewardVideoStart.Add([this](const std::string& key, int tag) { Heard("start", key, tag); });
        Q::OnGetFreeRewardVideoCallback.Add([this](const std::string& key, int tag) { Heard("reward", key, tag); });
        Q::OnGetFreeRewardVideoClose.Add([this](const std::string& key, int tag) { Heard("close", key, tag); });
        Q::onInterstitialStart.Add([this] { heard.push_back("interstitial start"); });
        Q::onInterstitialStop.Add([this] { heard.push_back("interstitial stop"); });
        // Returning true reports the link as opened, so no real browser starts during the tests.
        Browser::SetOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
    }
    ~DesktopLibraryTest() override {
        // The bridge, the opener and the events are static and would outlive the fixture, while
        // the listeners and the opener hold its address. They are let go here, while the members
        // still exist.
        NativeLibrary::Install(nullptr);
        Browser::SetOpener({});
        Q::Reset();
    }

    DesktopLibrary& Install(Settings settings = {}) {
        // Apply has to come first, because the next line moves the settings away.
        ServicesSettings::Apply(settings);
        // A second Install in the same test destroys the earlier library and builds a new one,
        // which is how a test plays a new run of the program.
        library.emplace(std::move(settings));
        NativeLibrary::Install(&*library);
        return *library;
    }
    void Heard(std::string_view what, const std::string& key, int tag) {
        heard.push_back(fmt::format("{} {} {}", what, key, tag));
    }
    void PlayVideo(const std::string& key) {
        // The callbacks name the video by this static key, so it is set before the action, as the
        // caller in the framework is expected to have done.
        Q::s_lastWatchGetFreeLockKey = key;
        Q::CallAction_Void(Q::ACTION_VOID_ADCOLONY_PLAY_VIDEO, key);
    }

    std::optional<DesktopLibrary> library;
    std::vector<std::string> heard;
    std::vector<std::string> opened;
};

TEST_F(DesktopLibraryTest, AnswersFollowTheSettings) {
    struct Case {
        std::string_view name;
        std::function<void(Settings&)> set;
        int action;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"native version", {}, Q::_ACTION_RETSTR_NAVIK_ANDROID_NATIVE_VERSION, "Y"},
        {"consent", {}, Q::_ACTION_RETSTR_GDPR_CONSENT, "11"},
        {"consent asked", [](Settings& s) { s.device.consent = "10"; }, Q::_ACTION_RETSTR_GDPR_CONSENT, "10"},
        {"channel", [](Settings& s) { s.device.channel = "SHOP"; }, Q::_ACTION_RETSTR_GET_NAVIK_CHANNEL_NAME, "SHOP"},
        {"device type", {}, Q::_ACTION_RETSTR_GET_TALVESKBI_STYLE_DEVICE, "desktop"},
        {"rewarded ready", {}, Q::ACTION_RETSTR_ADCOLONY_IS_READY, "1"},
        {"rewarded off", [](Settings& s) { s.adverts.rewarded = false; }, Q::ACTION_RETSTR_ADCOLONY_IS_READY, "0"},
        {"interstitial off", {}, Q::ACTION_RETSTR_INTERSTITIAL_READY, "0"},
        {"interstitial on", [](Settings& s) { s.adverts.interstitial = true; }, Q::ACTION_RETSTR_INTERSTITIAL_READY,
         "1"},
        {"online", {}, Q::_ACTION_RETSTR_CHECK_NETWORK_AVAILABLE, "Y"},
        {"offline", [](Settings& s) { s.device.network = "offline"; }, Q::_ACTION_RETSTR_CHECK_NETWORK_AVAILABLE, "N"},
        {"carrier", [](Settings& s) { s.device.network = "carrier"; }, Q::_ACTION_RETSTR_CHECK_WIFI_AVAILABLE, "N"},
        {"wifi", [](Settings& s) { s.device.network = "wifi"; }, Q::_ACTION_RETSTR_CHECK_WIFI_AVAILABLE, "Y"},
        {"no banner", {}, Q::_ACTION_RETSTR_ADS_REALLY_VISIBLE, "N"},
        {"no banner size", {}, Q::_ACTION_RETSTR_GET_ADS_REAL_SIZE, "0,0"},
        {"unknown", {}, 4242, ""},
    };
    for (const Case& test : cases) {
        // Each case starts from fresh defaults, so a change made for one row cannot leak into the
        // next.
        Settings settings;
        // Rows written with {} hold an empty function, which would throw if it were called. They
        // test the defaults.
        if (test.set)
            test.set(settings);
        Install(settings);
        EXPECT_EQ(Q::CallAction_Retstr(test.action, ""), test.expected) << test.name;
    }
}

TEST_F(DesktopLibraryTest, TheDeviceIdIsMadeOnceAndKeptAndTheConsentChoiceIsRemembered) {
    Install();
    const std::string id = Q::GetDeviceUID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Q::CallAction_Retstr(Q::ACTION_RETSTR_GET_IDFV_ORIGINAL, ""), id);
    // The choice becomes the second digit of the answer: "0" gives "10" and "1" gives "11". It is
    // read only after the new Install, which shows that it was stored outside the library object.
    Q::CallAction_Void(Q::_ACTION_VOID_SET_GDPR_CONSENT, "0");
    Install();
    EXPECT_EQ(Q::GetDeviceUID(), id) << "a new run keeps the id";
    EXPECT_EQ(Q::CallAction_Retstr(Q::_ACTION_RETSTR_GDPR_CONSENT, ""), "10");
    Q::CallAction_Void(Q::_ACTION_VOID_SET_GDPR_CONSENT, "1");
    EXPECT_EQ(Q::CallAction_Retstr(Q::_ACTION_RETSTR_GDPR_CONSENT, ""), "11");
}

TEST_F(DesktopLibraryTest, AWatchedVideoCallsBackStartRewardAndCloseInOrderOnLaterFrames) {
    DesktopLibrary& companion = Install();
    PlayVideo("Build");
    EXPECT_TRUE(heard.empty()) << "nothing is called back inside the call";
    ASSERT_NE(companion.Card(), nullptr);
    Step();
    EXPECT_THAT(heard, ElementsAre("start Build 0"));
    EXPECT_EQ(companion.Card()->SecondsLeft(), 3);
    // This request comes while the first card is still up. It opens no video of its own, so the
    // list below holds a single start.
    Q::CallAction_Void(Q::ACTION_VOID_ADCOLONY_PLAY_VIDEO, "Other");
    // The countdown begins at 3 seconds, so the limit of 5 leaves room for the reward and the
    // close.
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 3; }, 5.f));
    // The last number is 0 at the start and turns to 1 once the video has been watched. The close
    // repeats it, so a listener can tell a watched video from one left early.
    EXPECT_THAT(heard, ElementsAre("start Build 0", "reward Build 1", "close Build 1"));
    EXPECT_EQ(companion.Card(), nullptr);
}

TEST_F(DesktopLibraryTest, AVideoClosedEarlyCallsBackStartAndCloseOnly) {
    DesktopLibrary& companion = Install();
    PlayVideo("");
    StepSeconds(1.f);
    ASSERT_NE(companion.Card(), nullptr);
    companion.Card()->closeButton->Press();
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }, 2.f));
    // The wait runs past the end of the 3 second countdown, so a reward that came late would show
    // up in the list.
    StepSeconds(4.f);
    EXPECT_THAT(heard, ElementsAre("start  0", "close  0"));
}

TEST_F(DesktopLibraryTest, AnInterstitialStartsOnTheNextFrameAndAlwaysEnds) {
    Settings settings;
    settings.adverts.interstitial = true;
    DesktopLibrary& companion = Install(settings);
    Q::CallAction_Void(Q::ACTION_VOID_CHARTBOOST, "");
    Step();
    EXPECT_THAT(heard, ElementsAre("interstitial start"));
    companion.Card()->closeButton->Press();
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }, 2.f));

    // The default settings have the interstitial off. The stop must still come on the next frame,
    // or a caller that waits for the end of the advert would wait for ever.
    Install();
    heard.clear();
    Q::CallAction_Void(Q::ACTION_VOID_CHARTBOOST, "");
    EXPECT_EQ(library->Card(), nullptr) << "switched off, nothing shows";
    Step();
    EXPECT_THAT(heard, ElementsAre("interstitial stop"));
}

TEST_F(DesktopLibraryTest, QuitAsksOnceAndYesSendsTheQuitBack) {
    DesktopLibrary& companion = Install();
    Q::CallAction_Void(Q::ACTION_VOID_CONFIRM_QUIT, "");
    DesktopCard* card = companion.Card();
    ASSERT_NE(card, nullptr);
    Q::CallAction_Void(Q::ACTION_VOID_CONFIRM_QUIT, "");
    EXPECT_EQ(companion.Card(), card) << "a repeat opens no second card";
    card->closeButton->Press();
    // Closing the card means no. A full second passes before the check, because a quit would come
    // on a later frame.
    StepSeconds(1.f);
    EXPECT_FALSE(engine->IsQuitting());

    Q::CallAction_Void(Q::ACTION_VOID_CONFIRM_QUIT, "");
    // The first card is gone by now, so the pointer in card must not be used again and the new
    // card is fetched from the library.
    companion.Card()->confirmButton->Press();
    EXPECT_TRUE(StepUntil([&] { return engine->IsQuitting(); }, 2.f));
}

TEST_F(DesktopLibraryTest, TheBannerShowsOnlyWhenSwitchedOnAndTellsItsSize) {
    DesktopLibrary& off = Install();
    Q::CallAction_Void(Q::_ACTION_VOID_START_BANNER, "");
    EXPECT_FALSE(off.IsBannerShown());

    Settings settings;
    settings.adverts.banner = true;
    Install(settings);
    Q::CallAction_Void(Q::_ACTION_VOID_START_BANNER, "");
    // The answer turns to "Y" with no step in between, so visibility follows the action at once,
    // unlike the callbacks.
    EXPECT_EQ(Q::CallAction_Retstr(Q::_ACTION_RETSTR_ADS_REALLY_VISIBLE, ""), "Y");
    EXPECT_EQ(Q::CallAction_Retstr(Q::_ACTION_RETSTR_GET_ADS_REAL_SIZE, "5"), "540,75");
    Q::CallAction_Void(Q::_ACTION_VOID_HIDE_ADS, "");
    EXPECT_EQ(Q::CallAction_Retstr(Q::_ACTION_RETSTR_ADS_REALLY_VISIBLE, ""), "N");
}

TEST_F(DesktopLibraryTest, LinksOpenWithoutTheInAppSuffixAndOnlyOnTheWeb) {
    Install();
    Q::OpenURL("https://example.test/privacy", true);
    Q::OpenURL("http://example.test/a b", false);
    Q::OpenURL("file:///etc/passwd", false);
    Q::OpenURL("https://example.test/;xdg-open", false);
    // Two of the four addresses get through: the one with a space and the file address are
    // dropped. The semicolon is passed on unchanged as part of the address.
    EXPECT_THAT(opened, ElementsAre("https://example.test/privacy", "https://example.test/;xdg-open"));
}

TEST_F(DesktopLibraryTest, TheAdvertManagerGrantsAWatchedVideoAndRefusesOneClosedEarly) {
    DesktopLibrary& companion = Install();
    AdsManager::Init();
    // The toast is replaced by an empty function, so a refused video needs no toast on the screen.
    AdsManager::showToastByKey = [](const std::string&) {};
    std::vector<std::string> closes;
    const auto watch = [&] {
        // The callback writes into closes on a later frame, so closes has to outlive each watch.
        // It is declared before the lambda for that reason.
        return AdsManager::ShowRewardAds(AdsManager::ERewardVideoType::WatchVideoUnlockVIPLevel, true, nullptr,
                                         [&](bool granted) { closes.push_back(granted ? "granted" : "refused"); });
    };
    ASSERT_TRUE(watch());
    ASSERT_TRUE(StepUntil([&] { return !closes.empty(); }, 5.f));
    ASSERT_TRUE(watch());
    // One second is less than the countdown of 3, so this video is closed before it has earned its
    // reward.
    StepSeconds(1.f);
    companion.Card()->closeButton->Press();
    ASSERT_TRUE(StepUntil([&] { return closes.size() == 2; }, 2.f));
    EXPECT_THAT(closes, ElementsAre("granted", "refused"));
}

} // namespace
} // namespace velmora
