#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// One state of the cake scene's game flow: the level browser, the level start, a decorating step or the result.
/// Each lives under the scene's `Game` for as long as the scene, and is left and entered again on every switch, so its
/// fields carry over from one entry to the next.
class BaseGameState : public Component {
public:
    /// The switch waits for it to end. The base waits one frame.
    virtual Routine EnterState();
    /// The switch waits for it to end before it enters the next state. The base waits one frame.
    virtual Routine LeaveState();
};

} // namespace velmora
