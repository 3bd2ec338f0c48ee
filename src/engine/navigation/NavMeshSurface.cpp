/*
 * Describes the settings of the ground's measurement and asks the navigation world to build from
 * them, at the start or on command.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavigationWorld.h"

namespace velmora {

VELMORA_COMPONENT(NavMeshSurface);

void NavMeshSurface::Describe(Fields& fields) {
    fields("layers", layers);
    fields("obstacleLayers", obstacleLayers);
    fields("agentRadius", agentRadius);
    fields("agentHeight", agentHeight);
    fields("maxClimb", maxClimb);
    fields("maxSlope", maxSlope);
    fields("cellSize", cellSize);
    fields("cellHeight", cellHeight);
    fields.Command("Build", [this] { Build(); });
}

void NavMeshSurface::Build() {
    NavigationWorld::Current().Build(*this);
}

void NavMeshSurface::OnStart() {
    Build();
}

void NavMeshSurface::OnDestroy() {
    // The world ignores this when another surface has built since, so the newer mesh stays.
    NavigationWorld::Current().Forget(*this);
}

} // namespace velmora
