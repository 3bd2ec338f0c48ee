#pragma once

#include "engine/net/HttpRequest.h"

#include <memory>
#include <vector>

namespace velmora {

/// Runs every HTTP transfer of the game side by side, without threads of its own: `Pump`, once a frame, moves each one
/// as far as its sockets allow, so no frame ever waits on the network. The `Engine` owns the one client and pumps it
/// in every step, also while the game is paused, so that requests under way still finish.
class HttpClient {
public:
    /// An answer larger than this fails, so that a server cannot fill the memory.
    static constexpr size_t largestBody = size_t{64} << 20;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    /// Cancels what is still under way.
    ~HttpClient();

    static HttpClient& Current();

    /// Starts the request; the answer comes in a later frame. A refused request is done at once.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request);
    void Pump();
    /// Sleeps until a transfer has work or the time is up, for a loop that idles in the background.
    void Idle(int milliseconds);
    int ActiveCount() const { return static_cast<int>(active.size()); }

private:
    friend class HttpTransfer;

    void Start(HttpTransfer& transfer);
    void Finish(HttpTransfer& transfer, int result);
    void Release(HttpTransfer& transfer);

    void* multi;
    std::vector<std::shared_ptr<HttpTransfer>> active;
};

} // namespace velmora
