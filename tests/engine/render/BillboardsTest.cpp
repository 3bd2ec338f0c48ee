/*
 * Checks the geometry built for quads that face the camera, and the part of a texture that each
 * animation frame shows. Build sorts the quads by distance and writes four corners and two
 * triangles for each, so the tests find a quad's data by its place in the drawn order, not in the
 * input.
 */
#include "engine/render/Billboards.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr float tolerance = 1e-5f;

TEST(BillboardsTest, QuadsFaceTheCameraSquareOnFarthestFirst) {
    const Vec3 eye{1.f, 2.f, -6.f};
    // The camera looks slightly down, so quads that merely faced along the world's z axis would
    // fail.
    const Quat camera = LookRotation(Vec3(0.f, -0.3f, 1.f));
    const Vec3 forward = camera * axisZ;
    const Billboards::Quad quads[] = {
        {.center = {0, 0, 0}, .size = 0.5f, .color = {1, 0, 0, 1}},
        {.center = {0, 1, 4}, .size = 1.f, .rotation = 90.f, .color = {0, 1, 0, 1}},
        {.center = {1, 0, -2}, .size = 2.f, .rotation = 30.f, .color = {0, 0, 1, 1}},
    };
    const Billboards drawn = Billboards::Build(quads, eye, camera);
    // Three quads of 4 corners and 6 indices make 12 and 18. Colours are stored per corner, so the
    // quads start at 0, 4 and 8.
    ASSERT_EQ(drawn.positions.size(), 12u);
    ASSERT_EQ(drawn.triangles.size(), 18u);
    EXPECT_EQ(drawn.colors[0], quads[1].color);
    EXPECT_EQ(drawn.colors[4], quads[0].color);
    EXPECT_EQ(drawn.colors[8], quads[2].color);

    // Along the view the second quad is farthest and the third nearest. Blending needs the far
    // ones drawn first.
    const int order[] = {1, 0, 2};
    for (int drawnQuad = 0; drawnQuad < 3; ++drawnQuad) {
        const Billboards::Quad& quad = quads[order[drawnQuad]];
        const Vec3* corners = &drawn.positions[static_cast<size_t>(drawnQuad) * 4];
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_NEAR(glm::dot(corners[corner] - quad.center, forward), 0.f, tolerance) << "flat to the view";
            // A corner lies half a diagonal from the centre: for size 1 that is 0.7071.
            EXPECT_NEAR(glm::distance(corners[corner], quad.center), quad.size * std::sqrt(0.5f), tolerance);
        }
        // Corners 0 and 3 end the bottom edge, which a turned quad tilts away from the camera's
        // right by its rotation.
        const Vec3 bottom = corners[3] - corners[0];
        EXPECT_NEAR(glm::length(bottom), quad.size, tolerance);
        EXPECT_NEAR(Angle(bottom, camera * axisX), quad.rotation, 0.01f);
    }
    for (size_t corner = 0; corner < drawn.triangles.size(); corner += 3) {
        const Vec3 a = drawn.positions[drawn.triangles[corner]];
        const Vec3 b = drawn.positions[drawn.triangles[corner + 1]];
        const Vec3 c = drawn.positions[drawn.triangles[corner + 2]];
        // The normal that follows from the winding must point back at the camera, or culling of
        // back faces would hide the quad.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), -forward), 0.f) << "fronts face the camera";
    }
}

TEST(BillboardsTest, FramesAreReadFromTheTopLeft) {
    // Frames run along the rows from the top, while v grows upwards. Frame 5 of 4 x 2 is column 5
    // % 4 = 1 in row 5 / 4 = 1, the lower one, so u runs from 0.25 to 0.5 and v from 0 to 0.5.
    // Frame 8 is past the end and wraps to frame 0, and a grid of 0 x 0 counts as a single frame.
    const struct {
        int frame, columns, rows;
        Box2 uv;
    } cases[] = {
        {0, 1, 1, {{0, 0}, {1, 1}}},       {0, 2, 2, {{0, 0.5f}, {0.5f, 1}}},     {1, 2, 2, {{0.5f, 0.5f}, {1, 1}}},
        {3, 2, 2, {{0.5f, 0}, {1, 0.5f}}}, {5, 4, 2, {{0.25f, 0}, {0.5f, 0.5f}}}, {8, 4, 2, {{0, 0.5f}, {0.25f, 1}}},
        {2, 0, 0, {{0, 0}, {1, 1}}},
    };
    for (const auto& [frame, columns, rows, uv] : cases)
        EXPECT_EQ(Billboards::FrameOf(frame, columns, rows), uv) << frame << " of " << columns << " x " << rows;
}

} // namespace
} // namespace velmora
