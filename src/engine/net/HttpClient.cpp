/*
 * Sends HTTP requests through curl's multi interface and gathers each answer in an `HttpTransfer`.
 * `Send` checks a request and hands it to `Start`, which sets up a curl handle; `Pump` then lets
 * curl work, and curl calls `KeepHeader` and `KeepBody` from inside that call. Finished transfers
 * go through `Finish`, cancelled ones through `Cancel`, and both end in `Release`, which frees the
 * curl objects. The `active` list keeps a transfer alive while curl holds raw pointers into it.
 * Nothing here takes a lock, so calls belong on one thread.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

// Set by the constructor and cleared as the destructor's last step, since `Cancel` reaches the
// client through it.
HttpClient* current = nullptr;

// A null byte counts too, because curl gets these strings through `c_str()` and would see only the
// part before it.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos || text.find('\0') != std::string_view::npos;
}

bool HasWebScheme(std::string_view url) {
    const auto starts = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return starts("https://") || starts("http://");
}

// Letters, digits and the marks below are allowed: "X-Id" passes, "X Id" and an empty name do not.
bool IsToken(std::string_view name) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [marks](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || marks.find(c) != std::string_view::npos;
    });
}

/// Why the request may not go out, or nothing.
std::string_view Problem(const HttpRequest& request) {
    if (!HasWebScheme(request.url) || HasLineBreak(request.url) || request.url.find(' ') != std::string::npos)
        return "only http and https links can be requested";
    if (!IsToken(request.method))
        return "the method is not a word";
    for (const auto& [name, value] : request.headers)
        if (!IsToken(name) || HasLineBreak(value))
            return "a header holds a line break or a bad name";
    return {};
}

// An HTTP error status such as 404 still arrives as `CURLE_OK`, so it counts as an answer and not
// as a failure.
HttpFailure Classify(CURLcode result) {
    switch (result) {
    case CURLE_OK: return HttpFailure::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return HttpFailure::Untrusted;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpFailure::Refused;
    default: return HttpFailure::Transport;
    }
}

// Called by curl with each piece of the body, possibly many times per answer; returning any count
// other than the one offered makes curl abort.
size_t KeepBody(char* data, size_t size, size_t count, void* target) {
    auto& transfer = *static_cast<HttpTransfer*>(target);
    const size_t bytes = size * count;
    if (transfer.body.size() + bytes > HttpClient::largestBody)
        return 0; // Ends the transfer with a write error.
    transfer.body.append(data, bytes);
    return bytes;
}

// Called by curl once per header line, line ending included. "Content-Type: text/html\r\n" is
// stored as "content-type" with the value "text/html".
size_t KeepHeader(char* data, size_t size, size_t count, void* target) {
    auto& transfer = *static_cast<HttpTransfer*>(target);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/"))
        transfer.headers.clear(); // A new response, after an interim one.
    // The status line and the blank line that ends the headers normally have no colon and are
    // skipped.
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        std::string name(line.substr(0, colon));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string_view value = line.substr(colon + 1);
        // For a blank value the search gives `npos`, which `min` cuts to the length; on the next
        // line `npos + 1` wraps to 0 and leaves an empty value.
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        value = value.substr(0, value.find_last_not_of(" \t\r\n") + 1);
        transfer.headers[name] = value;
    }
    return size * count;
}

} // namespace

// The condition holds a shared pointer, so the transfer outlives the wait even if the sender drops
// its own.
Wait HttpTransfer::Finished() const {
    return Until([self = shared_from_this()] { return self->done; });
}

void HttpTransfer::Cancel() {
    // Keeps the outcome of a finished transfer, and keeps `Release` from running twice or on a
    // refused request, which never had a curl handle.
    if (done)
        return;
    failure = HttpFailure::Cancelled;
    error = "cancelled";
    HttpClient::Current().Release(*this);
}

// The comma runs curl's global setup before the multi handle is made.
HttpClient::HttpClient() : multi((curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init())) {
    if (!multi)
        throw std::runtime_error("the network library cannot start");
    current = this;
}

HttpClient::~HttpClient() {
    // Walks a copy, because each `Cancel` erases its transfer from `active`. The multi handle must
    // still exist here, as `Release` detaches from it.
    for (const auto& transfer : std::vector(active))
        transfer->Cancel();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
    current = nullptr;
}

HttpClient& HttpClient::Current() {
    if (!current)
        ThrowNullReference("HttpClient");
    return *current;
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->request = std::move(request);
    // A refused transfer is returned already done and never enters `active`, so `Pump` does not
    // see it.
    if (const std::string_view problem = Problem(transfer->request); !problem.empty()) {
        transfer->failure = HttpFailure::Refused;
        transfer->error = problem;
        transfer->done = true;
        return transfer;
    }
    active.push_back(transfer);
    Start(*transfer);
    return transfer;
}

void HttpClient::Start(HttpTransfer& transfer) {
    const HttpRequest& request = transfer.request;
    CURL* easy = curl_easy_init();
    transfer.easy = easy;
    // `Pump` reads this pointer back to find the transfer that a finished handle belongs to.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.caFile.c_str());
    // 20 seconds become 20000 ms; zero and negative values give 0, which curl takes as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(request.timeoutSeconds, 0.f) * 1000.f));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, KeepHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);

    // Without this curl would wait for a body that an answer to HEAD never carries. A body set on
    // the request is not sent.
    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET" || !request.body.empty()) {
        // Named outright, so that a body never turns the method into a POST.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // curl does not copy these bytes; they stay valid because the transfer owns the request.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    curl_slist* headers = nullptr;
    const auto has = [&request](std::string_view wanted) {
        return std::any_of(request.headers.begin(), request.headers.end(), [wanted](const auto& header) {
            return std::equal(header.first.begin(), header.first.end(), wanted.begin(), wanted.end(),
                              [](char a, char b) { return std::tolower(a) == std::tolower(b); });
        });
    };
    // Raw bytes are not a form, and waiting for a go-ahead only delays larger bodies.
    if (!has("content-type"))
        headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
    // A name with nothing after the colon tells curl to leave out the header it would add itself.
    headers = curl_slist_append(headers, "Expect:");
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    // curl reads the list during the transfer, so it is kept here until `Release` frees it.
    transfer.headerList = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_multi_add_handle(multi, easy);
}

void HttpClient::Pump() {
    if (active.empty())
        return;
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value, since `Finish` removes the handle and the message is
        // invalid after that.
        Finish(*transfer, message->data.result);
    }
}

void HttpClient::Idle(int milliseconds) {
    if (active.empty())
        return;
    int ready = 0;
    curl_multi_poll(multi, nullptr, 0, milliseconds, &ready);
}

// Reads the status before `Release` frees the handle. On failure a partial answer is dropped, so
// the sender never takes it for a whole one.
void HttpClient::Finish(HttpTransfer& transfer, int result) {
    const auto code = static_cast<CURLcode>(result);
    transfer.failure = Classify(code);
    if (transfer.failure == HttpFailure::None) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.status);
    } else {
        // The write error comes from `KeepBody` turning down a piece that would exceed the limit.
        transfer.error = code == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(code);
        transfer.status = 0;
        transfer.body.clear();
        transfer.headers.clear();
    }
    Release(transfer);
}

void HttpClient::Release(HttpTransfer& transfer) {
    // The handle must leave the multi handle before it is cleaned up, and the header list goes
    // only once no handle uses it.
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(static_cast<CURL*>(transfer.easy));
    curl_slist_free_all(static_cast<curl_slist*>(transfer.headerList));
    transfer.easy = transfer.headerList = nullptr;
    transfer.done = true;
    // Last, since this may let go of the transfer itself.
    std::erase_if(active, [&transfer](const auto& held) { return held.get() == &transfer; });
}

} // namespace velmora
