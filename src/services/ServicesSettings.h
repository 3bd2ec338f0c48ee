#pragma once

namespace velmora {

struct Settings;

/// Hands the settings to the services before start-up starts them: the tracking endpoints, what to trust, the ids and
/// secrets (registered with the log's mask), the consent page's links and the network rule. Called once, by the
/// application.
class ServicesSettings {
public:
    static void Apply(const Settings& settings);
};

} // namespace velmora
