/*
 * Moves a receiver's pair of handlers from one trigger to another.
 */
#include "engine/ui/binding/BindingTrigger.h"

namespace velmora {

void BindingTrigger::Follow(Ref<BindingTrigger>& held, BindingTrigger* next, const Tracked& receiver,
                            std::function<void()> whenSet, std::function<void()> whenReset) {
    if (BindingTrigger* old = held.Get()) {
        // Removal comes before adding, so following the same trigger again replaces the handlers
        // rather than doubling them.
        old->onSet.RemoveAll(&receiver);
        old->onReset.RemoveAll(&receiver);
    }
    held = next;
    if (!next)
        return;
    next->onSet.Add(&receiver, std::move(whenSet));
    next->onReset.Add(&receiver, std::move(whenReset));
}

} // namespace velmora
