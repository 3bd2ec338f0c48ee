/*
 * Tells whether the machine has a network link and of which kind, judging by its interfaces
 * without sending anything. `Current` answers from a forced mode if one is set; otherwise it
 * passes the interfaces from `ReadInterfaces` to `Classify` and keeps the result for a while. The
 * mode and the kept result are shared by all callers without a lock.
 */
#include "engine/net/Reachability.h"

#include "engine/core/Time.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <vector>

namespace velmora::Network {
namespace {

/// The interfaces are read at most this often, since the game asks in every frame.
constexpr double refreshSeconds = 1.0;
constexpr std::array modemPrefixes{"wwan", "ppp", "rmnet", "ccmni", "wwp"};

Mode mode = Mode::Auto;
Reachability cached = Reachability::NotReachable;
// Negative means that no reading is kept.
double cachedAt = -1.0;

// Compares only the start, so "wwan0" and "wwan1" both match "wwan".
bool IsModem(std::string_view name) {
    return std::any_of(modemPrefixes.begin(), modemPrefixes.end(),
                       [name](std::string_view prefix) { return name.starts_with(prefix); });
}

bool IsRoutable(const sockaddr* address) {
    // The system may list an interface without an address.
    if (!address)
        return false;
    if (address->sa_family == AF_INET)
        return true;
    if (address->sa_family != AF_INET6)
        return false;
    // A link-local IPv6 address reaches only the local link, so it does not count; IPv4 addresses
    // are all accepted above.
    const auto& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip);
}

std::vector<Interface> ReadInterfaces() {
    ifaddrs* list = nullptr;
    // A failed read gives an empty list, which `Classify` turns into `NotReachable`.
    if (getifaddrs(&list) != 0)
        return {};
    std::vector<Interface> interfaces;
    // The system lists one entry per address, so the same interface can appear several times.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        interfaces.push_back({entry->ifa_name, (flags & IFF_UP) && (flags & IFF_RUNNING), (flags & IFF_LOOPBACK) != 0,
                              IsRoutable(entry->ifa_addr)});
    }
    freeifaddrs(list);
    return interfaces;
}

} // namespace

Reachability Classify(std::span<const Interface> interfaces) {
    Reachability best = Reachability::NotReachable;
    for (const Interface& interface : interfaces) {
        if (!interface.up || interface.loopback || !interface.hasAddress)
            continue;
        // `std::max` compares the enum's values, so their order decides which link wins. Any name
        // without a modem prefix counts as local network.
        best = std::max(best, IsModem(interface.name) ? Reachability::ReachableViaCarrierDataNetwork
                                                      : Reachability::ReachableViaLocalAreaNetwork);
    }
    return best;
}

Reachability Current() {
    switch (mode) {
    case Mode::Wifi: return Reachability::ReachableViaLocalAreaNetwork;
    case Mode::Carrier: return Reachability::ReachableViaCarrierDataNetwork;
    case Mode::Offline: return Reachability::NotReachable;
    case Mode::Auto: break;
    }
    const double now = Time::PreciseUnscaledNow();
    // After a reading at 10.0, a call at 10.5 reuses it and one at 11.0 reads again. A clock that
    // went backwards also forces a reading.
    if (cachedAt < 0.0 || now - cachedAt >= refreshSeconds || now < cachedAt) {
        cached = Classify(ReadInterfaces());
        cachedAt = now;
    }
    return cached;
}

bool IsReachable() {
    return Current() != Reachability::NotReachable;
}

void SetMode(Mode newMode) {
    mode = newMode;
    // Drops the kept reading, so a return to `Auto` looks at the interfaces afresh.
    cachedAt = -1.0;
}

Mode CurrentMode() {
    return mode;
}

// Matches exactly, case included: "wifi" gives `Mode::Wifi`, "WiFi" gives nothing.
std::optional<Mode> ParseMode(std::string_view text) {
    constexpr std::pair<std::string_view, Mode> names[] = {
        {"auto", Mode::Auto}, {"wifi", Mode::Wifi}, {"carrier", Mode::Carrier}, {"offline", Mode::Offline}};
    for (const auto& [name, value] : names)
        if (name == text)
            return value;
    return std::nullopt;
}

} // namespace velmora::Network
