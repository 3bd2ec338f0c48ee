#pragma once

#include "cake/body/CakeRoot.h"

namespace velmora {

/// One poured sprinkle in flight. It falls ballistically, once per physics step, through everything but the cake
/// body; where it meets the body it sticks on it under the cake's candy root for good and this component goes. Added by
/// the sprinkle step's pour to each sprinkle it makes; a sprinkle that misses is destroyed a few seconds later.
class Sprinkle : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTargetCake(CakeRoot* cake, Vec3 initialSpeed);

    Ref<CakeRoot> targetCake;
    Vec3 speed{0.f}; ///< World units per second.
    float startTime = 0.f;

private:
    static constexpr float gravity = 9.8f;
    /// It sticks a little short of the surface along its path, so that it rests on the cake rather than in it.
    static constexpr float lookAhead = 0.065f;
    static constexpr float insideTolerance = 0.001f;
    static constexpr float lifetime = 5.f;

    void OnStart() override;
    void OnPhysicsStep() override;
    void Stick(Vec3 position);

    /// Physics time since the first frame, counted step by step, as the steps do not follow the frames.
    float flightTime = 0.f;
};

} // namespace velmora
