/*
 * Opens and shuts a sliding door by keeping a list of the tagged guests inside its trigger volume.
 * The leaves move only when that list gets its first entry or loses its last, so guests passing in
 * between cause no movement or sound.
 */
#include "room/guests/GuestSceneDoor.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Tweens.h"
#include "framework/text/Common.h"

namespace velmora {
namespace {

constexpr const char* guestTag = "Guest";
constexpr const char* openSound = "P002:012";
constexpr const char* closeSound = "P002:013";

} // namespace

void GuestSceneDoor::Describe(Fields& fields) {
    fields("doors", doors);
    fields("defaultStatePositions", defaultStatePositions);
    fields("switchStatePositions", switchStatePositions);
    fields("duration", duration);
    fields("curve", curve);
}

void GuestSceneDoor::OnTriggerEnter(Collider& other) {
    SceneObject& guest = other.Object();
    // A guest already listed is not added twice, as a single exit must be enough to remove it.
    if (guest.tag != guestTag || Holds(guest))
        return;
    PruneDestroyed();
    targets.emplace_back(&guest);
    if (targets.size() == 1) {
        MoveLeaves(switchStatePositions);
        Common::PlaySoundEffect(openSound);
    }
}

void GuestSceneDoor::OnTriggerExit(Collider& other) {
    SceneObject& guest = other.Object();
    if (guest.tag != guestTag || !Holds(guest))
        return;
    // Dead entries go before the emptiness test, or a guest destroyed inside would keep the door
    // open after the last living one left.
    PruneDestroyed();
    std::erase_if(targets, [&guest](const Ref<SceneObject>& target) { return target.Get() == &guest; });
    if (targets.empty()) {
        MoveLeaves(defaultStatePositions);
        Common::PlaySoundEffect(closeSound);
    }
}

void GuestSceneDoor::PruneDestroyed() {
    std::erase_if(targets, [](const Ref<SceneObject>& target) { return !target; });
}

bool GuestSceneDoor::Holds(const SceneObject& object) const {
    return std::any_of(targets.begin(), targets.end(),
                       [&object](const Ref<SceneObject>& target) { return target.Get() == &object; });
}

void GuestSceneDoor::MoveLeaves(const std::vector<Vec3>& positions) {
    for (size_t leaf = 0; leaf < doors.size() && leaf < positions.size(); ++leaf) {
        if (!doors[leaf])
            continue;
        // Ends a slide still under way, so a door told to shut while opening turns back from where
        // it is and two tweens do not pull on one leaf.
        Tweens::Kill(*doors[leaf]);
        Tweens::LocalMove(*doors[leaf], positions[leaf], duration).WithEase(curve);
    }
}

VELMORA_COMPONENT(GuestSceneDoor);

} // namespace velmora
