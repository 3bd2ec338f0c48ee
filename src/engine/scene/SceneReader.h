#pragma once

#include "engine/core/Content.h"
#include "engine/scene/SceneObject.h"

// Builds loose trees of objects from JSON, in the format that docs/content.md describes. Both throw `JsonError`.
namespace velmora {

std::unique_ptr<SceneObject> ReadObjectTree(const Content::Document& document);
/// The scene's top-level objects, as the children of a nameless holder.
std::unique_ptr<SceneObject> ReadScene(const Content::Document& document);

} // namespace velmora
