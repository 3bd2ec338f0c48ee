/*
 * Takes a fresh snapshot of the machine's interfaces at each call and answers from their flags
 * alone, without contacting any host.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace velmora::Network {

bool HasConnection() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // An entry may carry no address, and then it does not count.
        connected = entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return connected;
}

} // namespace velmora::Network
