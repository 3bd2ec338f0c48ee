#pragma once

#include "engine/core/Names.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

/// Base of everything that a `Ref` can point at or that can receive an event: objects, components, assets, and plain
/// classes that want the same safety. References turn null when it expires, at the latest in its destructor.
class Tracked {
public:
    /// Tells whether one particular `Tracked` still lives, without touching it.
    struct Ticket {
        bool Valid() const { return generation != 0 && generations[slot] == generation; }

        uint32_t slot = 0;
        uint32_t generation = 0;
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsAlive() const { return ticket.Valid(); }
    Ticket GetTicket() const { return ticket; }

protected:
    void Expire();

private:
    // Statics elsewhere may hold references, so the table outlives them all.
    [[clang::no_destroy]] static inline constinit std::vector<uint32_t> generations;
    [[clang::no_destroy]] static inline constinit std::vector<uint32_t> freeSlots;

    Ticket ticket;
};

/// Abandons the running hook, routine or handler; the engine logs it and carries on with the frame.
[[noreturn]] void ThrowNullReference(std::string_view typeName);

/// A handle that owns nothing and reads as null once its target is destroyed. As cheap to copy as two pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), ticket(target ? target->GetTicket() : Tracked::Ticket{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return ticket.Valid() ? pointer : nullptr; }
    T& operator*() const {
        if (!ticket.Valid())
            ThrowNullReference(TypeName<T>());
        return *pointer;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return ticket.Valid(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    Tracked::Ticket ticket;
};

} // namespace velmora
