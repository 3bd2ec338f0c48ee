/*
 * Checks the mesh built from a cake's outline, from its counts and normals to its tiers and the
 * samplers that read a profile. Build stacks layers of 0.025 into control positions, one per ring
 * plus a centre point for the top, and sweeps them round the axis in 18 segments. Control normals
 * come in pairs, so a ring can be smooth or have a hard edge. The expected numbers below follow
 * from that layout and change with it.
 */
#include "cake/body/CakeMeshGenerator.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr float near = 1e-5f;

std::vector<Vec2> Cylinder(float radius, float height) {
    return {{radius, height}, {radius, 0.f}};
}

size_t IndexCount(const CakeBodyMesh& mesh) {
    size_t count = 0;
    for (const auto& part : mesh.parts)
        count += part.size();
    return count;
}

// The tolerance applies to the distance between the two points, not to each coordinate alone.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.f, near) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(CakeMeshGeneratorTest, LayerCountsFollowSinglePrecision) {
    struct Case {
        float top;
        int layers;
        size_t vertices;
        size_t indices;
        float highestRing;
    };
    // A height of 0.51 is 20.4 layers, rounded up to 21, so the last ring stands at 0.525 while
    // the centre point stays at 0.51. With 20 layers there are 40 side rings of 19 vertices plus
    // 19 for the top, 779 in all, and 20 * 18 * 6 + 18 * 3 = 2214 indices.
    for (const Case& c : {Case{0.5f, 20, 779, 2214, 0.5f}, Case{0.51f, 21, 817, 2322, 0.525f}}) {
        const auto shape = Cylinder(0.8f, c.top);
        const CakeBodyMesh mesh = CakeMeshGenerator::Build(shape, {}, shape);
        EXPECT_EQ(mesh.controlPositions.size(), static_cast<size_t>(c.layers + 2)) << c.top;
        EXPECT_EQ(mesh.controlNormals.size(), static_cast<size_t>(2 * c.layers + 2));
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        EXPECT_EQ(mesh.normals.size(), c.vertices);
        EXPECT_EQ(mesh.heightUV.size(), c.vertices);
        EXPECT_EQ(IndexCount(mesh), c.indices);
        EXPECT_NEAR(mesh.controlPositions[static_cast<size_t>(c.layers)].y, c.highestRing, near);
        ExpectNear(mesh.controlPositions.back(), {0.f, c.top, 0.f});
        ExpectNear(mesh.vertices.back(), {0.f, c.top, 0.f});
        for (const auto& part : mesh.parts)
            for (const uint32_t index : part)
                ASSERT_LT(index, mesh.vertices.size());
    }
}

TEST(CakeMeshGeneratorTest, AStraightSideIsSmoothAndItsRimIsHard) {
    const auto shape = Cylinder(0.8f, 0.5f);
    const CakeBodyMesh mesh = CakeMeshGenerator::Build(shape, {}, shape);
    // Control positions number two more than the layers: the extra ring and the centre point.
    const size_t n = mesh.controlPositions.size() - 2;
    for (size_t k = 0; k < 2 * n; ++k)
        ExpectNear(mesh.controlNormals[k], axisZ);
    // The rim ring owns normals 2n - 1 and 2n. The first faces outward and the second up, which
    // makes the edge hard.
    ExpectNear(mesh.controlNormals[2 * n], axisY);
    ExpectNear(mesh.controlNormals[2 * n + 1], axisY);
    // Ring vertex k turns +Z toward +X by k·20°; the seam copy repeats vertex 0.
    ExpectNear(mesh.vertices[0], {0.f, 0.f, 0.8f});
    // The integer division gives vertex 4, which stands at 4 * 20 = 80 degrees.
    ExpectNear(mesh.vertices[18 / 4 + 0], {0.8f * std::sin(Radians(80.f)), 0.f, 0.8f * std::cos(Radians(80.f))});
    ExpectNear(mesh.vertices[18], mesh.vertices[0]);
    // A ring has 19 vertices with its seam copy, so this is vertex 9 of the second ring, half way
    // round.
    ExpectNear(mesh.normals[19 + 9], -axisZ);
}

TEST(CakeMeshGeneratorTest, BendsAreStraightGentleOrSharp) {
    struct Case {
        float bendDegrees;
        bool shared;
    };
    for (const Case& c : {Case{0.1f, true}, Case{45.f, true}, Case{90.f, false}}) {
        // Up the side to ring 1, then leaning in by the bend.
        const Vec3 turned = Vec3(0.f, std::cos(Radians(c.bendDegrees)), -std::sin(Radians(c.bendDegrees)));
        std::vector<Vec3> positions{{0.f, 0.f, 1.f}, {0.f, 1.f, 1.f}, Vec3(0.f, 1.f, 1.f) + turned, {0.f, 3.f, 0.f}};
        // Four control positions need six normals: one for the first, one for the last and two for
        // each ring between. Ring 1 writes normals 1 and 2.
        std::vector<Vec3> normals(6);
        for (int k = 0; k < 4; ++k)
            CakeMeshGenerator::CalculateControlNormal(positions, normals, k);
        EXPECT_NEAR(glm::length(normals[1]), 1.f, near);
        if (c.shared) {
            ExpectNear(normals[1], normals[2]);
            // At 45 degrees an even blend of both faces leans by 22.5, so y is about 0.38 and
            // clears the limit of 0.3.
            EXPECT_GT(normals[1].y, c.bendDegrees > 1.f ? 0.3f : -near) << c.bendDegrees;
        } else {
            ExpectNear(normals[1], axisZ);
            ExpectNear(normals[2], axisY);
        }
    }
    // Under the straight limit a ring takes the face above it, not the bisector, which would lean half as far.
    std::vector<Vec3> slight{
        {0.f, 0.f, 1.f}, {0.f, 1.f, 1.f}, {0.f, 2.f, 1.f - std::sin(Radians(0.1f))}, {0.f, 3.f, 0.f}};
    std::vector<Vec3> normals(6);
    CakeMeshGenerator::CalculateControlNormal(slight, normals, 1);
    // The face above gives y of about 0.0017 and the bisector half that, a gap far wider than the
    // tolerance of 0.00001.
    ExpectNear(normals[1], Normalized(Vec3(0.f, std::sin(Radians(0.1f)), 1.f)));
}

