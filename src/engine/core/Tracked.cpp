/*
 * Gives each object a slot and that slot's current generation; expiring raises the generation,
 * which turns older tickets for the slot invalid at once.
 */
#include "engine/core/Tracked.h"

#include <fmt/core.h>

#include <stdexcept>

namespace velmora {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        // Starts at 1, because 0 marks a ticket to nothing.
        generations.push_back(1);
    }
    ticket = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // Expiring twice would free the slot twice and hand it to two objects.
    if (!IsAlive())
        return;
    ++generations[ticket.slot];
    freeSlots.push_back(ticket.slot);
}

void ThrowNullReference(std::string_view typeName) {
    throw std::logic_error(fmt::format("a missing or destroyed {} was used", typeName));
}

} // namespace velmora
