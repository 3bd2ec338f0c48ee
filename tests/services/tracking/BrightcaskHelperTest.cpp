/*
 * Runs the tracking client against a loopback HTTPS server and checks what arrives, what is queued
 * and what is dropped. Events gather in WAIT_JSON for two seconds, move to SEND_JSON as one signed
 * batch, and go to BKBrokenNetworkLog when there is no network. That queue is mirrored in
 * Preferences, so it survives a restart, and is sent out over later frames. Network work happens
 * between frames, so tests wait with Arrived and Idle instead of expecting a reply at once. The
 * clock tests stay offline on purpose and read events from the queue.
 */
#include "services/tracking/BrightcaskHelper.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "services/tracking/BKBrokenNetworkLog.h"
#include "services/tracking/TrackingServer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Appended to the signed text and never sent itself. The first test also checks that it stays out
// of the log.
constexpr std::string_view appKey = "0123456789abcdef";
constexpr std::string_view attributionToken = "abc123def456";
constexpr std::string_view socialId = "123456789012345";

// Counts matches that do not overlap, since the search resumes after the whole part. Six plus
// signs in a row hold "+++" twice, not four times.
size_t Count(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Parsing makes a broken item fail the test, and at() throws if the queue is shorter than
// expected.
nlohmann::json Item(size_t index) {
    return nlohmann::json::parse(BKBrokenNetworkLog::jsonList.at(index));
}

/// A tracking client started against a loopback server, or against none.
class TrackingTest : public EngineTest {
protected:
    TrackingTest() {
        // HTTP libraries may read these variables, and a proxy set on the developer's machine
        // would then divert requests meant for the loopback server.
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            unsetenv(proxy);
        Network::SetMode(Network::Mode::Wifi);
        // Marks the remote values as already fetched, so that Init finishes without the start-up
        // wait.
        Preferences::SetInt("rmtcfg_inited", 1);
        Log::OnMessage().Add(&errors, [this](Log::Level, std::string_view text) { logged.emplace_back(text); });
    }

    void Start(const std::string& base) {
        BrightcaskHelper::Configure(base, "", trusted.certificate, std::string(socialId),
                                    std::string(attributionToken));
        BrightcaskHelper::Init("1234", std::string(appKey));
    }

    /// Starts a run again on the same data folder, as a new launch would.
    void Restart(const std::string& base) {
        // The old engine is torn down completely before the new one opens the same folder, so the
        // new run sees just what was stored.
        engine.reset();
        engine.emplace(EngineOptions{.dataFolder = folder / "data"});
        Start(base);
    }

    /// Steps frames, letting the network work between them, until the condition holds or many frames have passed.
    bool StepWhileWaiting(const std::function<bool()>& condition) {
        // Bounds the wait at 3000 frames with up to 2 milliseconds of network idling each, so a
        // request that never comes fails the test instead of hanging it.
        constexpr int mostFrames = 3000;
        constexpr int idleMilliseconds = 2;
        for (int frame = 0; frame < mostFrames && !condition(); ++frame) {
            Step();
            HttpClient::Current().Idle(idleMilliseconds);
        }
        return condition();
    }
    // Covers active requests, the sending flag and the batch in flight, but not events still
    // gathering in WAIT_JSON. Tests therefore step past the two seconds before relying on it.
    bool Idle() {
        return StepWhileWaiting([] {
            return HttpClient::Current().ActiveCount() == 0 && !BrightcaskHelper::Instance->IsSendIng &&
                   BrightcaskHelper::SEND_JSON.empty();
        });
    }
    // Waits for at least this many requests. Tests that need an exact number check the count again
    // after Idle.
    bool Arrived(TrackingServer& server, size_t count) {
        return StepWhileWaiting([&] { return server.Arrivals().size() >= count; });
    }

    /// What arrived after the install and the login, which start-up sends side by side.
    static std::vector<std::string> AfterStart(TrackingServer& server) {
        // The two start-up events can arrive in either order, so they are removed by position. The
        // minimum keeps the erase in range when fewer than two have come.
        std::vector<std::string> actions = server.Actions();
        actions.erase(actions.begin(), actions.begin() + std::min<ptrdiff_t>(2, std::ssize(actions)));
        return actions;
    }

    TestCertificate trusted{folder.path, "trusted"};
    std::vector<std::string> logged;
};

TEST_F(TrackingTest, SignsEachRequestBatchesTwoSecondsAndLogsNoSecret) {
    TrackingServer server(trusted);
    Start(server.Base());
    ASSERT_TRUE(Arrived(server, 2));
    EXPECT_THAT(server.Actions(), testing::UnorderedElementsAre("$install", "$login")) << "each at once";

    BrightcaskHelper::Track("a");
    BrightcaskHelper::Track("b", {1, 2.5});
    BrightcaskHelper::Track("c");
    StepSeconds(1.9f);
    // At 1.9 seconds just the two start-up requests are there. The three events then arrive
    // together as the third request.
    EXPECT_EQ(server.Arrivals().size(), 2u) << "the batch waits two seconds";
    ASSERT_TRUE(Arrived(server, 3));

    const auto batch = server.Arrivals().back();
    EXPECT_EQ(batch.path, "/v1/track/1234");
    EXPECT_EQ(batch.contentType, "application/json");
    // A posted request is signed with the MD5 of its exact body followed by the key, so any change
    // to the body after signing would break the match.
    EXPECT_EQ(batch.sign, Digest::Md5Hex(batch.body + std::string(appKey), false));
    const auto body = nlohmann::json::parse(batch.body);
    EXPECT_EQ(body["$fb_id"], socialId);
    EXPECT_EQ(body["$adjust_id"], attributionToken);
    EXPECT_EQ(body["$client"], "Android");
    EXPECT_THAT(body["$timezone"].get<std::string>(), testing::MatchesRegex("GMT[+-][0-9][0-9]:[0-9][0-9]"));
    EXPECT_THAT(AfterStart(server), ElementsAre("a", "b", "c"));
    EXPECT_THAT(batch.body, HasSubstr(R"(,{"$action":"b","$time":)"));
    // Parameters become the strings v1, v2 and so on, between the configuration version and the
    // level. The event c has none, so its level follows the version directly.
    EXPECT_THAT(batch.body, HasSubstr(R"("$conf_version":"1081","v1":"1","v2":"2.5","level":1001},)"));
    EXPECT_THAT(batch.body, HasSubstr(R"("$conf_version":"1081","level":1001}])"));

    // No line may show the key or the token, and at least one must show the masked field. Without
    // that second check, a client that logged no bodies at all would pass.
    bool masked = false;
    for (const std::string& line : logged) {
        EXPECT_THAT(line, Not(HasSubstr(appKey)));
        EXPECT_THAT(line, Not(HasSubstr(attributionToken)));
        masked |= line.find(R"("$adjust_id":"****")") != std::string::npos;
    }
    EXPECT_TRUE(masked) << "request bodies are logged with the token masked";
}

TEST_F(TrackingTest, AnUntrustedServerGetsNoRequestAndNothingIsQueued) {
    // The client is configured with the trusted certificate, so a server that presents this other
    // one must be refused before any request body is sent.
    const TestCertificate stranger(folder.path, "stranger");
    TrackingServer server(stranger);
    Start(server.Base());
    BrightcaskHelper::Track("a");
    StepSeconds(2.1f);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(server.Arrivals().empty());
    // A failed certificate check is not treated as being offline, so the event is dropped rather
    // than kept for later.
    EXPECT_TRUE(BKBrokenNetworkLog::jsonList.empty());
}

TEST_F(TrackingTest, OnlyATimeOutOrAServerErrorIsRetriedAndOnlyOnce) {
    struct Case {
        std::vector<TrackingServer::Reply> replies;
        size_t posts;
    };
    // A reply holds a status, a body and a flag that keeps the answer back until Release. Two 503
    // answers give two posts and no third, and 500 then 200 also gives two. A 400, a 404 and a 200
    // with an unexpected body are final after one. The withheld reply times out, and its retry
    // meets the 503.
    const std::vector<Case> cases{
        {{{503}, {503}}, 2}, {{{500}, {200}}, 2},       {{{400}}, 1},
        {{{404}}, 1},        {{{200, "not empty"}}, 1}, {{{200, "", true}, {503}}, 2},
    };
    // Shortened so that the withheld reply times out quickly.
    BrightcaskHelper::requestTimeout = 0.5f;
    TrackingServer server(trusted);
    Start(server.Base());
    ASSERT_TRUE(Arrived(server, 2));
    for (const Case& test : cases) {
        // The server keeps its arrivals across cases, so each case counts from here.
        const size_t before = server.Arrivals().size();
        server.Script(test.replies);
        BrightcaskHelper::Track("x");
        StepSeconds(2.1f);
        ASSERT_TRUE(Arrived(server, before + test.posts));
        // Waiting for idle gives an unwanted extra retry the chance to show up before the exact
        // count is checked.
        ASSERT_TRUE(Idle());
        const auto arrivals = server.Arrivals();
        EXPECT_EQ(arrivals.size(), before + test.posts) << test.replies.front().status;
        EXPECT_EQ(arrivals.back().body, arrivals[before].body) << "a retry sends the same body";
        // Even a batch that failed twice is given up and not queued, unlike one that finds no
        // network.
        EXPECT_TRUE(BKBrokenNetworkLog::jsonList.empty());
    }
    server.Release();
}

TEST_F(TrackingTest, OfflineEventsWaitAcrossARestartAndGoOutFiveAFrame) {
    Network::SetMode(Network::Mode::Offline);
    // The network mode is offline before the start, so the install and the login are queued too
    // and this address is not contacted.
    Start("https://127.0.0.1:9");
    for (int i = 0; i < 10; ++i)
        BrightcaskHelper::Track("offline", {i});
    ASSERT_EQ(BKBrokenNetworkLog::jsonList.size(), 12u) << "with the install and the login";
    const std::string stored = Preferences::GetString(BKBrokenNetworkLog::BKKeyName);
    // The separator follows every item, the last one included, so the number of separators equals
    // the number of items.
    EXPECT_EQ(Count(stored, "+++"), 12u);
    EXPECT_TRUE(stored.ends_with("+++"));

    TrackingServer server(trusted);
    // The network has to be back before the restart, so that the new run's login goes out directly
    // instead of becoming a thirteenth queued item.
    Network::SetMode(Network::Mode::Wifi);
    Restart(server.Base());
    ASSERT_EQ(BKBrokenNetworkLog::jsonList.size(), 12u) << "read back from the preferences";
    // Five items leave per frame: 12 - 5 = 7, 7 - 5 = 2, and the last two go together. The stored
    // copy shrinks in step, so a crash midway would not send the earlier ones again.
    for (const size_t left : {7u, 2u, 0u}) {
        Step();
        EXPECT_EQ(BKBrokenNetworkLog::jsonList.size(), left);
        EXPECT_EQ(Count(Preferences::GetString(BKBrokenNetworkLog::BKKeyName), "+++"), left);
    }
    ASSERT_TRUE(Arrived(server, 13));
    ASSERT_TRUE(Idle());
    const std::vector<std::string> actions = server.Actions();
    // Twelve queued items and one new login make 13. The install happens once per data folder,
    // which is why there is one install but two logins.
    EXPECT_EQ(server.Arrivals().size(), 13u) << "each item in a request of its own, and the new login";
    EXPECT_EQ(std::ranges::count(actions, "$install"), 1);
    EXPECT_EQ(std::ranges::count(actions, "$login"), 2);
    EXPECT_EQ(std::ranges::count(actions, "offline"), 10);
}

TEST_F(TrackingTest, AFullQueueDropsItsOldest) {
    Network::SetMode(Network::Mode::Offline);
    Start("https://127.0.0.1:9");
    // Removes the queued install and login, so that the numbered items fill the queue exactly.
    BKBrokenNetworkLog::jsonList.clear();
    for (size_t i = 0; i < BKBrokenNetworkLog::SaveMaxNum; ++i)
        BKBrokenNetworkLog::jsonList.push_back(fmt::format(R"({{"n":{}}})", i));
    BrightcaskHelper::Track("newest");
    ASSERT_EQ(BKBrokenNetworkLog::jsonList.size(), BKBrokenNetworkLog::SaveMaxNum);
    // One event too many pushes out item 0, so the front is now item 1 and the new event sits at
    // the end with the size unchanged.
    EXPECT_EQ(Item(0)["n"], 1);
    EXPECT_EQ(Item(BKBrokenNetworkLog::SaveMaxNum - 1)["$action"], "newest");
    const std::string stored = Preferences::GetString(BKBrokenNetworkLog::BKKeyName);
    EXPECT_EQ(Count(stored, "+++"), BKBrokenNetworkLog::SaveMaxNum);
    EXPECT_TRUE(stored.ends_with("+++"));
}

TEST_F(TrackingTest, ABatchThatFindsNoNetworkIsQueuedAndLaterBatchesStillGo) {
    TrackingServer server(trusted);
    Start(server.Base());
    ASSERT_TRUE(Arrived(server, 2));
    BrightcaskHelper::Track("a");
    BrightcaskHelper::Track("b");
    // The network goes away while the events are still gathering, so the loss is noticed when the
    // batch is due and not when the events are tracked.
    Network::SetMode(Network::Mode::Offline);
    StepSeconds(2.1f);
    ASSERT_EQ(BKBrokenNetworkLog::jsonList.size(), 1u) << "the batch waits as one item";
    // If the flag stayed set here, later batches would wait forever behind one that is no longer
    // being sent.
    EXPECT_FALSE(BrightcaskHelper::Instance->IsSendIng);

    Network::SetMode(Network::Mode::Wifi);
    BrightcaskHelper::Track("c");
    StepSeconds(2.1f);
    // Install, login, the queued batch and the new batch make four requests. The order of the last
    // two is left open.
    ASSERT_TRUE(Arrived(server, 4));
    ASSERT_TRUE(Idle());
    EXPECT_THAT(server.Actions(), testing::UnorderedElementsAre("$install", "$login", "a", "b", "c"));
}

TEST_F(TrackingTest, APauseDuringABatchInFlightNeitherResendsItNorLosesWaitingEvents) {
    TrackingServer server(trusted);
    Start(server.Base());
    ASSERT_TRUE(Arrived(server, 2));
    // The next reply is withheld, which keeps the batch with a in flight during the pause.
    server.Script({{200, "", true}});
    BrightcaskHelper::Track("a");
    StepSeconds(2.1f);
    ASSERT_TRUE(Arrived(server, 3));
    // This event has to wait behind the unfinished batch, so the pause meets one batch in flight
    // and one gathering.
    BrightcaskHelper::Track("b");
    engine->SetPaused(true);
    engine->SetPaused(false);
    server.Release();
    StepSeconds(2.1f);
    // Waits for b itself rather than for a number of requests, since pausing and resuming track
    // events of their own.
    ASSERT_TRUE(StepWhileWaiting([&] { return std::ranges::count(server.Actions(), "b") == 1; }));
    ASSERT_TRUE(Idle());
    const std::vector<std::string> actions = server.Actions();
    EXPECT_EQ(std::ranges::count(actions, "a"), 1);
    EXPECT_EQ(std::ranges::count(actions, "b"), 1);
}

TEST_F(TrackingTest, AServerThatNeverAnswersHoldsUpNoFrame) {
    TrackingServer server(trusted);
    Start(server.Base());
    ASSERT_TRUE(Arrived(server, 2));
    server.Script({{200, "", true}});
    BrightcaskHelper::Track("a");
    StepSeconds(2.1f);
    ASSERT_TRUE(Arrived(server, 3));
    BrightcaskHelper::Track("b");

    constexpr int frames = 600;
    // The frame counter must advance by exactly the number of steps although the reply never
    // comes, so no frame may wait for the network.
    const int64_t first = Time::Frame();
    Step(frames);
    EXPECT_EQ(Time::Frame() - first, frames);
    EXPECT_TRUE(BrightcaskHelper::Instance->IsSendIng);
    // SEND_JSON is the batch in flight and must not change once sent. New events belong in
    // WAIT_JSON until that batch is finished.
    EXPECT_THAT(BrightcaskHelper::SEND_JSON, Not(HasSubstr(R"("$action":"b")"))) << "b waits behind the batch";
    EXPECT_THAT(BrightcaskHelper::WAIT_JSON, HasSubstr(R"("$action":"b")"));
    // Lets the withheld reply go before the server is torn down.
    server.Release();
}

TEST_F(TrackingTest, QuittingSendsTheGatheringBatchAtOnce) {
    TrackingServer server(trusted);
    Start(server.Base());
    ASSERT_TRUE(Arrived(server, 2));
    BrightcaskHelper::Track("last");
    // No frame is stepped after Track, so the two-second gathering cannot have run out. The event
    // has to leave through the pause and the flush, which gets one second to finish.
    engine->SetPaused(true);
    BrightcaskHelper::FlushForQuit(1.f);
    EXPECT_EQ(HttpClient::Current().ActiveCount(), 0);
    EXPECT_EQ(std::ranges::count(server.Actions(), "last"), 1);
}

TEST_F(TrackingTest, NothingGoesOutWhileAnalyticsIsRefused) {
    TrackingServer server(trusted);
    Start(server.Base());
    ASSERT_TRUE(Arrived(server, 2));
    // Prepares one event of each kind: the offline one goes into the stored queue, the online one
    // into the gathering batch.
    Network::SetMode(Network::Mode::Offline);
    BrightcaskHelper::Track("queued");
    Network::SetMode(Network::Mode::Wifi);
    BrightcaskHelper::Track("pending");
    const std::string stored = Preferences::GetString(BKBrokenNetworkLog::BKKeyName);

    // A stored 1 means analytics is refused. From here new events are ignored, the gathering batch
    // is thrown away and the queue is left alone.
    Preferences::SetInt("ANALYTICS", 1);
    BrightcaskHelper::Track("refused");
    BrightcaskHelper::TrackJust("refused");
    StepSeconds(3.f);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(server.Arrivals().size(), 2u);
    EXPECT_EQ(Preferences::GetString(BKBrokenNetworkLog::BKKeyName), stored) << "the queue waits untouched";

    Preferences::SetInt("ANALYTICS", 0);
    // Allowing analytics again releases the queue, which makes the third request. Neither the
    // pending event nor the refused ones may follow it.
    ASSERT_TRUE(Arrived(server, 3));
    StepSeconds(3.f);
    ASSERT_TRUE(Idle());
    EXPECT_THAT(AfterStart(server), ElementsAre("queued")) << "the pending batch was dropped";
}

TEST_F(TrackingTest, WithoutATrackBaseNothingIsSentOrQueued) {
    // An empty base still lets initialisation finish, so callers that wait for isInit are not held
    // up, but tracking then does nothing.
    Start("");
    EXPECT_TRUE(BrightcaskHelper::isInit);
    BrightcaskHelper::Track("a");
    // Tried both online and offline, because an event could otherwise slip into the queue through
    // the offline path.
    Network::SetMode(Network::Mode::Offline);
    BrightcaskHelper::TrackJust("b");
    StepSeconds(3.f);
    EXPECT_TRUE(BKBrokenNetworkLog::jsonList.empty());
    EXPECT_EQ(Preferences::GetString(BKBrokenNetworkLog::BKKeyName), "");
    EXPECT_EQ(HttpClient::Current().ActiveCount(), 0);
}

TEST_F(TrackingTest, ValuesAreEscapedSoThatAnItemStaysWhole) {
    Network::SetMode(Network::Mode::Offline);
    Start("https://127.0.0.1:9");
    BKBrokenNetworkLog::jsonList.clear();
    // Quotes and a backslash would break the JSON, and three plus signs would split the stored
    // queue in the middle of an item. The control byte needs an escape as well, while the UTF-8
    // text and a single plus may stay as they are.
    const std::vector<std::string> values{"say \"hi\"\\", "a+++b", "蛋糕\n\x01", "a+b"};
    BrightcaskHelper::Track("odd", {values[0], values[1], values[2], values[3]});
    ASSERT_EQ(BKBrokenNetworkLog::jsonList.size(), 1u);
    const std::string& raw = BKBrokenNetworkLog::jsonList.front();
    EXPECT_THAT(raw, Not(HasSubstr("+++")));
    EXPECT_THAT(raw, HasSubstr(R"("v3":"蛋糕\n\u0001","v4":"a+b")")) << "ordinary bytes stay";
    // Parsing must return the original values, so the escapes change the stored text but not its
    // meaning.
    const auto event = Item(0);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(event[fmt::format("v{}", i + 1)], values[i]);

    // The restart splits the stored text at its separators again. A value that had kept its three
    // plus signs would have produced an extra item.
    Restart("https://127.0.0.1:9");
    EXPECT_EQ(BKBrokenNetworkLog::jsonList.size(), 2u) << "the item and this run's login";
}

TEST_F(TrackingTest, EventsHoldAtMostEightParametersAndSequenceNumbersWrap) {
    Network::SetMode(Network::Mode::Offline);
    Start("https://127.0.0.1:9");
    BKBrokenNetworkLog::jsonList.clear();
    const int seq = Preferences::GetInt(BrightcaskHelper::SeqKey);
    // Nine parameters are one too many. The whole event is dropped rather than shortened, and the
    // sequence stays without a gap.
    BrightcaskHelper::Track("nine", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_TRUE(BKBrokenNetworkLog::jsonList.empty());
    EXPECT_EQ(Preferences::GetInt(BrightcaskHelper::SeqKey), seq) << "no number is taken";

    BrightcaskHelper::Track("eight", {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(Item(0)["v8"], "8");
    // An event carries the stored number, and the next one is stored afterwards.
    EXPECT_EQ(Item(0)["$seq"], seq);
    // At the wrap value the numbering starts over: the event gets 1 and 2 is stored for the next.
    Preferences::SetInt(BrightcaskHelper::SeqKey, BrightcaskHelper::seqWrap);
    BrightcaskHelper::Track("wrapped");
    EXPECT_EQ(Item(1)["$seq"], 1);
    EXPECT_EQ(Preferences::GetInt(BrightcaskHelper::SeqKey), 2);
}

TEST_F(TrackingTest, TheInstallReportIsSignedOnItsPathAndQuery) {
    TrackingServer server(trusted);
    // The second address is for install reports and is set in this test alone. The social id and
    // the attribution token are left empty.
    BrightcaskHelper::Configure(server.Base(), server.Base(), trusted.certificate, "", "");
    BrightcaskHelper::Init("1234", std::string(appKey));
    ASSERT_TRUE(Arrived(server, 2));
    BrightcaskHelper::Instance->TrackDomesticActiveUser();
    ASSERT_TRUE(Arrived(server, 3));
    const auto report = server.Arrivals().back();
    // Unknown values stay in the query as empty parameters. They are part of the signed text, so
    // leaving one out would change the signature.
    EXPECT_EQ(report.target,
              "/v1/cask/1234/installs.do/cask/1234?id=&network=&country=CN&deviceName=&osName=android&osVersion=");
    // This report is signed over its path and query followed by the key, where batches are signed
    // over their body.
    EXPECT_EQ(report.sign, Digest::Md5Hex(report.target + std::string(appKey), false));
}

TEST(TrackingTimeZone, IsWrittenAsHoursAndMinutesFromUtc) {
    // Hours and minutes come from the size of the offset and the sign is written in front. For
    // -210 that is 210 = 3 * 60 + 30, giving -03:30 and not -04:30.
    const std::vector<std::pair<int, std::string>> cases{
        {480, "GMT+08:00"},  {-300, "GMT-05:00"}, {345, "GMT+05:45"},
        {-210, "GMT-03:30"}, {330, "GMT+05:30"},  {0, "GMT+00:00"},
    };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(BrightcaskHelper::FormatTimeZone(minutes), text) << minutes;
}

/// A clock that only moves when told.
class TrackingClockTest : public TrackingTest {
protected:
    TrackingClockTest() {
        // The static clock reads this fixture's member, so the destructor puts the real clock back
        // before the member is gone.
        TimeRecord::Now = [this] { return now; };
        // Offline, each event becomes a queue item of its own at once, which lets Taken read them
        // without a server or a wait.
        Network::SetMode(Network::Mode::Offline);
    }
    ~TrackingClockTest() override {
        TimeRecord::Now = [] { return TimeRecord::Clock::now(); };
    }

    void Advance(int seconds) { now += std::chrono::seconds(seconds); }
    // Turns each queued event into its action and its values, such as "background 100 0", and
    // empties the list so the next call sees just what is new.
    std::vector<std::string> Taken() {
        std::vector<std::string> events;
        for (size_t i = 0; i < BKBrokenNetworkLog::jsonList.size(); ++i) {
            const auto event = Item(i);
            std::string text = event["$action"].get<std::string>();
            // Values are numbered from 1 without gaps, so the first missing one ends the event.
            for (int v = 1; event.contains(fmt::format("v{}", v)); ++v)
                text += " " + event[fmt::format("v{}", v)].get<std::string>();
            events.push_back(text);
        }
        BKBrokenNetworkLog::jsonList.clear();
        return events;
    }

    TimeRecord::Clock::time_point now = TimeRecord::Clock::now();
};

TEST_F(TrackingClockTest, SessionsEndOnPauseAndContinueWithinAMinute) {
    Start("https://127.0.0.1:9");
    EXPECT_THAT(Taken(), ElementsAre(testing::StartsWith("$install"), "$login"));
    EXPECT_EQ(Preferences::GetInt(BrightcaskHelper::SessionIndexKey), 1) << "a fresh install starts session 1";

    // The session has lasted 100 seconds with no level started, hence "background 100 0". The
    // session event carries the length and the session's number.
    Advance(100);
    engine->SetPaused(true);
    EXPECT_THAT(Taken(), ElementsAre("background 100 0", "$session 100 1"));
    // Away for 45 seconds, the player continues session 1, though a login is still tracked. After
    // 61 seconds a new session begins.
    Advance(45);
    engine->SetPaused(false);
    EXPECT_THAT(Taken(), ElementsAre("$login"));
    EXPECT_EQ(Preferences::GetInt(BrightcaskHelper::SessionIndexKey), 1);

    engine->SetPaused(true);
    Advance(61);
    engine->SetPaused(false);
    EXPECT_EQ(Preferences::GetInt(BrightcaskHelper::SessionIndexKey), 2);

    engine->SetPaused(true);
    // The time away comes out negative here. It must not count as a short break.
    Advance(-30);
    engine->SetPaused(false);
    EXPECT_EQ(Preferences::GetInt(BrightcaskHelper::SessionIndexKey), 3) << "a clock set back starts a session";
    // Clears the events of the last two pauses, which are not looked at.
    Taken();

    Advance(20);
    // The last second of the day closes the running session 3 after 20 seconds, and the tick at
    // midnight opens session 4, so no session spans two days. A tick at noon does nothing.
    BrightcaskHelper::Instance->OnTickAt({.tm_sec = 59, .tm_min = 59, .tm_hour = 23});
    EXPECT_THAT(Taken(), ElementsAre("background 20 0", "$session 20 3"));
    BrightcaskHelper::Instance->OnTickAt({.tm_sec = 0, .tm_min = 0, .tm_hour = 0});
    EXPECT_THAT(Taken(), ElementsAre("$login"));
    EXPECT_EQ(Preferences::GetInt(BrightcaskHelper::SessionIndexKey), 4);
    BrightcaskHelper::Instance->OnTickAt({.tm_sec = 0, .tm_min = 0, .tm_hour = 12});
    EXPECT_TRUE(Taken().empty());
}

TEST_F(TrackingClockTest, PlayTimeLeavesOutTheTimeInTheBackground) {
    Start("https://127.0.0.1:9");
    Taken();
    BrightcaskHelper::LevelStart(BrightcaskHelper::LevelStartType::MainMenuEnter);
    // The level runs 20 seconds before the step and 10 within it, then 30 in the background, then
    // 30 more. The step therefore counts 10 + 30 = 40 seconds and the level 20 + 10 + 30 = 60.
    Advance(20);
    BrightcaskHelper::LevelStepStart("2_Squeeze");
    Advance(10);
    engine->SetPaused(true);
    Advance(30);
    engine->SetPaused(false);
    Advance(30);
    BrightcaskHelper::LevelStepEnd("2_Squeeze", BrightcaskHelper::LevelStepEndType::FinishGame);
    BrightcaskHelper::LevelEnd(BrightcaskHelper::LevelEndType::FinishGame);
    const std::vector<std::string> events = Taken();
    EXPECT_EQ(events.front(), "levelStart 1");
    EXPECT_EQ(events[1], "stepStart 2_Squeeze");
    // The 30 is the session's length up to the pause, 20 + 10, and not the 30 seconds spent away.
    EXPECT_THAT(events, testing::Contains("background 30 1")) << "one level started in this session";
    // Addressed from the end, because the pause and the resume put their own events between the
    // start and the end of the step.
    EXPECT_EQ(events[events.size() - 2], "stepEnd 2_Squeeze 1 40");
    EXPECT_EQ(events.back(), "levelEnd 60 1");
}

TEST(TrackingText, EscapesWhatWouldBreakTheJsonOrTheQueue) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain 蛋糕 1.5", "plain 蛋糕 1.5"},       {"a+b++c", "a+b++c"}, {"+++", "\\u002b\\u002b\\u002b"},
        {"x++++", "x\\u002b\\u002b\\u002b\\u002b"}, {"\"\\", "\\\"\\\\"}, {"\n\t\x1f", "\\n\\t\\u001f"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EscapeTrackText(text), escaped) << text;
}

} // namespace
} // namespace velmora