TEST(CakeMeshGeneratorTest, TiersSplitThePartsAndTheSecondUVSet) {
    const auto shape = Cylinder(0.8f, 1.f);
    const std::vector<float> twoTiers{0.4f};
    const CakeBodyMesh two = CakeMeshGenerator::Build(shape, twoTiers, shape);
    ASSERT_EQ(two.parts.size(), 2u);
    // The split at 0.4 falls on the lower edge of layer 16, and that layer still belongs to the
    // lower part. The upper part gets the other 23 of the 40 layers and the 18 triangles of the
    // top.
    EXPECT_EQ(two.parts[0].size(), 17u * 6u * 18u) << "layers 0 to 16, up to height 0.425";
    EXPECT_EQ(two.parts[1].size(), 23u * 6u * 18u + 3u * 18u);

    // Returns the UV of the first vertex at that height. ADD_FAILURE is used because a fatal
    // ASSERT cannot stand in a function that returns a value.
    const auto uvAt = [](const CakeBodyMesh& mesh, float height) {
        for (size_t i = 0; i < mesh.vertices.size(); ++i)
            if (std::abs(mesh.vertices[i].y - height) < 1e-4f)
                return mesh.heightUV[i];
        ADD_FAILURE() << "no vertex at " << height;
        return Vec2();
    };
    // The tier runs from 0.4 to 1, so height 0.7 lies 0.3 below its top and half way up it.
    EXPECT_NEAR(glm::distance(uvAt(two, 0.7f), Vec2(0.3f, 0.5f)), 0.f, 1e-4f);

    // Splits are listed from the top down, while the parts are numbered from the bottom up.
    const std::vector<float> threeTiers{0.6f, 0.3f};
    const CakeBodyMesh three = CakeMeshGenerator::Build(shape, threeTiers, shape);
    EXPECT_EQ(three.parts.size(), 3u);
    EXPECT_NEAR(glm::distance(uvAt(three, 0.8f), Vec2(0.2f, 0.5f)), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(uvAt(three, 0.45f), Vec2(0.15f, 0.5f)), 0.f, 1e-4f);
    // On the split itself the second value is 1, the full height of the lowest tier, and not 0 as
    // the start of the tier above.
    EXPECT_NEAR(glm::distance(uvAt(three, 0.3f), Vec2(0.3f, 1.f)), 0.f, 1e-4f);
}

TEST(CakeMeshGeneratorTest, ProfileSamplersHoldTheirEnds) {
    // Two points share height 0.6, a flat step from 0.5 out to 0.9. A sample exactly there must
    // give the upper radius, without dividing by the step's zero height.
    const std::vector<Vec2> outline{{0.5f, 1.f}, {0.5f, 0.6f}, {0.9f, 0.6f}, {1.f, 0.f}};
    struct Case {
        float height;
        float radius;
    };
    for (const Case& c : {Case{2.f, 0.5f}, Case{0.8f, 0.5f}, Case{0.6f, 0.5f}, Case{0.3f, 0.95f}, Case{-1.f, 1.f}})
        EXPECT_NEAR(CakeMeshGenerator::GetLerpRadius(c.height, std::span<const Vec2>(outline)), c.radius, near)
            << c.height;
    EXPECT_EQ(CakeMeshGenerator::GetLerpRadius(0.3f, std::span<const Vec2>(outline.data(), 1)), 0.5f);

    const CakeBodyMesh mesh = CakeMeshGenerator::Build(outline, {}, outline);
    const std::span<const Vec3> profile = mesh.controlPositions;
    EXPECT_NEAR(CakeMeshGenerator::GetLerpRadius(0.3f, profile), 0.95f, 1e-4f);
    EXPECT_NEAR(CakeMeshGenerator::GetLerpRadius(-0.5f, profile), 1.f, near);
    // Above the profile the sampler holds the centre point, whose radius is 0, where the outline
    // above holds 0.5.
    EXPECT_EQ(CakeMeshGenerator::GetLerpRadius(1.5f, profile), 0.f);
    ExpectNear(CakeMeshGenerator::GetLerpNormal(1.5f, mesh.controlNormals), axisZ);
    // Normals do not hold their ends as radii do: the lowest side leans in by 0.1 over 0.6, so its
    // own normal would tilt up, yet plain +Z is expected.
    ExpectNear(CakeMeshGenerator::GetLerpNormal(-0.5f, mesh.controlNormals), axisZ);
    // Height 0.31 falls between the rings at 0.3 and 0.325, and the result must still have unit
    // length.
    EXPECT_NEAR(glm::length(CakeMeshGenerator::GetLerpNormal(0.31f, mesh.controlNormals)), 1.f, near);
}

} // namespace
} // namespace velmora
