/*
 * Cuts a small cake body and checks its rings, vertices, normals and the share of work left.
 * CutCake takes a point: its height picks the rings and its distance from the axis gives the new
 * radius. The control positions hold the profile, and the vertices and normals must follow it
 * after a cut. The returned share compares the rings with the target outline, so the tests can
 * follow progress without a renderer.
 */
#include "cake/body/CakeBody.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr float h = 0.025f;
constexpr int s = 18;

/// A drum of radius 1 and height 0.5 (20 layers), to be cut down to radius 0.6.
class CakeBodyTest : public testing::Test {
protected:
    CakeBodyTest() : body(Make({{1.f, 0.5f}, {1.f, 0.f}}, {{0.6f, 0.5f}, {0.6f, 0.f}})) {}

    static CakeBody Make(std::vector<Vec2> origin, std::vector<Vec2> target) {
        return CakeBody(CakeMeshGenerator::Build(origin, {}, origin), origin, target);
    }
    // Control positions lie in the plane x = 0, so z is the ring's radius.
    float Ring(int layer) const { return body.controlPositions[static_cast<size_t>(layer)].z; }
    float VertexRadius(int index) const {
        const Vec3 v = body.cakeVertices[static_cast<size_t>(index)];
        return glm::length(Vec2(v.x, v.z));
    }

    CakeBody body;
};

TEST_F(CakeBodyTest, ACutMovesTheTwoRingsAroundItsHeightAndEveryVertexOnThem) {
    const float share = body.CutCake({0.8f, 5.5f * h, 0.f}, true);
    for (int layer = 0; layer <= 20; ++layer)
        EXPECT_FLOAT_EQ(Ring(layer), layer == 5 || layer == 6 ? 0.8f : 1.f) << layer;
    // The 21 rings start 0.4 from the target, 8.4 together. Two of them lose 0.2, which leaves 8.0
    // of 8.4, or about 0.952.
    EXPECT_NEAR(share, (21.f * 0.4f - 2.f * 0.2f) / (21.f * 0.4f), 1e-5f);
    // Runs to s inclusive, because the seam copy must move with vertex 0 or the side would split
    // open.
    for (int k = 0; k <= s; ++k) {
        // Side ring r stands on control position (r + 1) / 2.
        for (const int ring : {9, 10, 11, 12})
            EXPECT_NEAR(VertexRadius(ring * (s + 1) + k), 0.8f, 1e-5f) << ring;
        for (const int ring : {8, 13})
            EXPECT_NEAR(VertexRadius(ring * (s + 1) + k), 1.f, 1e-5f) << ring;
    }
    // The step in the side bends the normals near it, and only there.
    EXPECT_LT(body.cakeNormals[9 * (s + 1)].z, 0.99f);
    EXPECT_FLOAT_EQ(body.cakeNormals[30 * (s + 1)].z, 1.f);
}

TEST_F(CakeBodyTest, CutsNeverAddAndStayOnTheCake) {
    const float first = body.CutCake({0.f, 0.1f, 0.9f}, true);
    EXPECT_EQ(body.CutCake({0.f, 0.1f, 0.95f}, true), first) << "outside the current radius";
    EXPECT_EQ(body.CutCake({0.f, 0.1f, 1.5f}, true), first);
    // Height 20.5 layers picks rings 20 and 21, but 21 is the centre point of the top and has no
    // radius to cut.
    body.CutCake({0.f, 20.5f * h, 0.7f}, true);
    EXPECT_FLOAT_EQ(Ring(20), 0.7f) << "the top layer cuts only the top ring";
    EXPECT_FLOAT_EQ(Ring(19), 1.f);
    const CakeBody before = body;
    // Heights past the last ring or below the base must change nothing, so the comparison with the
    // copy is exact.
    for (const float height : {21.5f * h, 40.f * h, -3.f * h})
        body.CutCake({0.f, height, 0.f}, true);
    EXPECT_EQ(body.controlPositions, before.controlPositions);
    EXPECT_EQ(body.cakeVertices, before.cakeVertices);
}

TEST_F(CakeBodyTest, AutoShapeStopsAtTheTargetAndOtherwiseTheShareGrowsAgain) {
    body.CutCake({0.f, 3.5f * h, 0.f}, true);
    EXPECT_FLOAT_EQ(Ring(3), 0.6f);
    EXPECT_FLOAT_EQ(Ring(4), 0.6f);
    body.CutCakeAll(true);
    EXPECT_EQ(body.CutCake({0.f, 0.2f, 0.f}, true), 0.f);
    for (size_t ring = 0; ring < 40; ++ring)
        EXPECT_NEAR(body.controlNormals[ring].z, 1.f, 1e-5f) << ring;

    // With auto shape off the target no longer stops the cut. Rings 10 and 11 end 0.3 inside it,
    // and that counts as distance too: 0.6 of 8.4, about 0.071.
    const float under = body.CutCake({0.3f, 10.5f * h, 0.f}, false);
    EXPECT_FLOAT_EQ(Ring(10), 0.3f);
    EXPECT_NEAR(under, 2.f * 0.3f / (21.f * 0.4f), 1e-5f);
}

TEST_F(CakeBodyTest, OutlinesThatAgreeLeaveNothingToCut) {
    // The starting distance is zero here, so a plain division would give NaN, which does not equal
    // 0.
    CakeBody same = Make({{1.f, 0.5f}, {1.f, 0.f}}, {{1.f, 0.5f}, {1.f, 0.f}});
    EXPECT_EQ(same.CutCake({0.5f, 0.2f, 0.f}, true), 0.f);
}

TEST_F(CakeBodyTest, SurfaceAndTargetPointsKeepHeightAndDirection) {
    // The point is 0.5 from the axis and the surface 1, so x and z double while the height stays.
    const Vec3 inside = body.GetSurfacePos({0.3f, 0.2f, 0.4f});
    EXPECT_NEAR(glm::distance(inside, Vec3(0.6f, 0.2f, 0.8f)), 0.f, 1e-5f);
    EXPECT_EQ(body.GetSurfacePos({1.2f, 0.2f, 0.f}), Vec3(1.2f, 0.2f, 0.f));
    EXPECT_EQ(body.GetSurfacePos({0.1f, 0.7f, 0.f}), Vec3(0.1f, 0.7f, 0.f)) << "above the cake";
    EXPECT_NEAR(glm::distance(body.GetMaxCutPos({0.f, 0.3f, -2.f}), Vec3(0.f, 0.3f, -0.6f)), 0.f, 1e-5f);
}

} // namespace
} // namespace velmora
