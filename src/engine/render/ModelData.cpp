/*
 * Turns a binary glTF file into `ModelData`. `Read` finds the file and `Parse` has tinygltf load
 * it from memory; `Convert` then builds the meshes, the nodes and the roots, in that order.
 * `MeshConverter` fetches vertices and indices through `AccessorReader`, which checks ranges
 * before a byte is read. Positions, normals, rotations and windings are all mirrored in X and have
 * to stay in step. Problems are thrown by `Fail` as `std::runtime_error`, with the place in the
 * file in front.
 */
#include "engine/render/ModelData.h"

#include "engine/core/Content.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <span>
#include <stdexcept>

namespace velmora {
namespace {

// glTF's number for a plain list of triangles. Strips and fans have numbers of their own and are
// refused like points and lines.
constexpr int triangleMode = 4;
// What tinygltf gives a primitive before a mode is read; glTF takes a missing mode as triangles.
constexpr int unsetMode = -1;
/// Far more than any model of ours has, and few enough that a file cannot make us reserve memory without end.
constexpr size_t mostElements = size_t{1} << 24;

/// glTF is right-handed with +Y up and a model's front towards +Z, which puts its right at -X. Ours keeps that up and
/// that front with the right at +X, so X changes sign.
Vec3 FromFile(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// A turn seen in the mirror turns the other way about the mirrored axis.
Quat FromFile(Quat rotation) {
    // Example: a quarter turn about +Y takes the file's +Z to +X. With the sign of Y changed it
    // takes our +Z to -X, which is where the vector form of `FromFile` puts that +X.
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

/// The file keeps vertex colours linear; ours are as displayed.
float ToDisplay(float linear) {
    constexpr float toe = 0.0031308f;
    // The sRGB curve, straight near black and a power above: 0.001 gives 0.0129 and 0.5 gives
    // about 0.735. Nothing is clamped, so values above 1 stay above 1.
    return linear <= toe ? linear * 12.92f : 1.055f * std::pow(linear, 1.f / 2.4f) - 0.055f;
}

[[noreturn]] void Fail(std::string_view where, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", where, problem));
}

/// Reads accessors, checking every offset against its buffer, since the numbers in a file are not to be trusted.
class AccessorReader {
public:
    explicit AccessorReader(const tinygltf::Model& model) : model(model) {}

    /// Each element widened to four numbers, the missing ones 0 and the fourth 1.
    std::vector<Vec4> Floats(int index, std::string_view what) const {
        const Element element = Locate(index, what);
        // What the accessor does not supply keeps these values: a two-number (0.25, 0.5) becomes
        // (0.25, 0.5, 0, 1), and a colour of three numbers gets an alpha of 1. `Locate` has
        // limited the count before this reserves memory.
        std::vector<Vec4> values(element.count, Vec4(0.f, 0.f, 0.f, 1.f));
        for (size_t item = 0; item < element.count && element.bytes; ++item)
            for (int component = 0; component < element.components; ++component)
                values[item][component] = Number(element, item, component);
        return values;
    }

    std::vector<uint32_t> Indices(int index, std::string_view what) const {
        const Element element = Locate(index, what);
        if (element.components != 1 || element.accessor->normalized ||
            element.accessor->componentType == TINYGLTF_COMPONENT_TYPE_FLOAT)
            Fail(what, "are not whole numbers");
        std::vector<uint32_t> values(element.count);
        // Without bytes the loop does not run and the indices stay 0. A signed -1 wraps to
        // 4294967295, which `AddTriangles` refuses, since no primitive has more than
        // `mostElements` vertices.
        for (size_t item = 0; item < element.count && element.bytes; ++item)
            values[item] = static_cast<uint32_t>(Integer(element, item, 0));
        return values;
    }

private:
    // An accessor with its layout worked out. The pointers lead into the loaded model and own
    // nothing; `stride` is set together with `bytes`, so it means something only when those are
    // not null.
    struct Element {
        const tinygltf::Accessor* accessor = nullptr;
        const unsigned char* bytes = nullptr; ///< Null for an accessor without a view, which holds zeros.
        size_t count = 0;
        size_t stride = 0;
        size_t componentSize = 0;
        int components = 0;
    };

    Element Locate(int index, std::string_view what) const {
        if (index < 0 || static_cast<size_t>(index) >= model.accessors.size())
            Fail(what, "name no accessor");
        Element element;
        const tinygltf::Accessor& accessor = model.accessors[static_cast<size_t>(index)];
        element.accessor = &accessor;
        element.count = accessor.count;
        element.components = ComponentsOf(accessor.type);
        element.componentSize = SizeOf(accessor.componentType);
        if (element.components == 0 || element.componentSize == 0)
            Fail(what, "have a type that models do not use");
        // An accessor without a view has no buffer whose size would limit its count, so the limit
        // has to be set here.
        if (element.count > mostElements)
            Fail(what, "have more elements than a model may");
        if (accessor.sparse.isSparse)
            Fail(what, "are sparse, which models do not use");
        // Runs after the type checks: `PlaceInView` divides by the stride, which is above zero
        // only because the element's size is.
        if (accessor.bufferView >= 0)
            PlaceInView(element, ViewOf(accessor.bufferView, what), what);
        return element;
    }

    /// Every element, the last one included, must lie inside the view.
    void PlaceInView(Element& element, const tinygltf::BufferView& view, std::string_view what) const {
        const size_t size = element.componentSize * static_cast<size_t>(element.components);
        const size_t offset = element.accessor->byteOffset;
        // A stride of 0 means tightly packed. Three floats take 12 bytes, so 10 of them need 9 *
        // 12 + 12 = 120 bytes; interleaved at a stride of 32 they need 9 * 32 + 12 = 300, as the
        // last one needs no padding after it.
        element.stride = view.byteStride ? view.byteStride : size;
        // The order matters: the stride is known to be above zero before the division, and the
        // division keeps the product after it within the view's length, so that it cannot
        // overflow. An accessor with no elements needs only its offset inside the view.
        const bool fits =
            element.stride >= size && offset <= view.byteLength &&
            (element.count == 0 || ((element.count - 1) <= view.byteLength / element.stride &&
                                    offset + (element.count - 1) * element.stride + size <= view.byteLength));
        if (!fits)
            Fail(what, "run past the end of their buffer");
        element.bytes = model.buffers[static_cast<size_t>(view.buffer)].data.data() + view.byteOffset + offset;
    }

    // Expects an index of 0 or more, which `Locate` makes sure of.
    const tinygltf::BufferView& ViewOf(int index, std::string_view what) const {
        if (static_cast<size_t>(index) >= model.bufferViews.size())
            Fail(what, "name no buffer view");
        const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(index)];
        // The length is compared with what is left after the offset, not added to it, so that a
        // huge number cannot wrap round. In a buffer of 100 bytes, an offset of 40 leaves 60, and
        // a length of 70 is refused. The offset is tested first, which keeps the subtraction from
        // going below zero.
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size() ||
            view.byteOffset > model.buffers[static_cast<size_t>(view.buffer)].data.size() ||
            view.byteLength > model.buffers[static_cast<size_t>(view.buffer)].data.size() - view.byteOffset)
            Fail(what, "lie outside the file's buffers");
        return view;
    }

    static int ComponentsOf(int type) {
        switch (type) {
        case TINYGLTF_TYPE_SCALAR: return 1;
        case TINYGLTF_TYPE_VEC2: return 2;
        case TINYGLTF_TYPE_VEC3: return 3;
        case TINYGLTF_TYPE_VEC4: return 4;
        // Matrices end up here; `Locate` takes the 0 as a refusal.
        default: return 0;
        }
    }

    static size_t SizeOf(int componentType) {
        switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
        // The 0 makes `Locate` refuse the accessor, so the readers below meet only the types
        // listed here.
        default: return 0;
        }
    }

