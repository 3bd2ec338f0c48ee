#include "steps/sprinkle/Sprinkle.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace velmora {

void Sprinkle::Describe(Fields& fields) {
    fields("targetCake", targetCake);
    fields("speed", speed);
}

void Sprinkle::SetTargetCake(CakeRoot* cake, Vec3 initialSpeed) {
    targetCake = cake;
    speed = initialSpeed;
}

void Sprinkle::OnStart() {
    startTime = Time::Now();
}

void Sprinkle::OnPhysicsStep() {
    speed.y -= gravity * Time::physicsStep;
    const Vec3 next = Object().Position() + speed * Time::physicsStep;
    const float speedLength = glm::length(speed);
    const Vec3 ahead = speedLength > 0.f ? next + speed / speedLength * lookAhead : next;
    if (targetCake && targetCake->CandyRoot() &&
        glm::distance(ahead, targetCake->GetSurfacePos(ahead)) > insideTolerance) {
        Stick(next);
        return;
    }
    Object().SetPosition(next);
    flightTime += Time::physicsStep;
    if (flightTime > lifetime)
        Object().Destroy();
}

void Sprinkle::Stick(Vec3 position) {
    Object().SetParentKeepingWorldPose(targetCake->CandyRoot());
    Object().SetPosition(position);
    DestroyComponent();
}

VELMORA_COMPONENT(Sprinkle);

} // namespace velmora
