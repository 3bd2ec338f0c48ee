#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

/// The vertices of one of a stencil sheet's two objects: where each stands in the world now and stood when the sheet
/// was built, and the copy of the cake's mesh that they are written into. Both sheet controllers keep one on the object
/// that shows the sheet and one on the object that defines its other layout; a controller replaces both at every
/// build. All lists have one entry per mesh vertex, in mesh order.
class MaskVertexData : public Component {
public:
    /// Takes its object's renderer when none is set and empties the lists.
    MaskVertexData& Init();
    /// The smallest and largest world x and y over `pos`, and which vertex holds each; on ties the first one.
    void GetLimit();
    /// Writes a world position into the mesh vertices that follow vertex `index`, in the object's own space.
    void AdjustVertices(Vec3 position, int index);
    /// Hands the written vertices to the mesh, and to a mesh collider when the object has one.
    void RefreshMesh();

    bool initialized = false;
    Ref<MeshRenderer> meshFilter;
    std::vector<Vec3> vert;   ///< As written to the mesh, in the object's space.
    std::vector<Vec3> pos;    ///< In the world, now.
    std::vector<Vec3> oriPos; ///< In the world, when the sheet was built.
    std::vector<std::vector<int>> allvertIndex;
    Vec2 minPos{0.f};
    Vec2 maxPos{0.f};
    /// Vertex indices, held as floats.
    Vec2 minPosIndex{0.f};
    Vec2 maxPosIndex{0.f};
};

/// The vertex data of the sweeping sheet.
class ShapeMaskData final : public MaskVertexData {};

/// The vertex data of the curving sheet.
class CakeMaskData final : public MaskVertexData {};

} // namespace velmora
