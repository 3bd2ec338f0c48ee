#pragma once

#include "engine/core/Tracked.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

namespace velmora {

/// A list of handlers, run in the order in which they were added. A handler never runs on a dead receiver. One that is
/// removed during a raise is skipped, one that is added waits for the next, and a handler may destroy the event.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    template <class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Receiver* receiver, Method method) {
        Push({[receiver, method](Args... args) { (receiver->*method)(args...); }, receiver, true, KeyOf(method)});
    }
    /// Adds a function that lives as long as `receiver` does.
    void Add(const Tracked* receiver, std::function<void(Args...)> function) {
        Push({std::move(function), receiver, true});
    }
    /// Adds a function that lives as long as the event does.
    void Add(std::function<void(Args...)> function) { Push({std::move(function)}); }

    /// Undoes the latest `Add` of this receiver and method, if any.
    template <class Method>
    void Remove(const Tracked* receiver, Method method) {
        const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
            return handler->Live() && handler->receiver == receiver && handler->method == KeyOf(method);
        });
        if (found != handlers.rend())
            (*found)->removed = true;
    }
    void RemoveAll(const Tracked* receiver) {
        for (const auto& handler : handlers)
            handler->removed |= handler->receiver == receiver;
    }
    void Clear() {
        for (const auto& handler : handlers)
            handler->removed = true;
        handlers.clear();
    }

    bool HasHandlers() const {
        return std::any_of(handlers.begin(), handlers.end(), [](const auto& handler) { return handler->Live(); });
    }

    void Raise(Args... args) const {
        const auto snapshot = handlers;
        for (const auto& handler : snapshot)
            if (handler->Live())
                handler->function(args...);
    }

private:
    using MethodKey = std::array<uintptr_t, 2>;

    struct Handler {
        bool Live() const { return !removed && (!hasReceiver || receiver); }

        std::function<void(Args...)> function;
        Ref<const Tracked> receiver;
        bool hasReceiver = false;
        MethodKey method{};
        bool removed = false;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        return std::bit_cast<MethodKey>(method);
    }

    void Push(Handler handler) {
        std::erase_if(handlers, [](const auto& old) { return !old->Live(); });
        handlers.push_back(std::make_shared<Handler>(std::move(handler)));
    }

    std::vector<std::shared_ptr<Handler>> handlers;
};

} // namespace velmora
