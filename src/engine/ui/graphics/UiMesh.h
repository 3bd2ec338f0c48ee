#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <vector>

namespace velmora {

struct UiVertex {
    Vec3 position;
    Color color;
    Vec2 uv;
};

/// Blends every attribute, for points that clipping makes between two vertices.
UiVertex Mix(const UiVertex& from, const UiVertex& to, float t);

/// Cuts away the part of a convex polygon on the far side of a line: what is kept has dot(normal, p) <= limit.
void ClipPolygon(std::vector<UiVertex>& polygon, Vec2 normal, float limit);
/// Keeps the part of a convex polygon inside an upright box.
void ClipPolygon(std::vector<UiVertex>& polygon, const Box2& box);

/// The triangles of interface graphics, as they are gathered for one draw. Owned by whoever fills it, and refilled
/// whenever the graphics change.
class UiMesh {
public:
    /// Corners in order round the quad; it is split along its first diagonal.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    void AddQuad(const Box2& box, const Box2& uvBox, Color color);
    /// Adds a convex polygon as a fan; fewer than three corners add nothing.
    void AddPolygon(const std::vector<UiVertex>& polygon);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    /// Appends another mesh's triangles, clipped to the box when one is given.
    void Append(const UiMesh& other, const Box2* clip = nullptr);
    void Clear();

    bool Empty() const { return indices.empty(); }
    /// The corners' area summed, which is what a test of coverage needs.
    float Area() const;

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace velmora
