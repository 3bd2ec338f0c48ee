#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// What a model file holds, already in our space: a tree of named nodes, some of them with a mesh. It lives only while
/// a model is imported into a template of scene objects, and needs no window.
struct ModelData {
    /// One mesh of the file, with one submesh for each of its materials.
    struct MeshPart {
        std::string name;
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
        std::vector<Color> colors; ///< As displayed, with the occlusion that the art baker put in them.
        std::vector<Vec2> uv0;     ///< Empty when the file has none; the texture's origin is at the bottom left.
        std::vector<Vec2> uv1;
        std::vector<std::vector<uint32_t>> submeshes; ///< Three indices a triangle, whose front is wound clockwise.
        std::vector<std::string> materials;           ///< The name of each submesh's material.
    };

    struct Node {
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1.f};
        std::optional<size_t> mesh;
        std::vector<size_t> children;
    };

    /// Null when there is no "<resource>.glb". Throws `std::runtime_error` that names the file and the part of it that
    /// is wrong.
    static std::optional<ModelData> Read(std::string_view resource);
    /// Reads the bytes of a binary glTF file; `where` names it in errors.
    static ModelData Parse(std::string_view bytes, std::string_view where);

    std::vector<MeshPart> meshes;
    std::vector<Node> nodes;
    std::vector<size_t> roots; ///< The nodes at the top, in the file's order.
};

} // namespace velmora
