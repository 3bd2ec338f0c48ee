/*
 * Ranks pointer hits by the first field that differs and keeps the shared list of registered
 * raycasters.
 */
#include "engine/ui/events/Raycaster.h"

#include <algorithm>

namespace velmora {

bool InFront(const PointerHit& a, const PointerHit& b) {
    if (a.inInterface != b.inInterface)
        return a.inInterface;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth)
        return a.depth > b.depth;
    // Hits that are equal in all four fields are in front of neither, as a sort's comparison
    // requires.
    return a.distance < b.distance;
}

void Raycaster::Register() {
    if (std::ranges::find(all, this) == all.end())
        all.push_back(this);
}

void Raycaster::Unregister() {
    std::erase(all, this);
}

} // namespace velmora
