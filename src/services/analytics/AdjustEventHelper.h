#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmora {

class IAttributionClient;

/// Starts the attribution client with the app token and the device's id as a session parameter. Static, for the run.
class AdjustEventHelper {
public:
    static constexpr std::string_view objectName = "Adjust";
    static constexpr std::string_view uidParameter = "lumen_uid";

    /// The id is added even without a token; without one the client is not started.
    static void Init(const std::string& iOSAppToken, const std::string& googlePlayAppToken);
    static void OnAdjustAttributionChanged() {}
    static void sendAdjustEvent(const std::string& eventToken);
    static void sendAdjustEvent(const std::string& eventToken,
                                const std::vector<std::pair<std::string, std::string>>& paramList);

    /// The platform's client, installed at start-up; none sends nothing.
    static inline IAttributionClient* client = nullptr;
};

} // namespace velmora
