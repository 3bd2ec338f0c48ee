/*
 * Rolls a chance for each contact event with a candy while its flag is up, and destroys the candy
 * on a high draw.
 */
#include "steps/sprinkle/TubeCollider.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "steps/sprinkle/SprinkleTube.h"

namespace velmora {

void TubeCollider::Describe(Fields& fields) {
    fields("checkCollider", checkCollider);
    fields("isBoth", isBoth);
}

void TubeCollider::Consider(Collider& other) {
    SceneObject& candy = other.Object();
    if (!checkCollider || candy.layer != SprinkleTube::CandyLayer())
        return;
    // Draws 95 to 99 take the candy in a top tube, 90 to 99 when isBoth is set.
    if (Random::Range(0, drawCount) >= (isBoth ? sideTakeFrom : topTakeFrom))
        candy.Destroy();
}

VELMORA_COMPONENT(TubeCollider);

} // namespace velmora
