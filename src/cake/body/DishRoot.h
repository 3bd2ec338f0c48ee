#pragma once

#include "cake/body/CakeRoot.h"
#include "engine/scene/Tween.h"

namespace velmora {

/// Turns the cake under the tool. Lives as long as the cake scene; the last writer of the speed wins.
class DishRoot : public Component {
public:
    void Describe(Fields& fields) override;

    void SetRotateSpeed(float speed) { rotateSpeed = speed; }
    /// Stops what turns the cake and goes back to the base speed.
    void ResetSpeed();
    /// Slows down for work far from the axis, so that the cream comes out at an even pace.
    void SetSpeedWithRadius(float radius);
    /// Turns the turntable itself to the angle, then builds the cake on it.
    Routine GenerateCakeAt(AssetRef<LevelDefineAsset> levelDefine, float angle, bool finished);
    /// Brings the cake round to face the front after whole turns.
    Routine AccountShow(float rotatetime, int num);
    /// Spins up, builds the cake, and spins down again.
    Routine ExchangeState(AssetRef<LevelDefineAsset> levelDefine, bool finished);
    /// Spins up and down, to show the cake off.
    Routine Showcase();

    Ref<CakeRoot> cakeRoot;
    float rotateSpeed = 60.f; ///< Degrees per second.
    float orginSpeed = 60.f;

protected:
    void OnCreate() override { orginSpeed = rotateSpeed; }
    /// Runs the speed from one value to another through `SetRotateSpeed`.
    Tween SpeedTween(float from, float to, float seconds);
    void OnPhysicsStep() override;
};

} // namespace velmora
