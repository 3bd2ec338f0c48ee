#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// A tree of objects that never runs, from which live copies are made. Written as JSON, or made from a model.
class ObjectTemplate final : public Asset {
public:
    /// Builds a loose tree from a model file; null when there is none. The renderer supplies it.
    using ModelImporter = std::unique_ptr<SceneObject> (*)(std::string_view resource);

    explicit ObjectTemplate(std::unique_ptr<SceneObject> tree) : root(std::move(tree)) {}

    static AssetRef<ObjectTemplate> Import(std::string_view resource);
    static void SetModelImporter(ModelImporter importer);

    SceneObject& Root() const { return *root; }
    /// A copy with the template's own local pose, at the top level without a parent.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return root->Clone(parent); }
    /// A copy that is at this world pose before its components are created.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

private:
    std::unique_ptr<SceneObject> root;
};

} // namespace velmora
