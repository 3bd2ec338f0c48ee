#pragma once

#include "engine/core/Curve.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The shop's automatic door: its leaves slide open when the first guest comes into its volume and shut when the last
/// one has gone. It lives on the door's trigger volume, as long as the room.
class GuestSceneDoor final : public Component, public ContactReceiver {
public:
    void Describe(Fields& fields) override;

    bool IsOpen() const { return !targets.empty(); }

    std::vector<Ref<SceneObject>> doors;
    std::vector<Vec3> defaultStatePositions; ///< Closed, in each leaf's parent.
    std::vector<Vec3> switchStatePositions;  ///< Open.
    float duration = 0.5f;
    Curve curve{{{0.f, 0.f}, {1.f, 1.f}}};

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// A guest destroyed inside sends no exit, so the dead are dropped whenever someone comes or goes.
    void PruneDestroyed();
    bool Holds(const SceneObject& object) const;
    void MoveLeaves(const std::vector<Vec3>& positions);

    std::vector<Ref<SceneObject>> targets;
};

} // namespace velmora
