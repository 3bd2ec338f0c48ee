/*
 * Describes an agent's settings and passes its requests to the navigation world, which it joins
 * while enabled and which does the walking.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavigationWorld.h"

namespace velmora {
namespace {

std::vector<std::string> NamesOf(uint32_t mask) {
    // The full mask has bits beyond the 16 areas, so it gets a sign of its own.
    if (mask == NavMesh::allAreas)
        return {"*"};
    std::vector<std::string> names;
    for (int area = 0; area < NavMesh::mostAreas; ++area)
        if (mask & (1u << area))
            names.emplace_back(NavMesh::AreaName(area));
    return names;
}

// A name not met before is given a number here, so this can throw once the table is full.
uint32_t MaskOf(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (const std::string& name : names)
        mask |= name == "*" ? NavMesh::allAreas : 1u << NavMesh::AreaFromName(name);
    return mask;
}

} // namespace

VELMORA_COMPONENT(NavMeshAgent);

void NavMeshAgent::Describe(Fields& fields) {
    fields("speed", speed);
    fields("angularSpeed", angularSpeed);
    fields("acceleration", acceleration);
    fields("stoppingDistance", stoppingDistance);
    fields("radius", radius);
    fields("height", height);
    // The mask travels as names, because an area's number depends on the order in which names were
    // first used. It is converted back whether or not `fields` changed the list.
    std::vector<std::string> areas = NamesOf(areaMask);
    fields("areas", areas);
    areaMask = MaskOf(areas);
    fields("updateRotation", updateRotation);
    fields("isStopped", isStopped);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    // `IsRunning` is asked first, so an agent that is off never needs a navigation world.
    return IsRunning() && NavigationWorld::Current().SetDestination(*this, point);
}

void NavMeshAgent::ResetPath() {
    if (IsRunning())
        NavigationWorld::Current().ResetPath(*this);
}

void NavMeshAgent::OnEnable() {
    NavigationWorld::Current().Join(*this);
}

void NavMeshAgent::OnDisable() {
    NavigationWorld::Current().Leave(*this);
}

} // namespace velmora
