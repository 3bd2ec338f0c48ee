#pragma once

#include "services/analytics/IAttributionClient.h"

namespace velmora {

/// The attribution client of the desktop build: it writes each call to the log, with the token masked, and sends
/// nothing. The application owns it for the run.
class DesktopAttributionClient : public IAttributionClient {
public:
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
    void Start(const Config& config) override;
    void TrackEvent(const std::string& eventToken,
                    const std::vector<std::pair<std::string, std::string>>& callbackParameters) override;
};

} // namespace velmora