    template <class T>
    static T Load(const unsigned char* bytes) {
        T value;
        // Copied because a file's offsets need not suit the alignment of T, and reading through a
        // cast pointer would be undefined behaviour.
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    // 64 bits hold both the negative values of the signed types and the whole range of the
    // unsigned 32-bit one. Floats must not come here, as the default case would read their bits as
    // an integer; `Indices` refuses them and `Number` handles them first.
    static int64_t Integer(const Element& element, size_t item, int component) {
        const unsigned char* at = element.bytes + item * element.stride + element.componentSize * component;
        switch (element.accessor->componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Load<int8_t>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<uint8_t>(at);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Load<int16_t>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<uint16_t>(at);
        default: return Load<uint32_t>(at);
        }
    }

    /// Normalised integers stand for [0, 1], or [-1, 1] when signed.
    static float Number(const Element& element, size_t item, int component) {
        const int type = element.accessor->componentType;
        if (type == TINYGLTF_COMPONENT_TYPE_FLOAT)
            return Load<float>(element.bytes + item * element.stride + element.componentSize * component);
        const auto value = static_cast<float>(Integer(element, item, component));
        if (!element.accessor->normalized)
            return value;
        static const std::map<int, float> largest{{TINYGLTF_COMPONENT_TYPE_BYTE, 127.f},
                                                  {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 255.f},
                                                  {TINYGLTF_COMPONENT_TYPE_SHORT, 32767.f},
                                                  {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 65535.f},
                                                  {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 4294967295.f}};
        // Signed types reach one step further down than up: -128 / 127 is about -1.008 and is
        // brought back to -1. An unsigned byte of 128 gives about 0.502.
        return std::max(value / largest.at(type), -1.f);
    }

    // Held by reference, as in `MeshConverter`, so the model must outlive both.
    const tinygltf::Model& model;
};

/// Builds our meshes from the file's, a submesh for each material.
class MeshConverter {
public:
    explicit MeshConverter(const tinygltf::Model& model) : model(model), accessors(model) {}

