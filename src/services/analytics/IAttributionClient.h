#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// The attribution service's client, as the game uses it. The platform supplies one at start-up and keeps it for the
/// run; what it sends, and when, is its own affair.
class IAttributionClient {
public:
    struct Config {
        std::string appToken;
        bool production = true;
        bool suppressLog = true;
        bool sendInBackground = true;
        std::function<void()> onAttributionChanged;
    };

    virtual ~IAttributionClient() = default;

    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const Config& config) = 0;
    virtual void TrackEvent(const std::string& eventToken,
                            const std::vector<std::pair<std::string, std::string>>& callbackParameters) = 0;
};

} // namespace velmora
