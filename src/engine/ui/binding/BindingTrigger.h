#pragma once

#include "engine/core/Event.h"

namespace velmora {

/// A signal with two edges, set and reset, that a model raises and its views follow, such as the cue for an
/// animation. Owned by the model that publishes it.
class BindingTrigger final : public Tracked {
public:
    void Set() const { onSet.Raise(); }
    void Reset() const { onReset.Raise(); }

    /// Moves the receiver's handlers from the trigger it held to `next`, which it then holds; `next` may be null.
    static void Follow(Ref<BindingTrigger>& held, BindingTrigger* next, const Tracked& receiver,
                       std::function<void()> whenSet, std::function<void()> whenReset);

    Event<> onSet;
    Event<> onReset;
};

} // namespace velmora
