#pragma once

#include "engine/core/Tracked.h"

#include <functional>

namespace velmora {

/// An action that a view binds by path, such as a button's: it asks `CanExecute` before it calls `Execute`. Owned by
/// the model that publishes it.
class Command final : public Tracked {
public:
    /// Without a test it can always execute.
    explicit Command(std::function<void()> execute, std::function<bool()> canExecute = {})
        : execute(std::move(execute)), canExecute(std::move(canExecute)) {}

    bool CanExecute() const { return !canExecute || canExecute(); }
    /// Runs the action whatever `CanExecute` answers; a caller that has not asked uses `TryExecute`.
    void Execute() const {
        if (execute)
            execute();
    }
    /// Runs the action if it can execute, and tells whether it did.
    bool TryExecute() const {
        if (!CanExecute())
            return false;
        Execute();
        return true;
    }

private:
    std::function<void()> execute;
    std::function<bool()> canExecute;
};

} // namespace velmora