    // Merges the primitives of one file mesh into shared vertex arrays, while those with the same
    // material share a submesh.
    ModelData::MeshPart Convert(size_t index) {
        const tinygltf::Mesh& source = model.meshes[index];
        ModelData::MeshPart mesh;
        mesh.name = source.name;
        // Asked of the whole mesh, not of each primitive: when one has colours, the vertices of
        // the others need them too, or the array would be shorter than the positions.
        const bool colored = Uses(source, "COLOR_0");
        const bool uv0 = Uses(source, "TEXCOORD_0");
        const bool uv1 = Uses(source, "TEXCOORD_1");
        std::map<int, size_t> submeshOfMaterial;
        for (size_t primitive = 0; primitive < source.primitives.size(); ++primitive) {
            const std::string what = fmt::format("meshes[{}].primitives[{}]", index, primitive);
            const tinygltf::Primitive& part = source.primitives[primitive];
            if (part.mode != triangleMode && part.mode != unsetMode)
                Fail(what, "draws points or lines, which models do not use");
            // Primitives with materials 2, 0 and 2 go to submeshes 0, 1 and 0, in order of first
            // use. Those without a material have -1 and share a submesh in the same way.
            const auto [slot, added] = submeshOfMaterial.try_emplace(part.material, mesh.submeshes.size());
            if (added) {
                mesh.submeshes.emplace_back();
                // Added together with the submesh, so that `materials` and `submeshes` keep the
                // same indices.
                mesh.materials.push_back(MaterialName(part.material));
            }
            AddPrimitive(part, what, {colored, uv0, uv1}, mesh, mesh.submeshes[slot->second]);
        }
        return mesh;
    }

private:
    struct Wanted {
        bool colors;
        bool uv0;
        bool uv1;
    };

    static bool Uses(const tinygltf::Mesh& mesh, const std::string& attribute) {
        return std::ranges::any_of(
            mesh.primitives, [&](const tinygltf::Primitive& part) { return part.attributes.contains(attribute); });
    }

    std::string MaterialName(int material) const {
        // A primitive without a material, or with one past the file's list, gets an empty name
        // instead of an error.
        return material >= 0 && static_cast<size_t>(material) < model.materials.size()
                   ? model.materials[static_cast<size_t>(material)].name
                   : std::string();
    }

    /// Zero when the primitive lacks the attribute; else its values, as many as there are positions.
    std::vector<Vec4> Attribute(const tinygltf::Primitive& part, const std::string& name, const std::string& what,
                                size_t count) const {
        const auto found = part.attributes.find(name);
        if (found == part.attributes.end())
            return {};
        std::vector<Vec4> values = accessors.Floats(found->second, what + "." + name);
        if (values.size() != count)
            Fail(what, fmt::format("{} has {} values for {} positions", name, values.size(), count));
        return values;
    }

