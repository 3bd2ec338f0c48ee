#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Builds a loose tree of objects from "<resource>.glb": one object for each node, with a `MeshRenderer` where the
/// node has a mesh. Meshes are shared by the nodes that name them. A material named "Steel" in the file is the model's
/// own copy of the resource "Models/Materials/Steel", shared by its nodes and by the copies of its template. Null when
/// there is no such file; throws `std::runtime_error` when it is bad.
/// Templates use it, as "Models/Tools/Knife" does; it needs no window.
std::unique_ptr<SceneObject> ImportModel(std::string_view resource);

} // namespace velmora
