/*
 * Gathers triangles into one vertex array and one index array, and cuts convex polygons against
 * lines and boxes. Quads and polygons append their corners, then indices shifted by the vertex
 * count from before the insertion. A clipped append sends each source triangle through the box
 * clipper and adds what is left as a fan.
 */
#include "engine/ui/graphics/UiMesh.h"

namespace velmora {

UiVertex Mix(const UiVertex& from, const UiVertex& to, float t) {
    return {LerpUnclamped(from.position, to.position, t), LerpUnclamped(from.color, to.color, t),
            LerpUnclamped(from.uv, to.uv, t)};
}

void ClipPolygon(std::vector<UiVertex>& polygon, Vec2 normal, float limit) {
    if (polygon.empty())
        return;
    std::vector<UiVertex> kept;
    // Cutting a convex polygon with one line adds at most one corner.
    kept.reserve(polygon.size() + 1);
    const auto excess = [&](const UiVertex& vertex) { return glm::dot(normal, Vec2(vertex.position)) - limit; };
    for (size_t index = 0; index < polygon.size(); ++index) {
        const UiVertex& from = polygon[index];
        const UiVertex& to = polygon[(index + 1) % polygon.size()];
        const float fromExcess = excess(from);
        const float toExcess = excess(to);
        if (fromExcess <= 0.f)
            kept.push_back(from);
        // Both tests are strict because a corner exactly on the line is already kept above and
        // would otherwise be added twice. Excesses of -1 and 3 blend at -1 / -4 = 0.25 of the way.
        if ((fromExcess < 0.f && toExcess > 0.f) || (fromExcess > 0.f && toExcess < 0.f))
            kept.push_back(Mix(from, to, fromExcess / (fromExcess - toExcess)));
    }
    polygon = std::move(kept);
}

void ClipPolygon(std::vector<UiVertex>& polygon, const Box2& box) {
    // Lower bounds are negated to fit the "at most" form: -x <= -min.x means x >= min.x.
    ClipPolygon(polygon, {-1.f, 0.f}, -box.min.x);
    ClipPolygon(polygon, {1.f, 0.f}, box.max.x);
    ClipPolygon(polygon, {0.f, -1.f}, -box.min.y);
    ClipPolygon(polygon, {0.f, 1.f}, box.max.y);
}

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UiMesh::AddQuad(const Box2& box, const Box2& uvBox, Color color) {
    AddQuad({{box.min, 0.f}, color, uvBox.min}, {{box.min.x, box.max.y, 0.f}, color, {uvBox.min.x, uvBox.max.y}},
            {{box.max, 0.f}, color, uvBox.max}, {{box.max.x, box.min.y, 0.f}, color, {uvBox.max.x, uvBox.min.y}});
}

void UiMesh::AddPolygon(const std::vector<UiVertex>& polygon) {
    if (polygon.size() < 3)
        return;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (uint32_t corner = 1; corner + 1 < polygon.size(); ++corner)
        indices.insert(indices.end(), {first, first + corner, first + corner + 1});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    AddPolygon({a, b, c});
}

void UiMesh::Append(const UiMesh& other, const Box2* clip) {
    if (!clip) {
        const auto offset = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        for (const uint32_t index : other.indices)
            indices.push_back(index + offset);
        return;
    }
    std::vector<UiVertex> polygon;
    for (size_t corner = 0; corner + 2 < other.indices.size(); corner += 3) {
        polygon = {other.vertices[other.indices[corner]], other.vertices[other.indices[corner + 1]],
                   other.vertices[other.indices[corner + 2]]};
        // A triangle wholly outside the box comes back with no corners, and AddPolygon then skips
        // it.
        ClipPolygon(polygon, *clip);
        AddPolygon(polygon);
    }
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

float UiMesh::Area() const {
    float area = 0.f;
    for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const Vec2 a = vertices[indices[corner]].position;
        const Vec2 b = vertices[indices[corner + 1]].position;
        const Vec2 c = vertices[indices[corner + 2]].position;
        // Half the cross product of two edges. The absolute value makes winding irrelevant, and
        // overlapping triangles count separately.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

} // namespace velmora
