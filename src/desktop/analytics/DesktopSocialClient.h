#pragma once

#include "services/analytics/ISocialClient.h"

namespace velmora {

/// The social app-event client of the desktop build: it writes each call to the log and sends nothing. The
/// application owns it for the run.
class DesktopSocialClient : public ISocialClient {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

private:
    bool initialized = false;
};

} // namespace velmora
