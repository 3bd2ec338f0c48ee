#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

/// Walks its object over the navigation mesh to a destination, round obstacles and other agents, and stops there. It
/// moves in each frame before the updates, and turns its object toward where it goes unless told not to. While it is
/// switched off the object may be put anywhere; switching it on places it on the mesh where the object stands.
class NavMeshAgent final : public Component {
public:
    /// Within this of the goal an agent has arrived and stops, well inside the 0.1 that walkers look for.
    static constexpr float arrivalDistance = 0.05f;

    void Describe(Fields& fields) override;

    /// Sends it to the nearest point of the mesh. False, and no change, when there is no mesh near the point or the
    /// agent is not running. An agent that is not on the mesh yet keeps the destination for when it is.
    bool SetDestination(Vec3 point);
    std::optional<Vec3> Destination() const { return destination; }
    /// Forgets the destination and stands still.
    void ResetPath();
    /// Where the agent is, on the mesh.
    Vec3 NextPosition() const { return nextPosition; }
    Vec3 Velocity() const { return velocity; }
    /// Along the path to the goal; 0 when it has none.
    float RemainingDistance() const { return remainingDistance; }
    bool IsOnNavMesh() const { return crowdIndex >= 0; }

    float speed = 3.5f;
    float angularSpeed = 120.f; ///< Degrees per second.
    float acceleration = 8.f;
    /// It stops this far short of its goal.
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    /// The areas that it may cross; see `NavMesh::AreaFromName`.
    uint32_t areaMask = NavMesh::allAreas;
    bool updateRotation = true;
    /// Holds it where it is, keeping the destination for when it goes on.
    bool isStopped = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    std::optional<Vec3> destination;
    Vec3 target; ///< The destination, on the mesh.
    Vec3 nextPosition;
    Vec3 velocity;
    float remainingDistance = 0.f;
    int crowdIndex = -1;
    bool moving = false; ///< The crowd has been asked to walk it to the target.
    bool arrived = false;
};

} // namespace velmora
