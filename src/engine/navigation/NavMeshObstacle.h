#pragma once

#include "engine/navigation/NavMeshAgent.h"

namespace velmora {

enum class ObstacleShape { Box, Capsule };

/// Something in the agents' way that is not part of the ground, such as a guest waiting in the queue. A carving
/// obstacle cuts its footprint out of the navigation mesh whenever it comes, goes or moves more than
/// `carveMoveDistance`, so that paths lead round it; one that does not carve stands among the agents, which steer clear
/// of it.
class NavMeshObstacle final : public Component {
public:
    static constexpr float carveMoveDistance = 0.1f;

    void Describe(Fields& fields) override;

    ObstacleShape shape = ObstacleShape::Box;
    Vec3 center;
    Vec3 size{1.f};      ///< Of the box.
    float radius = 0.5f; ///< Of the upright capsule.
    float height = 2.f;
    bool carving = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    Vec3 carvedAt; ///< Where it was when it last carved.
    int crowdIndex = -1;
};

} // namespace velmora
