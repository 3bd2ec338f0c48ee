#pragma once

#include "engine/render/Mesh.h"

namespace velmora {

/// Moves geometry that is rebuilt for each view, such as a `LineStrip` or `Billboards`, into the one mesh that its
/// renderer keeps for it, made on first use and updated in place afterwards.
template <class Geometry>
const Mesh& FillMesh(AssetRef<Mesh>& mesh, std::string_view name, Geometry&& geometry) {
    if (!mesh)
        mesh = Mesh::Create(std::string(name));
    mesh->positions = std::move(geometry.positions);
    mesh->colors = std::move(geometry.colors);
    mesh->uv0 = std::move(geometry.uvs);
    mesh->SetSubmeshCount(1);
    mesh->SetTriangles(0, std::move(geometry.triangles));
    mesh->Apply();
    return *mesh;
}

} // namespace velmora