    void AddPrimitive(const tinygltf::Primitive& part, const std::string& what, Wanted wanted,
                      ModelData::MeshPart& mesh, std::vector<uint32_t>& triangles) const {
        const auto position = part.attributes.find("POSITION");
        if (position == part.attributes.end())
            Fail(what, "has no positions");
        const std::vector<Vec4> positions = accessors.Floats(position->second, what + ".POSITION");
        const size_t count = positions.size();
        // Taken before any vertex is added: the primitive's own indices start at 0 and are moved
        // up by this much.
        const size_t first = mesh.positions.size();
        const std::vector<Vec4> normals = Attribute(part, "NORMAL", what, count);
        const std::vector<Vec4> colors = Attribute(part, "COLOR_0", what, count);
        const std::vector<Vec4> uv0 = Attribute(part, "TEXCOORD_0", what, count);
        const std::vector<Vec4> uv1 = Attribute(part, "TEXCOORD_1", what, count);
        for (size_t vertex = 0; vertex < count; ++vertex) {
            mesh.positions.push_back(FromFile(Vec3(positions[vertex])));
            // The zeros are needed even without normals in the file: `SmoothNormals` adds onto
            // them, and the array has to stay as long as the positions.
            mesh.normals.push_back(normals.empty() ? Vec3() : Normalized(FromFile(Vec3(normals[vertex]))));
            if (wanted.colors)
                mesh.colors.push_back(colors.empty() ? Color::white : DisplayColor(colors[vertex]));
            if (wanted.uv0)
                mesh.uv0.push_back(uv0.empty() ? Vec2() : FlippedUv(uv0[vertex]));
            if (wanted.uv1)
                mesh.uv1.push_back(uv1.empty() ? Vec2() : FlippedUv(uv1[vertex]));
        }
        // The submesh may already hold triangles of earlier primitives, perhaps with normals from
        // the file; smoothing starts from here so that those stay as they are.
        const size_t start = triangles.size();
        AddTriangles(part, what, first, count, triangles);
        if (normals.empty())
            SmoothNormals(mesh, {triangles.begin() + static_cast<ptrdiff_t>(start), triangles.end()});
    }

    /// The mirror turns every triangle over, so each is wound the other way round: (b - a) x (c - a) points out.
    void AddTriangles(const tinygltf::Primitive& part, const std::string& what, size_t first, size_t count,
                      std::vector<uint32_t>& triangles) const {
        std::vector<uint32_t> indices;
        if (part.indices >= 0) {
            indices = accessors.Indices(part.indices, what + ".indices");
        } else {
            indices.resize(count);
            // Without indices the vertices are taken in order, three to a triangle.
            std::iota(indices.begin(), indices.end(), 0u);
        }
        if (indices.size() % 3 != 0)
            Fail(what, "has a triangle with fewer than three corners");
        // Tested before `first` is added; afterwards a bad index could land on a vertex of another
        // primitive and pass unseen.
        if (std::ranges::any_of(indices, [count](uint32_t index) { return index >= count; }))
            Fail(what, "names a vertex that it does not have");
        // Corners 5, 6, 7 with `first` at 10 are stored as 15, 17, 16.
        for (size_t corner = 0; corner < indices.size(); corner += 3)
            for (const size_t offset : {0, 2, 1})
                triangles.push_back(static_cast<uint32_t>(first + indices[corner + offset]));
    }

    // Works on mirrored positions and turned windings, so it has to follow `AddTriangles` for the
    // normals to point outward. The cross products keep their lengths, which gives larger faces
    // more weight.
    static void SmoothNormals(ModelData::MeshPart& mesh, std::span<const uint32_t> triangles) {
        for (size_t corner = 0; corner < triangles.size(); corner += 3) {
            const uint32_t a = triangles[corner], b = triangles[corner + 1], c = triangles[corner + 2];
            const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
            for (const uint32_t vertex : {a, b, c})
                mesh.normals[vertex] += face;
        }
        // A pass of its own, since a vertex may still be gathering faces until the last triangle
        // is done. Shared vertices are normalised more than once, which leaves a unit vector as it
        // is.
        for (const uint32_t vertex : triangles)
            mesh.normals[vertex] = Normalized(mesh.normals[vertex]);
    }

