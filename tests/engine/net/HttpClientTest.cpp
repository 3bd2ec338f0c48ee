/*
 * Runs the engine's HTTP client against a real TLS server on the loopback address, and checks how
 * network interfaces and mode names become a reachability. A test sends through
 * HttpClient::Current(), steps frames until the transfer is done, then compares the transfer's
 * result with what the server recorded. The server answers on threads of its own, so its record
 * and the flag that holds back /busy share one mutex. The fixture makes two certificates: one that
 * requests name as their authority, and one for a server that the client has to turn down.
 */
#include "engine/net/HttpClient.h"
#include "TestCertificate.h"
#include "engine/net/Reachability.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace velmora {
namespace {

/// What reached the server.
struct Arrival {
    std::string method, path, body, sign, contentType;
};

/// A TLS server on a free loopback port, in a thread of its own, which records what arrives.
class TlsServer {
public:
    // Returns once the server is listening, so a test may send straight away.
    explicit TlsServer(const TestCertificate& identity) : server(identity.certificate.c_str(), identity.key.c_str()) {
        server.Post("/v1/track/1234", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.status = 201;
            response.set_header("X-Answer", "kept");
            response.set_content("{\"ok\":1}", "application/json");
        });
        server.Put("/v1/track/1234", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.status = 204;
        });
        server.Get("/busy", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            // Record has already taken and dropped this mutex, which can't be locked twice by one
            // thread. The wait gives the mutex up again while it sleeps, so Arrivals can be read
            // while an answer is held back.
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return free; });
            response.status = 503;
        });
        // One request a connection, so that stopping never waits for an idle one.
        server.set_keep_alive_max_count(1);
        // Binding happens before the thread starts, so the port is settled by the time Url reads
        // it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening.
        while (!server.is_running())
            std::this_thread::yield();
    }
    // The release has to come first: a handler still waiting in /busy would keep the listening
    // thread from finishing, and the join would never return.
    ~TlsServer() {
        Release();
        server.stop();
        thread.join();
    }

    std::string Url(std::string_view path) const { return fmt::format("https://127.0.0.1:{}{}", port, path); }
    // The flag is never lowered again, so after this call /busy answers at once for the rest of
    // the server's life.
    void Release() {
        std::lock_guard lock(mutex);
        free = true;
        released.notify_all();
    }
    // Hands out a copy, because a handler may append to the list while the test is still reading.
    std::vector<Arrival> Arrivals() {
        std::lock_guard lock(mutex);
        return arrivals;
    }

private:
    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        arrivals.push_back({request.method, request.path, request.body, request.get_header_value("sign"),
                            request.get_header_value("Content-Type")});
    }

    httplib::SSLServer server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool free = false;
    std::vector<Arrival> arrivals;
};

class HttpClientTest : public EngineTest {
protected:
    // A proxy named in the environment could be asked to fetch the loopback URLs. The variables
    // are removed for the whole process and not put back.
    HttpClientTest() {
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            unsetenv(proxy);
    }

    /// Steps frames, letting the network work between them, until the condition holds or many frames have passed.
    bool StepWhileWaiting(const std::function<bool()>& condition) {
        constexpr int mostFrames = 2000;
        constexpr int idleMilliseconds = 5;
        // The condition is tested before a frame is stepped, so one that already holds costs no
        // frame. It is evaluated once more on return, so it must be free of side effects. If each
        // idle lasts its full 5 ms, the limit comes to about 10 s.
        for (int frame = 0; frame < mostFrames && !condition(); ++frame) {
            Step();
            HttpClient::Current().Idle(idleMilliseconds);
        }
        return condition();
    }

    // Uses EXPECT, since ASSERT can't leave a function that returns a value. After a wait that ran
    // out, the caller still gets the transfer, unfinished.
    std::shared_ptr<HttpTransfer> Finish(HttpRequest request) {
        auto transfer = HttpClient::Current().Send(std::move(request));
        EXPECT_TRUE(StepWhileWaiting([&] { return transfer->IsDone(); }));
        return transfer;
    }

    TestCertificate trusted{folder.path, "trusted"};
    TestCertificate stranger{folder.path, "stranger"};
};

