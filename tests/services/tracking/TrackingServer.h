#pragma once

#include "engine/net/TestCertificate.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora {

/// A tracking service on a free loopback port, over TLS, in a thread of its own. It answers from a script, then
/// with 200 and an empty body, and records what arrives.
class TrackingServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Waits for `Release` before answering.
        bool hold = false;
    };
    struct Arrival {
        std::string path, body, sign, contentType;
        std::string target; ///< The path and query as sent.
    };

    explicit TrackingServer(const TestCertificate& identity);
    ~TrackingServer();

    std::string Base() const;
    void Script(std::vector<Reply> replies);
    void Release();
    std::vector<Arrival> Arrivals();
    /// The "$action" of every event that arrived, in order.
    std::vector<std::string> Actions();

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    httplib::SSLServer server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool free = false;
    std::deque<Reply> script;
    std::vector<Arrival> arrivals;
};

} // namespace velmora