    static Color DisplayColor(Vec4 linear) {
        // Alpha is a share of coverage, not a brightness, so the curve does not apply to it.
        return {ToDisplay(linear.x), ToDisplay(linear.y), ToDisplay(linear.z), linear.w};
    }

    /// The file's texture origin is at the top left, ours at the bottom left.
    static Vec2 FlippedUv(Vec4 uv) { return {uv.x, 1.f - uv.y}; }

    const tinygltf::Model& model;
    AccessorReader accessors;
};

// glTF stores matrices column by column, four numbers each, so column 3, the translation, starts
// at 12. As column 0 it also reads a plain list of three numbers.
Vec3 Column(const std::vector<double>& matrix, size_t column) {
    return {static_cast<float>(matrix[column * 4]), static_cast<float>(matrix[column * 4 + 1]),
            static_cast<float>(matrix[column * 4 + 2])};
}

// A matrix wins over separate parts. What the file leaves out keeps the value that the node was
// made with.
void ReadPose(const tinygltf::Node& source, std::string_view what, ModelData::Node& node) {
    // True when the list is there and has the right length, false when it is absent; any other
    // length fails, so `Column` and the reads below stay within the list.
    const auto floats = [&](const std::vector<double>& values, size_t size) {
        if (!values.empty() && values.size() != size)
            Fail(what, "has a pose of the wrong size");
        return !values.empty();
    };
    if (floats(source.matrix, 16)) {
        Vec3 axes[3] = {Column(source.matrix, 0), Column(source.matrix, 1), Column(source.matrix, 2)};
        // The length of each column is the scale along that axis. Lengths lose their sign, so a
        // mirrored matrix needs the step below.
        node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
        // A negative determinant means that the axes are mirrored, which no rotation can express,
        // so the flip goes into the scale of X. For a diagonal of -2, 3, 4 the lengths are 2, 3, 4
        // and the determinant is -24: the scale becomes -2, 3, 4, the first axis turns back to +X,
        // and the rotation is none.
        if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0.f)
            node.scale.x = -node.scale.x;
        for (int axis = 0; axis < 3; ++axis)
            axes[axis] = Normalized(axes[axis] / (node.scale[axis] < 0.f ? -1.f : 1.f));
        node.rotation = FromFile(glm::normalize(glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2]))));
        node.position = FromFile(Column(source.matrix, 3));
        return;
    }
    if (floats(source.translation, 3))
        node.position = FromFile(Vec3(Column(source.translation, 0)));
    // The file puts W last and `Quat` takes it first, hence the 3 before 0, 1 and 2. Normalised
    // because stored numbers are rounded.
    if (floats(source.rotation, 4))
        node.rotation = glm::normalize(
            FromFile(Quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                          static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]))));
    // Taken over without a change of sign: mirroring X before and after a scale along the axes
    // cancels out.
    if (floats(source.scale, 3))
        node.scale = Column(source.scale, 0);
}

/// The roots of the file's scene, or every node that has no parent when it names none.
std::vector<size_t> RootsOf(const tinygltf::Model& model) {
    std::vector<int> roots;
    if (!model.scenes.empty()) {
        // When the file has scenes but names no default, its first one is used.
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        if (static_cast<size_t>(scene) >= model.scenes.size())
            Fail("scene", "names no scene");
        roots = model.scenes[static_cast<size_t>(scene)].nodes;
    } else {
        std::vector<bool> isChild(model.nodes.size());
        for (const tinygltf::Node& node : model.nodes)
            for (const int child : node.children)
                if (child >= 0 && static_cast<size_t>(child) < isChild.size())
                    isChild[static_cast<size_t>(child)] = true;
        // If node 0 has children 1 and 2, those two are marked and 0 is the only root.
        for (size_t node = 0; node < model.nodes.size(); ++node)
            if (!isChild[node])
                roots.push_back(static_cast<int>(node));
    }
    // Has to come before the conversion to `size_t`, which would turn a negative index into a huge
    // one.
    if (std::ranges::any_of(roots,
                            [&](int node) { return node < 0 || static_cast<size_t>(node) >= model.nodes.size(); }))
        Fail("scene", "names a node that is not there");
    return {roots.begin(), roots.end()};
}