TEST_F(HttpClientTest, PostsHeadersAndRawBodyToATrustedPeer) {
    TlsServer server(trusted);
    // The length is given because the text holds a NUL: without it the string would end after 22
    // bytes. The two Chinese characters take 3 bytes each, so the JSON is 22 bytes, the NUL 1 and
    // the tail 4, which makes 27.
    const std::string body = std::string("{\"$events\":[\"蛋糕\"]}\0tail", 27);
    const auto transfer = Finish({.method = "POST",
                                  .url = server.Url("/v1/track/1234"),
                                  .headers = {{"Content-Type", "application/json"}, {"sign", "0cc175b9"}},
                                  .body = body,
                                  .caFile = trusted.certificate});
    EXPECT_EQ(transfer->failure, HttpFailure::None) << transfer->error;
    EXPECT_EQ(transfer->status, 201);
    EXPECT_EQ(transfer->body, "{\"ok\":1}");
    // The server sent "X-Answer"; the client files header names in lower case, so they are looked
    // up that way.
    EXPECT_EQ(transfer->headers["x-answer"], "kept");

    const auto arrivals = server.Arrivals();
    // Stops the test here on a wrong count, as the lines below index into the list.
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].method, "POST");
    EXPECT_EQ(arrivals[0].body, body);
    EXPECT_EQ(arrivals[0].sign, "0cc175b9");
    EXPECT_EQ(arrivals[0].contentType, "application/json");

    const auto put = Finish({.method = "PUT",
                             .url = server.Url("/v1/track/1234"),
                             .body = std::string(3000, 'x'),
                             .caFile = trusted.certificate});
    EXPECT_EQ(put->status, 204);
    ASSERT_EQ(server.Arrivals().size(), 2u);
    EXPECT_EQ(server.Arrivals()[1].method, "PUT");
    EXPECT_EQ(server.Arrivals()[1].body.size(), 3000u);
    EXPECT_EQ(server.Arrivals()[1].contentType, "application/octet-stream") << "raw bytes are not a form";
}

TEST_F(HttpClientTest, AnUntrustedPeerGetsNoRequest) {
    // The server shows the stranger's certificate while the client is told to accept the trusted
    // one, so the handshake fails before any HTTP is sent. That is why the status stays 0 and the
    // record stays empty.
    TlsServer server(stranger);
    const auto untrusted = Finish(
        {.method = "POST", .url = server.Url("/v1/track/1234"), .body = "secret", .caFile = trusted.certificate});
    EXPECT_EQ(untrusted->failure, HttpFailure::Untrusted) << untrusted->error;
    EXPECT_EQ(untrusted->status, 0);
    // Without a file of its own the system's authorities decide, and they do not know a self-signed peer either.
    const auto unknown = Finish({.method = "POST", .url = server.Url("/v1/track/1234"), .body = "secret"});
    EXPECT_EQ(unknown->failure, HttpFailure::Untrusted) << unknown->error;
    EXPECT_TRUE(server.Arrivals().empty());
}

TEST_F(HttpClientTest, NeverBlocksAFrameAndTellsATimeOutFromOtherFailures) {
    // Held in an optional so that the test can shut the server down halfway through.
    std::optional<TlsServer> running(std::in_place, trusted);
    TlsServer& server = *running;
    // Nothing has released /busy yet, so this request can end only by its 0.3 s limit.
    auto slow =
        HttpClient::Current().Send({.url = server.Url("/busy"), .timeoutSeconds = 0.3f, .caFile = trusted.certificate});
    EXPECT_FALSE(slow->IsDone());
    ASSERT_TRUE(StepWhileWaiting([&] { return slow->IsDone(); }));
    EXPECT_EQ(slow->failure, HttpFailure::Timeout) << slow->error;

    // The server holds the next answer until released, while frames go on and the game is minimised.
    auto held = HttpClient::Current().Send({.url = server.Url("/busy"), .caFile = trusted.certificate});
    engine->SetPaused(true);
    // The request that timed out was recorded too, so a count of two means that the held one has
    // reached its handler.
    EXPECT_TRUE(StepWhileWaiting([&] { return server.Arrivals().size() == 2; }));
    Step(3);
    EXPECT_FALSE(held->IsDone());
    server.Release();
    EXPECT_TRUE(StepWhileWaiting([&] { return held->IsDone(); }));
    EXPECT_EQ(held->failure, HttpFailure::None) << held->error;
    EXPECT_EQ(held->status, 503) << "a server error is an answer";

    // A port where nothing listens any more.
    const std::string closed = server.Url("/busy");
    running.reset();
    const auto refused = Finish({.url = closed, .caFile = trusted.certificate});
    EXPECT_EQ(refused->failure, HttpFailure::Transport) << refused->error;
}

