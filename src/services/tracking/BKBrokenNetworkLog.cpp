/*
 * Holds unsent event texts in a shared deque and mirrors it into one preferences string, with the
 * separator after each item. The component loads that string when it is created. On an update that
 * finds network, consent and a resend callback together, it hands up to five items to the
 * callback, oldest first, and saves the rest.
 */
#include "services/tracking/BKBrokenNetworkLog.h"

#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "services/consent/Gdpr.h"

namespace velmora {
namespace {

// "a+++b+++" gives "a", "b" and an empty last part, which is why OnCreate skips empty items.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + separator.size();
    }
}

} // namespace

void BKBrokenNetworkLog::Init(SceneObject& parent, std::function<void(const std::string&)> _Resend) {
    if (Inst)
        return;
    Resend = std::move(_Resend);
    SceneObject::Create("BKBrokenNetworkLog", &parent).Add<BKBrokenNetworkLog>();
}

void BKBrokenNetworkLog::AddNewLog(const std::string& json) {
    if (jsonList.size() >= SaveMaxNum)
        jsonList.pop_front();
    jsonList.push_back(json);
    // Before the component exists the item waits in memory only, as saving then would overwrite
    // stored items that OnCreate has yet to load.
    if (Inst)
        Save();
}

void BKBrokenNetworkLog::AddNewLog(const std::string& error, const std::string& json) {
    if (error != "400 Bad Request" && Resend)
        Resend(json);
}

void BKBrokenNetworkLog::Save() {
    std::string text;
    for (const std::string& item : jsonList)
        text.append(item).append(separator);
    Preferences::SetString(BKKeyName, text);
    Preferences::Save();
}

void BKBrokenNetworkLog::OnCreate() {
    Inst = this;
    for (std::string& item : Split(Preferences::GetString(BKKeyName), separator))
        if (!item.empty())
            jsonList.push_back(std::move(item));
}

// While analytics is refused the queue is left as it is: it goes out only once the player allows it again.
void BKBrokenNetworkLog::OnUpdate() {
    if (jsonList.empty() || !Network::IsReachable() || !Resend || !Gdpr::BKIsOpen())
        return;
    // Fixed before the loop, so an item that the callback queues again waits for a later update.
    const size_t count = std::min(SendNumPer, jsonList.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string item = std::move(jsonList.front());
        jsonList.pop_front();
        if (!item.empty())
            Resend(item);
    }
    Save();
}

void BKBrokenNetworkLog::OnPause(bool /*paused*/) {
    Save();
}

void BKBrokenNetworkLog::OnDestroy() {
    Save();
    Inst = nullptr;
    jsonList.clear();
    Resend = nullptr;
}

VELMORA_COMPONENT(BKBrokenNetworkLog);

} // namespace velmora
