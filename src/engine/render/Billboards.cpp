/*
 * Turns a list of quads into vertex and index arrays for one mesh, sorted back to front from the
 * eye, and works out which cell of a picture a frame uses. Each quad adds four entries to every
 * vertex array and six indices, so the vertex arrays stay equally long.
 */
#include "engine/render/Billboards.h"

#include <numeric>

namespace velmora {

Billboards Billboards::Build(std::span<const Quad> quads, Vec3 eye, Quat cameraRotation) {
    std::vector<size_t> order(quads.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<float> distances(quads.size());
    // Measured once per quad, so that the sort compares stored numbers.
    for (size_t quad = 0; quad < quads.size(); ++quad)
        distances[quad] = glm::distance(quads[quad].center, eye);
    // Equal distances keep their order, so that a still picture does not flicker.
    std::ranges::sort(
        order, [&](size_t a, size_t b) { return distances[a] != distances[b] ? distances[a] > distances[b] : a < b; });

    Billboards result;
    const Vec3 forward = cameraRotation * axisZ;
    for (const size_t index : order) {
        const Quad& quad = quads[index];
        // `forward` is a world direction, so the spin is applied after the camera's rotation, on
        // the left of the product.
        const Quat turn = AngleAxis(quad.rotation, forward) * cameraRotation;
        const Vec3 right = turn * axisX * (quad.size * 0.5f);
        const Vec3 up = turn * axisY * (quad.size * 0.5f);
        // The second quad starts at vertex 4 and gives triangles 4 5 6 and 4 6 7.
        const auto first = static_cast<uint32_t>(result.positions.size());
        result.positions.insert(result.positions.end(), {quad.center - right - up, quad.center - right + up,
                                                         quad.center + right + up, quad.center + right - up});
        result.uvs.insert(result.uvs.end(),
                          {quad.uv.min, {quad.uv.min.x, quad.uv.max.y}, quad.uv.max, {quad.uv.max.x, quad.uv.min.y}});
        result.colors.insert(result.colors.end(), 4, quad.color);
        // Up the left side and then across is clockwise on the screen.
        result.triangles.insert(result.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return result;
}

// Frame 5 of 4 columns by 2 rows is cell (1, 1), which spans (0.25, 0) to (0.5, 0.5): rows count
// downwards but v runs upwards. Frames past the last cell wrap round.
Box2 Billboards::FrameOf(int frame, int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const Vec2 size{1.f / static_cast<float>(columns), 1.f / static_cast<float>(rows)};
    const Vec2 cell{static_cast<float>(frame % columns), static_cast<float>(frame / columns % rows)};
    const Vec2 min{cell.x * size.x, 1.f - (cell.y + 1.f) * size.y};
    return {min, min + size};
}

} // namespace velmora
