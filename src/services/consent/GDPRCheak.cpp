/*
 * Fetches a link list and compares it in both directions with the links in the local consent text,
 * logging the differences. OnStart builds the address and starts Check, which waits for the
 * transfer, validates the answer and gives the cleaned links to Compare. A failed transfer or a
 * rejected answer ends the check before anything is compared.
 */
#include "services/consent/GDPRCheak.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "services/consent/GDPRTemplate.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

constexpr std::string_view linkOpen = "link=";
constexpr std::string_view linkClose = "</link>";

// Double quotes are stripped along with white space, because a link tag's target is quoted. Text
// made only of such characters gives an empty string.
std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n\"");
    const size_t last = text.find_last_not_of(" \t\r\n\"");
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

/// A field as text, numbers included; empty when it is missing.
std::string Field(const nlohmann::json& answer, std::string_view key) {
    // The key must be known to exist before the lookup below, since indexing a const JSON value
    // with a missing key is undefined. Writing numbers out as text lets a code of 200 and one of
    // "200" both pass the same test.
    if (!answer.is_object() || !answer.contains(key))
        return "";
    const nlohmann::json& value = answer[std::string(key)];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string LocalLinkText() {
    const GDPRTemplate* links = GDPRTemplate::Tem("@1017");
    const GDPRTemplate* tail = GDPRTemplate::Tem(GDPRCheak::GetPlatform() == "ios" ? "@1024" : "@1025");
    return (links ? links->text : "") + (tail ? tail->text : "");
}

} // namespace

// Matching is by substring, so a listed link that is only the beginning of a longer local one
// counts as present. The closing line is added even when nothing differs, so the result is not
// empty.
std::vector<std::string> GDPRCheak::Compare(std::string localText, const std::vector<std::string>& serverLinks) {
    std::vector<std::string> lines;
    std::string joined;
    for (const std::string& link : serverLinks) {
        joined += link;
        if (localText.find(link) == std::string::npos)
            lines.push_back("<color=red>GDPR缺少链接:" + link + "</color>");
    }
    for (size_t open = localText.find(linkOpen); open != std::string::npos; open = localText.find(linkOpen)) {
        const size_t end = localText.find('>', open);
        if (end == std::string::npos)
            break;
        std::string target =
            Trim(std::string_view(localText).substr(open + linkOpen.size(), end - open - linkOpen.size()));
        // For a tag holding "a/" in quotes, Trim leaves a/ and this leaves a, which is found in
        // the joined list with or without the slash.
        if (target.ends_with('/'))
            target.pop_back();
        if (joined.find(target) == std::string::npos)
            lines.push_back("<color=red>GDPR本地未删除链接:" + target + "</color>");
        // Erasing the marker is what moves the loop on; otherwise the next search would find the
        // same tag again. The text is a copy, so the table's row is unaffected.
        localText.erase(open, linkOpen.size());
        if (const size_t close = localText.find(linkClose); close != std::string::npos)
            localText.erase(close, linkClose.size());
    }
    lines.emplace_back("<color=red>GDPR链接检测完毕!</color>");
    return lines;
}

void GDPRCheak::OnStart() {
    // Comes before the routine starts, so that a scene change during the request does not remove
    // the component.
    Object().KeepAcrossScenes();
    URL = base + std::string(path) + GetPlatform();
    StartRoutine(Check());
}

Routine GDPRCheak::Check() {
    const auto transfer = HttpClient::Current().Send({.url = URL});
    co_await transfer->Finished();
    if (transfer->failure != HttpFailure::None) {
        Log::Error("url : {} ------------Post error is :{}", URL, transfer->error);
        co_return;
    }
    // With exceptions off, a malformed body becomes a discarded value. That is not an object, so
    // both fields read as empty and the check below stops here.
    const nlohmann::json answer = nlohmann::json::parse(transfer->body, nullptr, false);
    const std::string code = Field(answer, "code");
    const std::string message = Field(answer, "message");
    if (code != "200" || message != "SUCCESS") {
        Log::Error("code : {},message : {}", code, message);
        co_return;
    }
    // If data is missing or is not an array, the list stays empty and each non-empty local link is
    // reported as unlisted.
    std::vector<std::string> links;
    if (const auto data = answer.find("data"); data != answer.end() && data->is_array())
        for (const nlohmann::json& entry : *data)
            if (entry.is_object() && entry.contains("url") && entry["url"].is_string())
                links.push_back(Trim(entry["url"].get<std::string>()));
    for (const std::string& line : Compare(LocalLinkText(), links))
        Log::Info("{}", line);
}

VELMORA_COMPONENT(GDPRCheak);

} // namespace velmora
