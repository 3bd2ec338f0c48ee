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

// A fast sprinkle moves farther in a step than it looks ahead, and sticking at the end of such a step would bury it in
// the body; so the step is taken in parts no longer than the look-ahead, and it sticks at the first part whose
// look-ahead point is inside, short of the surface.
void Sprinkle::OnPhysicsStep() {
    speed.y -= gravity * Time::physicsStep;
    const float speedLength = glm::length(speed);
    const Vec3 direction = speedLength > 0.f ? speed / speedLength : Vec3(0.f);
    const int parts = std::max(1, CeilToInt(speedLength * Time::physicsStep / lookAhead));
    const float part = Time::physicsStep / static_cast<float>(parts);
    Vec3 position = Object().Position();
    for (int i = 0; i < parts; ++i) {
        const Vec3 next = position + speed * part;
        const Vec3 ahead = next + direction * lookAhead;
        if (targetCake && targetCake->CandyRoot() &&
            glm::distance(ahead, targetCake->GetSurfacePos(ahead)) > insideTolerance) {
            Stick(next);
            return;
        }
        position = next;
    }
    Object().SetPosition(position);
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
