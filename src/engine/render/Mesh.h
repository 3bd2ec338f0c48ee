#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

enum class Topology { Triangles, Lines };

/// Vertices and the submeshes that index them, each drawn with a material of its own. Change the arrays, then `Apply`:
/// the CPU side is the truth and the device's copy follows it in place, when a device exists. Front faces are
/// clockwise on screen: (b − a) × (c − a) points outward.
class Mesh : public Asset {
public:
    Mesh();
    ~Mesh() override;

    static AssetRef<Mesh> Create(std::string name = {});

    /// Keeps the indices of the submeshes that stay.
    void SetSubmeshCount(int count);
    int SubmeshCount() const { return static_cast<int>(submeshes.size()); }
    void SetTriangles(int submesh, std::vector<uint32_t> indices);
    void SetLines(int submesh, std::vector<uint32_t> indices);
    std::span<const uint32_t> Indices(int submesh) const;
    Topology SubmeshTopology(int submesh) const;
    /// Empties the arrays and the submeshes.
    void Clear();

    /// Smooth normals, weighted by the faces' areas.
    void RecalculateNormals();
    /// Checks the arrays, measures the bounds, and marks the mesh for upload. Throws `std::invalid_argument` when an
    /// array's length differs from that of the positions or an index lies past them; the mesh then keeps its old
    /// upload.
    void Apply();
    /// Of the positions, as of the last `Apply`.
    Box3 Bounds() const { return bounds; }
    /// Grows with each `Apply`, so that others can follow changes.
    uint32_t Version() const { return version; }
    int TriangleCount(int submesh) const;

    /// A submesh as the device has it.
    struct DrawRange {
        size_t byteOffset = 0;
        int indexCount = 0;
        Topology topology = Topology::Triangles;
    };
    /// Uploads what was applied since, binds the vertex array, and gives the submesh's range as uploaded. For the
    /// drawing code; none without a device, before the first `Apply`, or for a submesh that was not uploaded.
    std::optional<DrawRange> Bind(int submesh) const;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uv0;
    std::vector<Vec2> uv1;

protected:
    void OnRelease() override;

private:
    struct Submesh {
        Topology topology = Topology::Triangles;
        std::vector<uint32_t> indices;
    };
    struct DeviceSide;

    Submesh& At(int submesh);
    const Submesh& At(int submesh) const;
    void Validate() const;
    void Upload() const;

    std::vector<Submesh> submeshes;
    Box3 bounds;
    uint32_t version = 0;
    mutable uint32_t uploadedVersion = 0;
    std::unique_ptr<DeviceSide> device;
};

} // namespace velmora
