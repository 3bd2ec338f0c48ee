#pragma once

namespace velmora {

/// A decorating state whose step the in-game menu's Restart button can begin again.
class IRestartState {
public:
    virtual ~IRestartState() = default;
    /// Rebuilds the running step from its start and reports the restart.
    virtual void RestartState() = 0;
};

} // namespace velmora
