#pragma once

#include "engine/core/Files.h"
#include "engine/scene/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// What to send. Only http and https are allowed; the peer of https is always verified.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// Sent as given, in order. A name that is not a plain word, or a value with a line break, refuses the request.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Raw bytes, sent as they are.
    std::string body;
    /// The whole exchange, connecting included; 0 waits for ever.
    float timeoutSeconds = 20.f;
    /// Trusted certificates in PEM, in place of the system's; for tests and private servers.
    Path caFile;
};

/// Why a request brought no answer.
enum class HttpFailure {
    None,
    Timeout,
    /// The peer's certificate could not be verified, so nothing was sent.
    Untrusted,
    /// The address could not be resolved or reached, or the connection broke.
    Transport,
    /// The request itself was malformed or not allowed, and never left.
    Refused,
    Cancelled,
};

/// A request under way, then its answer. The sender holds it; the `HttpClient` moves it on once a frame and lets go of
/// it when it is done.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    bool IsDone() const { return done; }
    /// Waits, in a routine, until the answer or the failure is in.
    Wait Finished() const;
    /// Ends it now, as `HttpFailure::Cancelled`.
    void Cancel();

    /// None when an answer came, whatever its status.
    HttpFailure failure = HttpFailure::None;
    std::string error; ///< Says what failed, for the log.
    long status = 0;
    std::string body;
    /// Names in lower case; a repeated header keeps its last value.
    std::map<std::string, std::string> headers;

private:
    friend class HttpClient;

    HttpRequest request;
    void* easy = nullptr;
    void* headerList = nullptr;
    bool done = false;
};

} // namespace velmora
