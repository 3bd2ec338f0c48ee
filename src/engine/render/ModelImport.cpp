/*
 * Turns a parsed model into a tree of scene objects that can be drawn. ImportModel first fills
 * Parts with the meshes and materials, then Build walks the nodes recursively and looks those
 * parts up by mesh index. The parts must therefore be complete before the first node is built. A
 * static initialiser registers ImportModel with ObjectTemplate, so templates reach it through that
 * hook.
 */
#include "engine/render/ModelImport.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelData.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"

#include <map>

namespace velmora {
namespace {

constexpr std::string_view materialFolder = "Models/Materials/";
/// What the art kit paints with when a part names no material.
constexpr std::string_view plainMaterial = "Satin";

// Moves the vertex and index arrays out of the part, so they can't be read from it afterwards; its
// name and material names stay.
AssetRef<Mesh> MakeMesh(ModelData::MeshPart& part) {
    AssetRef<Mesh> mesh = Mesh::Create(part.name);
    mesh->positions = std::move(part.positions);
    mesh->normals = std::move(part.normals);
    mesh->colors = std::move(part.colors);
    mesh->uv0 = std::move(part.uv0);
    mesh->uv1 = std::move(part.uv1);
    mesh->SetSubmeshCount(static_cast<int>(part.submeshes.size()));
    for (size_t submesh = 0; submesh < part.submeshes.size(); ++submesh)
        mesh->SetTriangles(static_cast<int>(submesh), std::move(part.submeshes[submesh]));
    mesh->Apply();
    return mesh;
}

// Tries the named material, then the plain one, then a bare "Lit" material, so the caller gets
// something to draw with even when the folder lacks both. An empty name asks for the plain
// material straight away and so logs nothing if that exists.
AssetRef<Material> MaterialNamed(std::string_view name, std::string_view model) {
    const std::string wanted = fmt::format("{}{}", materialFolder, name.empty() ? plainMaterial : name);
    if (AssetRef<Material> material = Assets::TryLoad<Material>(wanted))
        return material;
    Log::Warning("the model \"{}\" is painted with \"{}\", which is not there, so it is drawn as {}", model, wanted,
                 plainMaterial);
    if (AssetRef<Material> plain = Assets::TryLoad<Material>(fmt::format("{}{}", materialFolder, plainMaterial)))
        return plain;
    return Material::Create("Lit");
}

/// The drawing parts of the model, shared by every node that names the same mesh or material.
struct Parts {
    /// The model's own copy of each material that it names, so that tinting or texturing one model, as an item's
    /// tool texture does, leaves the others alone.
    const AssetRef<Material>& MaterialOf(const std::string& name, std::string_view model) {
        // The lookup inserts a null entry for a new name, which is what marks it as not yet made.
        // A missing material is therefore searched for and warned about once per model, however
        // many parts name it.
        AssetRef<Material>& material = byName[name];
        if (!material)
            material = MaterialNamed(name, model)->Copy();
        return material;
    }

    std::vector<AssetRef<Mesh>> meshes;
    std::vector<std::vector<AssetRef<Material>>> materials;
    std::map<std::string, AssetRef<Material>> byName;
};

// A node's mesh index selects from both the meshes and the materials, so the two lists must stay
// parallel to the model's own. Nodes with the same index share the same references.
std::unique_ptr<SceneObject> Build(const ModelData& data, size_t index, const Parts& parts) {
    const ModelData::Node& node = data.nodes[index];
    auto object = std::make_unique<SceneObject>(node.name);
    object->SetLocalPosition(node.position);
    object->SetLocalRotation(node.rotation);
    object->SetLocalScale(node.scale);
    if (node.mesh) {
        MeshRenderer& renderer = object->Add<MeshRenderer>();
        renderer.mesh = parts.meshes[*node.mesh];
        renderer.materials = parts.materials[*node.mesh];
    }
    for (const size_t child : node.children)
        object->Adopt(Build(data, child, parts));
    return object;
}

// Templates made from models come from here.
[[maybe_unused]] const bool importsModels = (ObjectTemplate::SetModelImporter(&ImportModel), true);

} // namespace

std::unique_ptr<SceneObject> ImportModel(std::string_view resource) {
    std::optional<ModelData> data = ModelData::Read(resource);
    if (!data)
        return nullptr;
    Parts parts;
    // One entry goes into each list per part, in file order, even for a part without materials;
    // skipping one would shift the indices that nodes hold.
    for (ModelData::MeshPart& part : data->meshes) {
        auto& materials = parts.materials.emplace_back();
        for (const std::string& name : part.materials)
            materials.push_back(parts.MaterialOf(name, resource));
        parts.meshes.push_back(MakeMesh(part));
    }
    // The top nodes hang under an unnamed root, even when there is just one.
    auto root = std::make_unique<SceneObject>();
    for (const size_t node : data->roots)
        root->Adopt(Build(*data, node, parts));
    return root;
}

} // namespace velmora
