#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The base of the scenes' controllers: creation, start and destruction as three operations that a controller may
/// override, and silence for the scene's sound effects when the controller goes with its scene.
class PBase : public Component {
protected:
    virtual void SuperAwake() {}
    virtual void SuperStart() {}
    virtual void SuperDestroy();

    void OnCreate() override { SuperAwake(); }
    void OnStart() override { SuperStart(); }
    void OnDestroy() override { SuperDestroy(); }
};

} // namespace velmora
