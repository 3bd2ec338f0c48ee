#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// Keeps the app key and the attribution token out of the log: whatever is logged about requests and clients goes
/// through `Apply` first. Static, for the run; the start-up code registers the secrets when it reads the settings.
class SecretMask {
public:
    static constexpr std::string_view mask = "****";

    /// An empty secret is ignored.
    static void Register(std::string_view secret);
    /// The text with every registered secret replaced by the mask.
    static std::string Apply(std::string_view text);
    /// Forgets the secrets. For tests.
    static void Reset();
};

} // namespace velmora
