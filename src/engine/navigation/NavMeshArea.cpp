/*
 * Keeps the area by name and looks up its number at each call.
 */
#include "engine/navigation/NavMeshArea.h"

#include "engine/navigation/NavMesh.h"

namespace velmora {

VELMORA_COMPONENT(NavMeshArea);

void NavMeshArea::Describe(Fields& fields) {
    fields("area", area);
}

int NavMeshArea::Area() const {
    return NavMesh::AreaFromName(area);
}

} // namespace velmora
