/*
 * Runs an HTTPS server for tests, with `Answer` as the one handler for both routes. The handler
 * runs on the server's side while the test calls the public methods, so the script, the arrivals
 * and the `free` flag are touched only under `mutex`. Replies are taken from the front of the
 * script, one per request.
 */
#include "services/tracking/TrackingServer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace velmora {

TrackingServer::TrackingServer(const TestCertificate& identity)
    : server(identity.certificate.c_str(), identity.key.c_str()) {
    server.Post(R"(/v1/track/.*)",
                [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
    server.Get(R"(/v1/cask/.*)",
               [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
    // One request a connection, so that stopping never waits for an idle one.
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so `port` is already set when `Base` is called. The
    // loop below then holds the constructor until the server runs.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

TrackingServer::~TrackingServer() {
    // A handler still waiting on a held reply would keep the server thread from finishing, and
    // `join` would hang.
    Release();
    server.stop();
    thread.join();
}

std::string TrackingServer::Base() const {
    return fmt::format("https://127.0.0.1:{}", port);
}

void TrackingServer::Script(std::vector<Reply> replies) {
    std::lock_guard lock(mutex);
    script.assign(replies.begin(), replies.end());
}

void TrackingServer::Release() {
    std::lock_guard lock(mutex);
    free = true;
    released.notify_all();
}

std::vector<TrackingServer::Arrival> TrackingServer::Arrivals() {
    std::lock_guard lock(mutex);
    return arrivals;
}

// Works on the copy from `Arrivals`, so parsing happens without the lock. Every recorded body must
// be JSON with "$events", or this throws.
std::vector<std::string> TrackingServer::Actions() {
    std::vector<std::string> actions;
    for (const Arrival& arrival : Arrivals()) {
        const nlohmann::json body = nlohmann::json::parse(arrival.body);
        for (const auto& event : body.at("$events"))
            actions.push_back(event.at("$action").get<std::string>());
    }
    return actions;
}

void TrackingServer::Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    arrivals.push_back({request.path, request.body, request.get_header_value("sign"),
                        request.get_header_value("Content-Type"), request.target});
    Reply reply;
    if (!script.empty()) {
        reply = script.front();
        script.pop_front();
    }
    // The request is already recorded, so a test can see it while its reply is held. The wait
    // gives up the mutex, and `free` is never reset, so later holds pass at once.
    if (reply.hold)
        released.wait(lock, [this] { return free; });
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
}

} // namespace velmora
