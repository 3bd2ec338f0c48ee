/*
 * Replaces the native library with a recorder and turns tracking output into short strings that
 * tests can compare. Calls from the engine are written to a list, questions are answered from a
 * table, and Callback plays the library's side by sending messages back. StartTracking has to run
 * before events are read, and TakeEvents empties both places where events collect, so each call
 * returns only what is new.
 */
#include "services/ServicesTest.h"

#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "framework/native/QVUtils.h"
#include "services/tracking/BKBrokenNetworkLog.h"
#include "services/tracking/BrightcaskHelper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace velmora {

void ScriptedLibrary::CallVoid(int action, const std::string& param) {
    calls.push_back(fmt::format("{} {}", action, param));
}

// An action without an entry gives no value at all, which differs from an entry holding an empty
// text.
std::optional<std::string> ScriptedLibrary::CallReturningString(int action, const std::string& /*param*/) {
    const auto answer = answers.find(action);
    return answer == answers.end() ? std::nullopt : std::optional(answer->second);
}

// Only written down: no reply follows until the test sends one with Callback.
void ScriptedLibrary::CallVoidWithCallback(int action, int callbackTag, const std::string& param) {
    calls.push_back(fmt::format("{} {} {}", action, callbackTag, param));
}

ServicesTest::ServicesTest() {
    NativeLibrary::Install(&library);
    Network::SetMode(Network::Mode::Wifi);
}

ServicesTest::~ServicesTest() {
    // The library is a member and dies with the fixture, so it is uninstalled while it still
    // exists.
    NativeLibrary::Install(nullptr);
    QVUtils::Reset();
}

// The queue holds what would have been sent, so the tests read the events there.
void ServicesTest::StartTracking() {
    Preferences::SetInt("rmtcfg_inited", 1);
    const Network::Mode mode = Network::CurrentMode();
    // Offline while the client starts, so its first events go to the queue, where TakeEvents
    // throws them away; then the earlier mode returns.
    Network::SetMode(Network::Mode::Offline);
    BrightcaskHelper::Configure("https://127.0.0.1:9", "", {}, "", "");
    BrightcaskHelper::Init("1234", "0123456789abcdef");
    Network::SetMode(mode);
    TakeEvents();
}

// Online events gather in the batch, offline ones in the queue.
std::vector<std::string> ServicesTest::TakeEvents() {
    std::vector<std::string> items(BKBrokenNetworkLog::jsonList.begin(), BKBrokenNetworkLog::jsonList.end());
    if (!BrightcaskHelper::SEND_JSON.empty())
        items.push_back(BrightcaskHelper::SEND_JSON);
    std::vector<std::string> events;
    // Joined inside brackets, the pieces parse as one array, and no pieces at all give an empty
    // one. Queued events come before batched ones.
    for (const nlohmann::json& event : nlohmann::json::parse("[" + fmt::format("{}", fmt::join(items, ",")) + "]")) {
        std::string text = event["$action"].get<std::string>();
        for (int v = 1; event.contains(fmt::format("v{}", v)); ++v)
            text += " " + event[fmt::format("v{}", v)].get<std::string>();
        events.push_back(text);
    }
    BKBrokenNetworkLog::jsonList.clear();
    BrightcaskHelper::SEND_JSON.clear();
    return events;
}

void ServicesTest::Callback(int action, int tag, const std::string& value) {
    // The tag comes first and the action last: action 7 with tag 0 and value "x" is sent as
    // "0#$#x#$#7".
    QVUtils::Native_Callback(fmt::format("{}#$#{}#$#{}", tag, value, action));
}

} // namespace velmora
