#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Builds a loose tree of objects from "<resource>.glb": one object for each node, with a `MeshRenderer` where the
/// node has a mesh. Meshes are shared by the nodes that name them; a material named "Steel" in the file is the
/// resource "Models/Materials/Steel". Null when there is no such file; throws `std::runtime_error` when it is bad.
/// Templates use it, as "Models/Tools/Knife" does; it needs no window.
std::unique_ptr<SceneObject> ImportModel(std::string_view resource);

} // namespace velmora
