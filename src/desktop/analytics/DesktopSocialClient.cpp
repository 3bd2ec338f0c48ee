/*
 * Logs the social calls and counts as initialised from the first `Init` on.
 */
#include "desktop/analytics/DesktopSocialClient.h"

#include "engine/core/Log.h"
#include "services/tracking/SecretMask.h"

namespace velmora {

void DesktopSocialClient::Init(std::function<void()> done) {
    // Set before `done` runs, so a callback that asks `IsInitialized` gets true. `done` may be
    // empty, and runs before `Init` returns.
    initialized = true;
    Log::Info("social: initialised");
    if (done)
        done();
}

void DesktopSocialClient::ActivateApp() {
    Log::Info("social: app activated");
}

void DesktopSocialClient::LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters)
        text += (text.empty() ? "" : ", ") + key + "=" + value;
    Log::Info("social: event {} {{{}}}", name, SecretMask::Apply(text));
}

} // namespace velmora
