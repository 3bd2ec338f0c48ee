#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Whether the machine can reach the network, and how. The game asks before it sends anything, and holds back what it
/// would lose.
namespace velmora::Network {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
/// `Auto` follows the machine's interfaces; the others fix the answer, for tests and for players who want no traffic.
enum class Mode { Auto, Wifi, Carrier, Offline };

Reachability Current();
bool IsReachable();
void SetMode(Mode mode);
Mode CurrentMode();
/// "auto", "wifi", "carrier" or "offline".
std::optional<Mode> ParseMode(std::string_view text);

/// What `Auto` looks at.
struct Interface {
    std::string name;
    bool up = false; ///< Up and running.
    bool loopback = false;
    bool hasAddress = false; ///< An IPv4 address, or an IPv6 one beyond its own link.
};
/// Any usable interface will do; one of a mobile modem counts as carrier data unless a local one is there too.
Reachability Classify(std::span<const Interface> interfaces);

} // namespace velmora::Network
