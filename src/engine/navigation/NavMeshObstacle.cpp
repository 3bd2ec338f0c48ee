/*
 * Describes an obstacle's settings and enters it in the navigation world while it is enabled; the
 * world does the carving, or stands it among the agents.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavigationWorld.h"

namespace velmora {

VELMORA_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::Describe(Fields& fields) {
    fields("shape", shape);
    fields("center", center);
    fields("size", size);
    fields("radius", radius);
    fields("height", height);
    fields("carving", carving);
}

void NavMeshObstacle::OnEnable() {
    NavigationWorld::Current().Join(*this);
}

void NavMeshObstacle::OnDisable() {
    NavigationWorld::Current().Leave(*this);
}

} // namespace velmora
