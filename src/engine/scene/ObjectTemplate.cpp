/*
 * Makes templates from JSON or a model, and places live copies of them in the world.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/scene/SceneReader.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

ObjectTemplate::ModelImporter importModel = nullptr;

} // namespace

AssetRef<ObjectTemplate> ObjectTemplate::Import(std::string_view resource) {
    std::unique_ptr<SceneObject> tree;
    // JSON comes first; the model importer is asked only when there is no such document.
    if (const auto document = Content::FindJson(resource))
        tree = ReadObjectTree(*document);
    else if (importModel)
        tree = importModel(resource);
    if (!tree)
        return nullptr;
    // An unnamed root takes the last part of the path, so "props/Crate" gives "Crate". Without a
    // slash the whole path is used.
    if (tree->name.empty())
        tree->name = resource.substr(resource.rfind('/') + 1);
    return MakeAsset<ObjectTemplate>(std::move(tree));
}

void ObjectTemplate::SetModelImporter(ModelImporter importer) {
    importModel = importer;
}

SceneObject& ObjectTemplate::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& holder = parent ? *parent : World::Stage();
    std::unique_ptr<SceneObject> copy = root->CloneLoose();
    // The pose is set while the copy is still loose, because Adopt may create its components at
    // once. The copy keeps its own local scale.
    copy->SetLocalPosition(holder.PointToLocal(position));
    copy->SetLocalRotation(glm::conjugate(holder.Rotation()) * rotation);
    return holder.Adopt(std::move(copy));
}

} // namespace velmora
