/*
 * Keeps a mesh's arrays on the CPU and copies them to OpenGL buffers when a draw first needs them.
 * `Apply` checks the arrays and raises the version; `Bind` compares that with the uploaded version
 * and calls `Upload` if they differ. Edits to the arrays alone therefore do not start an upload.
 * The draw ranges belong to the uploaded copy, not to the submeshes as they stand now.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/VertexLayout.h"

#include <array>
#include <stdexcept>

namespace velmora {

/// The device's buffers, one per attribute, kept and refilled in place while their sizes hold.
struct Mesh::DeviceSide {
    GlObject vertexArray;
    std::array<GlObject, vertexAttributeCount> buffers;
    std::array<size_t, vertexAttributeCount> bufferBytes{};
    GlObject indexBuffer;
    size_t indexBytes = 0;
    // One for each submesh as of the last upload that went through; `Bind` answers from these.
    std::vector<Mesh::DrawRange> ranges;
};

namespace {

template <class T>
void Check(const std::vector<T>& values, size_t vertexCount, std::string_view what, const std::string& name) {
    // An empty array means that the mesh goes without that attribute; any other length must match,
    // since one index picks from all the arrays at once.
    if (!values.empty() && values.size() != vertexCount)
        throw std::invalid_argument("the mesh \"" + name + "\" has " + std::to_string(values.size()) + " " +
                                    std::string(what) + " for " + std::to_string(vertexCount) + " positions");
}

/// Fills a buffer in place while its size holds, so that meshes that change every frame cost no new storage.
void Fill(GLenum kind, GlObject& buffer, size_t& bytes, const void* data, size_t size) {
    if (!buffer)
        buffer = gl::MakeBuffer();
    glBindBuffer(kind, buffer.Id());
    // `glBufferSubData` cannot change a buffer's size, so any other size gets new storage below.
    if (size == bytes && size > 0) {
        glBufferSubData(kind, 0, static_cast<GLsizeiptr>(size), data);
        return;
    }
    glBufferData(kind, static_cast<GLsizeiptr>(size), data, GL_DYNAMIC_DRAW);
    bytes = size;
}

} // namespace

Mesh::Mesh() : device(std::make_unique<DeviceSide>()) {}

// Defaulted here, where `DeviceSide` is complete; in the header the `unique_ptr` could not delete
// it.
Mesh::~Mesh() = default;

AssetRef<Mesh> Mesh::Create(std::string meshName) {
    AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    mesh->name = std::move(meshName);
    return mesh;
}

void Mesh::SetSubmeshCount(int count) {
    submeshes.resize(static_cast<size_t>(std::max(count, 0)));
}

void Mesh::SetTriangles(int submesh, std::vector<uint32_t> indices) {
    // Checked before the submesh is touched, so a refused list leaves the old one in place.
    // Whether the indices lie within the positions is left to `Validate`, so triangles may be set
    // before their vertices.
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("the triangles of the mesh \"" + name + "\" need three indices each");
    At(submesh) = {Topology::Triangles, std::move(indices)};
}

void Mesh::SetLines(int submesh, std::vector<uint32_t> indices) {
    if (indices.size() % 2 != 0)
        throw std::invalid_argument("the lines of the mesh \"" + name + "\" need two indices each");
    At(submesh) = {Topology::Lines, std::move(indices)};
}

std::span<const uint32_t> Mesh::Indices(int submesh) const {
    return At(submesh).indices;
}

Topology Mesh::SubmeshTopology(int submesh) const {
    return At(submesh).topology;
}

// Bounds and version stay as they are, so a mesh already uploaded is drawn as before until the
// next `Apply`.
void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uv0.clear();
    uv1.clear();
    submeshes.clear();
}

Mesh::Submesh& Mesh::At(int submesh) {
    if (submesh < 0 || submesh >= SubmeshCount())
        throw std::out_of_range("the mesh \"" + name + "\" has no submesh " + std::to_string(submesh));
    return submeshes[static_cast<size_t>(submesh)];
}

const Mesh::Submesh& Mesh::At(int submesh) const {
    return const_cast<Mesh*>(this)->At(submesh);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3());
    for (const Submesh& submesh : submeshes) {
        if (submesh.topology != Topology::Triangles)
            continue;
        for (size_t first = 0; first + 2 < submesh.indices.size(); first += 3) {
            const uint32_t a = submesh.indices[first];
            const uint32_t b = submesh.indices[first + 1];
            const uint32_t c = submesh.indices[first + 2];
            // May run before `Apply` has checked the indices, so a triangle that points past the
            // positions is passed over.
            if (std::max({a, b, c}) >= positions.size())
                continue;
            // Left at full length, which is twice the triangle's area: faces of areas 2 and 1 add
            // vectors of lengths 4 and 2, so the larger one counts double.
            const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vec3& normal : normals)
        normal = Normalized(normal);
}

void Mesh::Apply() {
    // Comes first: when it throws, bounds and version are untouched and no new upload is due.
    Validate();
    bounds = {};
    // Starts from a real point; growing from the empty box could take in the origin, which may lie
    // far from the mesh.
    if (!positions.empty())
        bounds = {positions.front(), positions.front()};
    for (const Vec3& position : positions)
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
    ++version;
}

void Mesh::Validate() const {
    const size_t count = positions.size();
    Check(normals, count, "normals", name);
    Check(colors, count, "colours", name);
    Check(uv0, count, "first texture coordinates", name);
    Check(uv1, count, "second texture coordinates", name);
    for (const Submesh& submesh : submeshes)
        for (const uint32_t index : submesh.indices)
            if (index >= count)
                throw std::invalid_argument("the mesh \"" + name + "\" has an index " + std::to_string(index) +
                                            " past its " + std::to_string(count) + " positions");
}

int Mesh::TriangleCount(int submesh) const {
    const Submesh& part = At(submesh);
    return static_cast<int>(part.indices.size() / (part.topology == Topology::Triangles ? 3 : 2));
}

std::optional<Mesh::DrawRange> Mesh::Bind(int submesh) const {
    if (gl::CurrentContext() == 0 || version == 0)
        return std::nullopt;
    // Without a vertex array the recorded sizes are dropped too, or `Fill` would refill storage
    // that is not there. An uploaded version of 0 forces the upload, as version 0 has returned
    // above.
    if (!device->vertexArray) {
        *device = {};
        device->vertexArray = gl::MakeVertexArray();
        uploadedVersion = 0;
    }
    // Must be bound before `Upload`: the attribute pointers and the index buffer are recorded in
    // whichever vertex array is bound.
    glBindVertexArray(device->vertexArray.Id());
    if (uploadedVersion != version)
        Upload();
    const auto index = static_cast<size_t>(submesh);
    if (submesh < 0 || index >= device->ranges.size())
        return std::nullopt;
    return device->ranges[index];
}

// The arrays may have changed again since `Apply`; what does not hold together now is not sent to the device, which
// would read past its buffers.
void Mesh::Upload() const {
    try {
        Validate();
    } catch (const std::invalid_argument& error) {
        Log::Error("{}; it is drawn as it was", error.what());
        // Counts as uploaded, so that the error is logged once for each `Apply` and not at every
        // draw.
        uploadedVersion = version;
        return;
    }
    DeviceSide& side = *device;
    const auto attribute = [&side](VertexAttribute which, const void* data, size_t bytes, int components) {
        const auto slot = static_cast<size_t>(which);
        const auto location = static_cast<GLuint>(which);
        if (bytes == 0) {
            // An enabled attribute would go on reading the buffer of an earlier upload.
            glDisableVertexAttribArray(location);
            return;
        }
        Fill(GL_ARRAY_BUFFER, side.buffers[slot], side.bufferBytes[slot], data, bytes);
        glEnableVertexAttribArray(location);
        // Takes its data from the buffer that `Fill` has just bound, so the two calls belong in
        // this order.
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    };
    attribute(VertexAttribute::Position, positions.data(), positions.size() * sizeof(Vec3), 3);
    attribute(VertexAttribute::Normal, normals.data(), normals.size() * sizeof(Vec3), 3);
    attribute(VertexAttribute::Color, colors.data(), colors.size() * sizeof(Color), 4);
    attribute(VertexAttribute::Uv0, uv0.data(), uv0.size() * sizeof(Vec2), 2);
    attribute(VertexAttribute::Uv1, uv1.data(), uv1.size() * sizeof(Vec2), 2);

    // All submeshes share one index buffer, end to end: with 6 and 3 indices, their ranges start
    // at bytes 0 and 24.
    std::vector<uint32_t> indices;
    side.ranges.clear();
    for (const Submesh& submesh : submeshes) {
        side.ranges.push_back(
            {indices.size() * sizeof(uint32_t), static_cast<int>(submesh.indices.size()), submesh.topology});
        indices.insert(indices.end(), submesh.indices.begin(), submesh.indices.end());
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, side.indexBuffer, side.indexBytes, indices.data(), indices.size() * sizeof(uint32_t));
    uploadedVersion = version;
}

// The `DeviceSide` object itself stays, emptied, because `Bind` uses it without a check.
void Mesh::OnRelease() {
    *device = {};
    Clear();
}

} // namespace velmora
