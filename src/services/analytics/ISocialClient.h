#pragma once

#include <functional>
#include <map>
#include <string>

namespace velmora {

/// The social network's app-event client, as the game uses it. The platform supplies one at start-up and keeps it for
/// the run; what it sends, and when, is its own affair.
class ISocialClient {
public:
    virtual ~ISocialClient() = default;

    virtual bool IsInitialized() const = 0;
    /// Starts the client; `done` runs once it has tried.
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

} // namespace velmora