TEST_F(HttpClientTest, MalformedRequestsNeverLeave) {
    const std::string_view urls[] = {"file:///etc/passwd", "ftp://127.0.0.1/", "https://127.0.0.1/a b",
                                     "https://127.0.0.1/\r\nX: y"};
    for (const std::string_view url : urls) {
        // No frame is stepped here: a malformed request is already done, as refused, when Send
        // returns.
        const auto transfer = HttpClient::Current().Send({.url = std::string(url)});
        EXPECT_TRUE(transfer->IsDone()) << url;
        EXPECT_EQ(transfer->failure, HttpFailure::Refused) << url;
    }
    // In turn: a line break in the value, then a space, nothing at all and a colon in the name.
    const std::pair<std::string, std::string> headers[] = {
        {"sign", "a\r\nInjected: 1"}, {"bad name", "x"}, {"", "x"}, {"a:b", "x"}};
    for (const auto& header : headers) {
        const auto transfer = HttpClient::Current().Send({.url = "https://127.0.0.1/", .headers = {header}});
        EXPECT_EQ(transfer->failure, HttpFailure::Refused) << header.first;
    }
    EXPECT_EQ(HttpClient::Current().ActiveCount(), 0);
}

class Fetcher : public Component {
public:
    // Takes the pointer by value so that the coroutine's own frame keeps the transfer alive across
    // the wait. A reference would dangle once the caller's temporary is gone.
    Routine Fetch(std::shared_ptr<HttpTransfer> transfer) {
        co_await transfer->Finished();
        answer = transfer->status;
    }

    // Zero stands for "no answer yet". A transfer that fails without a status leaves it at zero,
    // and the waiting test then runs out of frames.
    long answer = 0;
};
VELMORA_COMPONENT(Fetcher);

TEST_F(HttpClientTest, RoutinesWaitForTheAnswerAndCancellingEndsIt) {
    TlsServer server(trusted);
    Fetcher& fetcher = SceneObject::Create("fetcher").Add<Fetcher>();
    fetcher.StartRoutine(fetcher.Fetch(HttpClient::Current().Send(
        {.method = "POST", .url = server.Url("/v1/track/1234"), .caFile = trusted.certificate})));
    EXPECT_TRUE(StepWhileWaiting([&] { return fetcher.answer != 0; }));
    EXPECT_EQ(fetcher.answer, 201);

    // This server never releases /busy before its destructor, so cancelling is what ends the
    // transfer, and it does so without a frame in between.
    auto transfer = HttpClient::Current().Send({.url = server.Url("/busy"), .caFile = trusted.certificate});
    transfer->Cancel();
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->failure, HttpFailure::Cancelled);
    EXPECT_EQ(HttpClient::Current().ActiveCount(), 0);
}

TEST(ReachabilityTest, ModesAndInterfaces) {
    using Network::Reachability;
    // An interface counts with the flags true, false, true; the three unreachable ones each differ
    // from that in one flag. In the last case the local network wins although the carrier's
    // interface is listed first.
    const std::pair<std::vector<Network::Interface>, Reachability> cases[] = {
        {{}, Reachability::NotReachable},
        {{{"lo", true, true, true}}, Reachability::NotReachable},
        {{{"eth0", false, false, true}}, Reachability::NotReachable},
        {{{"eth0", true, false, false}}, Reachability::NotReachable},
        {{{"wlan0", true, false, true}}, Reachability::ReachableViaLocalAreaNetwork},
        {{{"wwan0", true, false, true}}, Reachability::ReachableViaCarrierDataNetwork},
        {{{"wwan0", true, false, true}, {"eth0", true, false, true}}, Reachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& [interfaces, expected] : cases)
        EXPECT_EQ(Network::Classify(interfaces), expected) << interfaces.size();

    const std::pair<std::string_view, Reachability> modes[] = {
        {"offline", Reachability::NotReachable},
        {"carrier", Reachability::ReachableViaCarrierDataNetwork},
        {"wifi", Reachability::ReachableViaLocalAreaNetwork}};
    for (const auto& [name, expected] : modes) {
        Network::SetMode(*Network::ParseMode(name));
        EXPECT_EQ(Network::Current(), expected) << name;
    }
    // Mode names have to match as written: "wifi" is known, "Wi-Fi" gives an empty result.
    EXPECT_FALSE(Network::ParseMode("Wi-Fi"));
    EXPECT_EQ(EnumName(Reachability::ReachableViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");
}

} // namespace
} // namespace velmora
