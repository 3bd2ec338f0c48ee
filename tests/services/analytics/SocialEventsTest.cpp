/*
 * Starts the social and attribution helpers against recording or desktop clients and checks which
 * events get through. The sales channel reported by the library decides whether the social client
 * is started at all, and the stored consent decides whether events follow. StartOn sets the
 * channel and starts the helper, then TrackAll sends one of each event, so the recorded list shows
 * both the start and what came after. The helpers hold plain static pointers to their clients,
 * which therefore have to be reset before the clients go away.
 */
#include "desktop/analytics/DesktopAttributionClient.h"
#include "desktop/analytics/DesktopSocialClient.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "framework/native/QVUtils.h"
#include "services/ServicesTest.h"
#include "services/analytics/AdjustEventHelper.h"
#include "services/analytics/FacebookEventHelper.h"
#include "services/consent/Gdpr.h"
#include "services/tracking/SecretMask.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A social client that keeps what it is told.
class KeptSocialClient : public ISocialClient {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override {
        initialized = true;
        calls.emplace_back("init");
        // Completion is reported inside the call, so whatever waits for it runs at once and no
        // extra step is needed.
        done();
    }
    void ActivateApp() override { calls.emplace_back("activate"); }
    void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        std::string text = name;
        // The map is sorted by key, so the parameters come out in alphabetical order whatever
        // order they were added in.
        for (const auto& [key, value] : parameters)
            text += fmt::format(" {}={}", key, value);
        calls.push_back(text);
    }

    bool initialized = false;
    std::vector<std::string> calls;
};

class SocialEventsTest : public ServicesTest {
protected:
    SocialEventsTest() { FacebookEventHelper::client = &social; }
    ~SocialEventsTest() override { FacebookEventHelper::client = nullptr; }

    void StartOn(const std::string& channel) {
        // The channel has to be in the table before the component is added, because the component
        // asks for it as it starts.
        library.answers[QVUtils::_ACTION_RETSTR_GET_NAVIK_CHANNEL_NAME] = channel;
        SceneObject::Create("QVApplication").Add<FacebookEventHelper>();
        Step();
    }
    static void TrackAll() {
        // A rank of -1 is left out of the event, while the 0 on the next line is a real rank and
        // is sent as "rank=0".
        FacebookEventHelper::TrackLevelStart(1001, -1);
        FacebookEventHelper::TrackLevelComplete(1002, 0);
        FacebookEventHelper::TrackRewardedVideoClick("Build", 1003);
        FacebookEventHelper::TrackAllLevelsComplete();
        FacebookEventHelper::TrackAppActivateEvent();
    }

    KeptSocialClient social;
};

TEST_F(SocialEventsTest, StoreBuildsSendEventsWithTheConfigurationVersion) {
    for (const char* channel : {"GOOGLE_PLAY", "APP_STORE"}) {
        social = {};
        // The mark is static and would keep the second channel from starting the client again. The
        // record is emptied in place, so the helper's pointer to it stays good.
        FacebookEventHelper::FacebookInitCalled = false;
        StartOn(channel);
        TrackAll();
        EXPECT_THAT(social.calls, ElementsAre("init", "activate", "level_started confversion=1080 level=1001",
                                              "level_complete confversion=1080 level=1002 rank=0",
                                              "rv_click confversion=1080 level=1003 placement=Build",
                                              "completed_all_levels confversion=1080", "activate"))
            << channel;
    }
}

TEST_F(SocialEventsTest, OtherChannelsStartNothingAndSendNothing) {
    StartOn("DESKTOP");
    // The events are sent as well, because a client that was never started must not receive them
    // either.
    TrackAll();
    EXPECT_THAT(social.calls, IsEmpty());
}

TEST_F(SocialEventsTest, ARefusalOfAnalyticsStopsTheEventsButNotTheActivation) {
    StartOn("GOOGLE_PLAY");
    // Refused only after the start, so "init" and the first "activate" are already recorded. Of
    // the five calls in TrackAll only the activation still arrives.
    Preferences::SetInt(Gdpr::ANALYTICS, 1);
    TrackAll();
    EXPECT_THAT(social.calls, ElementsAre("init", "activate", "activate"));
}

TEST_F(SocialEventsTest, TheDesktopClientsLogAndKeepTheTokenOut) {
    std::vector<std::string> logged;
    // Collects the log as it is written, since the desktop clients have no other output to check.
    Log::OnMessage().Add(&errors, [&](Log::Level, std::string_view text) { logged.emplace_back(text); });
    DesktopSocialClient desktopSocial;
    DesktopAttributionClient attribution;
    FacebookEventHelper::client = &desktopSocial;
    AdjustEventHelper::client = &attribution;
    library.answers[QVUtils::ACTION_RETSTR_GET_IDFA_ORIGINAL] = "device-1";
    StartOn("GOOGLE_PLAY");
    FacebookEventHelper::TrackLevelStart(1001, 3);
    AdjustEventHelper::Init("", "abc123def456");
    // The token is passed as an ordinary parameter too, so the test covers masking in event data
    // and not just in the start message.
    AdjustEventHelper::sendAdjustEvent("ev1", {{"token", "abc123def456"}});
    // The client is a local variable and the fixture resets only the social one, so this pointer
    // is cleared here.
    AdjustEventHelper::client = nullptr;

    const std::string all = fmt::format("{}", fmt::join(logged, "\n"));
    EXPECT_THAT(all, testing::HasSubstr("social: event level_started {confversion=1080, level=1001, rank=3}"));
    EXPECT_THAT(all, testing::HasSubstr("attribution: session parameter lumen_uid=device-1"));
    EXPECT_THAT(all, testing::HasSubstr("attribution: started with token ****"));
    EXPECT_THAT(all, testing::HasSubstr("token=****"));
    // Searches the whole joined log, so a token in a line no other check looks at would fail as
    // well.
    EXPECT_THAT(all, testing::Not(testing::HasSubstr("abc123def456")));
}

TEST_F(SocialEventsTest, AttributionWithoutATokenOnlyAddsTheDeviceId) {
    struct KeptAttribution : IAttributionClient {
        void AddSessionCallbackParameter(const std::string& key, const std::string& value) override {
            calls.push_back(key + "=" + value);
        }
        void Start(const Config& config) override { calls.push_back("start " + config.appToken); }
        // Events play no part in this test and are dropped.
        void TrackEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
        std::vector<std::string> calls;
    } attribution;
    AdjustEventHelper::client = &attribution;
    library.answers[QVUtils::ACTION_RETSTR_GET_IDFA_ORIGINAL] = "device-1";
    // Without a token the device id is still added but nothing starts. The second call adds it
    // again and then starts, which gives three entries, with the id ahead of the start.
    AdjustEventHelper::Init("", "");
    AdjustEventHelper::Init("", "abc123def456");
    AdjustEventHelper::client = nullptr;
    EXPECT_THAT(attribution.calls, ElementsAre("lumen_uid=device-1", "lumen_uid=device-1", "start abc123def456"));
}

} // namespace
} // namespace velmora
