/*
 * Checks how a cake's surface is laid out in the unit square, with the side unrolled as a band on
 * the left and the top as a disc in the upper right. GetPointUV maps a single point by its
 * position, while MeshUVs maps a whole mesh by vertex order, and the two may differ near the top
 * edge.
 */
#include "cake/paint/CakeUVLayout.h"
#include "cake/body/CakeMeshGenerator.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr float near = 1e-4f;

CakeBodyMesh Drum(float radius, float height) {
    const std::vector<Vec2> outline{{radius, height}, {radius, 0.f}};
    return CakeMeshGenerator::Build(outline, {}, outline);
}

void ExpectUV(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.f, near) << actual.x << ", " << actual.y;
}

TEST(CakeUVLayoutTest, ADrumSplitsTheSquareIntoBandAndDisc) {
    const CakeBodyMesh mesh = Drum(1.f, 1.f);
    const CakeUVLayout layout(mesh.controlPositions);
    // The band takes the circumference, 2π, and the disc its diameter, 2, so the band's share is
    // 6.283 / 8.283.
    const float width = 2.f * pi + 2.f;
    EXPECT_NEAR(layout.Width(), width, near);
    EXPECT_NEAR(layout.SideLength(), 1.f, near);
    EXPECT_NEAR(layout.BandShare(), 0.759f, 1e-3f);
    ExpectUV(layout.GetPointUV({0.f, 0.5f, -1.f}, false, false), {layout.BandShare() / 2.f, 0.5f});
    for (const bool seam : {false, true})
        ExpectUV(layout.GetPointUV({0.f, 1.f, 0.f}, true, seam), {1.f - 1.f / width, 1.f - 1.f / width});
    // Halfway up the top layer lies between rings: the disc takes it.
    const Vec2 between = layout.GetPointUV({0.f, 0.9875f, 1.f}, false, false);
    EXPECT_GT(between.x, layout.BandShare());

    const std::vector<Vec2> uvs = layout.MeshUVs(mesh.vertices, 18);
    // A side ring has 19 vertices for 18 segments. The first and last share a position but need
    // opposite edges of the band, or the closing face would stretch back across it.
    ExpectUV(uvs[0], {layout.BandShare() / 2.f - pi / width, 0.f});
    ExpectUV(uvs[18], {layout.BandShare() / 2.f + pi / width, 0.f});
    ExpectUV(uvs.back(), {1.f - 1.f / width, 1.f - 1.f / width});
    // The 18 rim vertices come just before the centre, which is last.
    for (size_t i = uvs.size() - 19; i + 1 < uvs.size(); ++i)
        EXPECT_NEAR(glm::distance(uvs[i], uvs.back()), 1.f / width, near) << "the rim of the disc";
}

TEST(CakeUVLayoutTest, SideVerticesStayInTheBandWhereRoundingCallsThemTop) {
    for (const float height : {0.55f, 0.8f, 1.2f, 1.45f}) {
        const CakeBodyMesh mesh = Drum(0.8f, height);
        const CakeUVLayout layout(mesh.controlPositions);
        const std::vector<Vec2> uvs = layout.MeshUVs(mesh.vertices, 18);
        const size_t side = mesh.vertices.size() - 19;
        // Confirms that each height really contains a vertex where the two mappings disagree;
        // otherwise the band check would prove little.
        bool roundingSendsOneToTheDisc = false;
        for (size_t i = 0; i < side; ++i) {
            EXPECT_LE(uvs[i].x, layout.BandShare() + near) << height << " vertex " << i;
            EXPECT_LE(uvs[i].y, 1.f + near);
            roundingSendsOneToTheDisc |= layout.GetPointUV(mesh.vertices[i], false, false).x > layout.BandShare();
        }
        EXPECT_TRUE(roundingSendsOneToTheDisc) << height << ": a hit point there still maps as it always has";
    }
}

} // namespace
} // namespace velmora
