#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Makes the scene's navigation mesh from the colliders on its layers, and the drawn meshes that a `NavMeshArea`
/// marks, when it starts, when such colliders or meshes come or go, and whenever `Build` is called: their upward faces
/// that are flat enough, less what is too low to walk under or too near a wall for an agent's radius. What is on the
/// obstacle layers only blocks; triggers, bodies and the walkers themselves do not count. The mesh lives until the
/// surface is destroyed or builds again; there is one at a time.
class NavMeshSurface final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds the mesh at once from the colliders as they stand, and puts the agents on it.
    void Build();

    LayerMask layers;
    LayerMask obstacleLayers{0};
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float maxClimb = 0.3f; ///< The highest step that agents take.
    float maxSlope = 45.f; ///< Degrees.
    /// The grid in which the ground is measured: finer is truer and slower.
    float cellSize = 0.1f;
    float cellHeight = 0.05f;

protected:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace velmora
