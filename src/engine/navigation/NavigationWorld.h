#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace velmora {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
/// Triangles of the ground, for the navigation world's own use.
struct Ground;

/// The navigation mesh of the open scene and the crowd of agents that walk on it. The `Engine` owns the one world and
/// moves the agents in each frame, before the components' updates.
class NavigationWorld {
public:
    NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;
    ~NavigationWorld();

    static NavigationWorld& Current();

    /// Carves what obstacles changed, then walks the agents on by this long.
    void Update(float seconds);
    bool HasMesh() const;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSurface;

    struct Detour;

    void Build(const NavMeshSurface& surface);
    void Build(const NavMeshSurface& surface, Ground ground);
    /// Builds again when colliders or marked meshes have come or gone since the last build.
    void FollowGround();
    /// Drops the mesh; the agents stay where they are.
    void Forget(const NavMeshSurface& surface);
    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void Join(NavMeshObstacle& obstacle);
    void Leave(NavMeshObstacle& obstacle);
    bool SetDestination(NavMeshAgent& agent, Vec3 point);
    void ResetPath(NavMeshAgent& agent);

    bool CarvingChanged() const;
    void Carve();
    /// Puts every agent and standing obstacle into a new crowd on the mesh.
    void Populate();
    void Place(NavMeshAgent& agent);
    void Place(NavMeshObstacle& obstacle);
    void Follow(NavMeshAgent& agent);
    void Follow(NavMeshObstacle& obstacle);
    void Move(NavMeshAgent& agent, float seconds);
    int FilterFor(uint32_t areaMask);

    std::unique_ptr<Detour> detour;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    std::vector<uint32_t> filterMasks;
    bool carvingDirty = false;
};

} // namespace velmora
