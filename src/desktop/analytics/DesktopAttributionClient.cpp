/*
 * Turns each attribution call into one log line and sends nothing on.
 */
#include "desktop/analytics/DesktopAttributionClient.h"

#include "engine/core/Log.h"
#include "services/tracking/SecretMask.h"

namespace velmora {

void DesktopAttributionClient::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    Log::Info("attribution: session parameter {}={}", key, value);
}

void DesktopAttributionClient::Start(const Config& config) {
    // Registered before the log line below, which already prints this token through the mask.
    SecretMask::Register(config.appToken);
    Log::Info("attribution: started with token {}, {}", SecretMask::Apply(config.appToken),
              config.production ? "production" : "sandbox");
}

void DesktopAttributionClient::TrackEvent(const std::string& eventToken,
                                          const std::vector<std::pair<std::string, std::string>>& callbackParameters) {
    // Pairs a=1 and b=2 become "a=1, b=2"; in the format, the doubled braces print one literal
    // brace on each side.
    std::string text;
    for (const auto& [key, value] : callbackParameters)
        text += (text.empty() ? "" : ", ") + key + "=" + value;
    Log::Info("attribution: event {} {{{}}}", SecretMask::Apply(eventToken), SecretMask::Apply(text));
}

} // namespace velmora