/// A node reached twice would make a tree that contains itself.
void CheckTree(const ModelData& data) {
    std::vector<bool> reached(data.nodes.size());
    // A list of its own instead of recursion, so that a deep tree cannot exhaust the call stack.
    // The indices need no check here: `Convert` has checked the children and `RootsOf` the roots.
    std::vector<size_t> pending = data.roots;
    while (!pending.empty()) {
        const size_t node = pending.back();
        pending.pop_back();
        // Catches loops as well as shared children: with 0 leading to 1 and 2, and 2 leading to 1,
        // the second arrival at 1 fails. It also ends the walk, since no node is expanded twice.
        if (reached[node])
            Fail(fmt::format("nodes[{}]", node), "is reached twice, so the tree is not a tree");
        reached[node] = true;
        pending.insert(pending.end(), data.nodes[node].children.begin(), data.nodes[node].children.end());
    }
}

// Meshes and nodes keep the file's order, so its indices for meshes, children and roots hold in
// `ModelData` as they are.
ModelData Convert(const tinygltf::Model& model) {
    ModelData data;
    MeshConverter meshes(model);
    for (size_t mesh = 0; mesh < model.meshes.size(); ++mesh)
        data.meshes.push_back(meshes.Convert(mesh));
    for (size_t index = 0; index < model.nodes.size(); ++index) {
        const tinygltf::Node& source = model.nodes[index];
        const std::string what = fmt::format("nodes[{}]", index);
        ModelData::Node& node = data.nodes.emplace_back();
        node.name = source.name;
        ReadPose(source, what, node);
        if (source.mesh >= 0 && static_cast<size_t>(source.mesh) >= model.meshes.size())
            Fail(what, "names a mesh that is not there");
        if (source.mesh >= 0)
            node.mesh = static_cast<size_t>(source.mesh);
        for (const int child : source.children) {
            if (child < 0 || static_cast<size_t>(child) >= model.nodes.size())
                Fail(what, "names a child that is not there");
            node.children.push_back(static_cast<size_t>(child));
        }
    }
    // After the loop, because `CheckTree` looks up the nodes and children that it fills.
    data.roots = RootsOf(model);
    CheckTree(data);
    return data;
}

/// A model is one file: a reference to another file, which could lie anywhere, is refused.
tinygltf::FsCallbacks SealedFiles() {
    tinygltf::FsCallbacks callbacks{};
    // Nothing exists as far as the loader can tell, and the read and write below refuse as well.
    // The buffer inside the binary file comes from memory and needs none of them.
    callbacks.FileExists = [](const std::string&, void*) { return false; };
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
        *error = "refers to another file, " + path;
        return false;
    };
    callbacks.WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
        return false;
    };
    return callbacks;
}

/// Pictures come with materials of our own, so those in the file are not decoded.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // Reported as a success, since a failure here would make the loader refuse the whole model.
    return true;
}

} // namespace

// Nothing is returned only when no such resource is found; a file that is there but cannot be read
// or parsed throws.
std::optional<ModelData> ModelData::Read(std::string_view resource) {
    const auto file = Content::Find(resource, ".glb");
    if (!file)
        return std::nullopt;
    const auto bytes = ReadFile(*file);
    if (!bytes)
        Fail(file->string(), "cannot be read");
    return Parse(*bytes, file->string());
}

ModelData ModelData::Parse(std::string_view bytes, std::string_view where) {
    // tinygltf takes the length as an `unsigned int`, so a larger one would be cut short by the
    // cast below.
    if (bytes.size() > std::numeric_limits<unsigned int>::max())
        Fail(where, "is too large for a model");
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(SealedFiles());
    loader.SetImageLoader(&SkipImage, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned int>(bytes.size())))
        Fail(where, error.empty() ? "is not a binary glTF file" : error);
    try {
        return Convert(model);
    } catch (const std::runtime_error& problem) {
        // Thrown again with the file's name in front, since the code below `Convert` knows only
        // places inside it: "nodes[3]: names a child that is not there" gains the name before it.
        Fail(where, problem.what());
    }
}

} // namespace velmora
