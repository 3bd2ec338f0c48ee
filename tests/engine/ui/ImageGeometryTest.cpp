/*
 * Checks the vertex and index lists built for interface pictures: sliced borders, partial fills,
 * clipping and fitting to an aspect ratio. Nothing is drawn. The tests sum the mesh's area, probe
 * points against its triangles and compare texture coordinates with positions. An area that
 * matches the expected shape also rules out overlapping pieces, which would count twice.
 */
#include "engine/ui/graphics/ImageGeometry.h"

#include <gtest/gtest.h>

namespace velmora::ImageGeometry {
namespace {

constexpr Box2 square{{0, 0}, {100, 100}};

// Tests the point against each triangle by the sign of three cross products. Either winding is
// accepted, and a point on an edge counts as covered, so points expected outside must keep clear
// of the shape's border.
bool Covers(const UiMesh& mesh, Vec2 point) {
    // Adding 2 to the index instead of subtracting it from the unsigned size keeps an empty mesh
    // from wrapping around to a huge bound.
    for (size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[corner]].position;
        const Vec2 b = mesh.vertices[mesh.indices[corner + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[corner + 2]].position;
        const auto side = [point](Vec2 from, Vec2 to) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0))
            return true;
    }
    return false;
}

TEST(ImageGeometryTest, SlicedKeepsCornersAndShrinksBordersThatDoNotFit) {
    // The borders run left, bottom, right, top, as the corner at (62, 68) below shows. Together
    // they take 124 in width and 120 in height.
    const Frame frame{.size = {176, 160}, .border = {62, 68, 62, 52}};
    UiMesh mesh;
    AddSliced(mesh, {{0, 0}, {400, 300}}, frame, Color::white);
    ASSERT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_FLOAT_EQ(mesh.Area(), 400.f * 300.f);
    // The lower left corner piece is the picture's corner at its own size.
    EXPECT_EQ(mesh.vertices[2].position, Vec3(62, 68, 0));
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 62.f / 176.f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, 68.f / 160.f);

    mesh.Clear();
    // The borders want 124 by 120 units, twice what this rectangle offers in both directions.
    AddSliced(mesh, {{0, 0}, {62, 60}}, frame, Color::white);
    EXPECT_FLOAT_EQ(mesh.Area(), 62.f * 60.f) << "shrunk borders still cover the rectangle without overlap";
    for (const UiVertex& vertex : mesh.vertices)
        EXPECT_TRUE(square.Contains(vertex.position));

    mesh.Clear();
    // The 2 halves the borders to 62 in width and 60 in height altogether, and the false leaves
    // the middle out. Eight pieces remain, covering 120000 - 338 × 240 = 38880.
    AddSliced(mesh, {{0, 0}, {400, 300}}, frame, Color::white, 2.f, false);
    EXPECT_EQ(mesh.indices.size(), 8u * 6u);
    EXPECT_FLOAT_EQ(mesh.Area(), 400.f * 300.f - (400.f - 62.f) * (300.f - 60.f));
}

struct FillCase {
    Fill fill;
    float area;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
};

TEST(ImageGeometryTest, FillsUncoverTheirShareFromTheirOrigin) {
    // With y pointing up, a clockwise fill from the top starts in the upper right quarter. The one
    // from the bottom with 0.625 covers 225 degrees: both left quarters and half of the upper
    // right one. Its edge runs along that quarter's diagonal, so (80, 95) is covered and (95, 80)
    // is not.
    const FillCase cases[] = {
        {{FillMethod::Horizontal, FillOrigin::Left, 0.25f}, 2500.f, {{10, 50}}, {{40, 50}}},
        {{FillMethod::Horizontal, FillOrigin::Right, 0.25f}, 2500.f, {{90, 50}}, {{60, 50}}},
        {{FillMethod::Vertical, FillOrigin::Bottom, 0.6f}, 6000.f, {{50, 55}}, {{50, 65}}},
        {{FillMethod::Vertical, FillOrigin::Top, 0.1f}, 1000.f, {{50, 95}}, {{50, 85}}},
        {{FillMethod::Radial, FillOrigin::Top, 0.25f, true}, 2500.f, {{75, 75}}, {{25, 75}, {75, 25}}},
        {{FillMethod::Radial, FillOrigin::Top, 0.25f, false}, 2500.f, {{25, 75}}, {{75, 75}}},
        {{FillMethod::Radial, FillOrigin::Bottom, 0.625f, true}, 6250.f, {{25, 25}, {25, 75}, {80, 95}}, {{95, 80}}},
        {{FillMethod::Radial, FillOrigin::Left, 1.f, true}, 10000.f, {{5, 5}, {95, 95}}, {}},
        {{FillMethod::Radial, FillOrigin::Left, 0.f, true}, 0.f, {}, {{50, 50}}},
    };
    for (const FillCase& test : cases) {
        UiMesh mesh;
        AddFilled(mesh, square, {}, Color::white, test.fill);
        const auto label = testing::Message() << "method " << static_cast<int>(test.fill.method) << " origin "
                                              << static_cast<int>(test.fill.origin) << " amount " << test.fill.amount;
        EXPECT_NEAR(mesh.Area(), test.area, 0.5f) << label;
        for (const Vec2& point : test.inside)
            EXPECT_TRUE(Covers(mesh, point)) << label << " at " << point.x << ", " << point.y;
        for (const Vec2& point : test.outside)
            EXPECT_FALSE(Covers(mesh, point)) << label << " at " << point.x << ", " << point.y;
        for (const UiVertex& vertex : mesh.vertices)
            EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100.f, 1e-5f) << label << ": the picture does not stretch";
    }
}

TEST(ImageGeometryTest, ClippingKeepsTheInsideAndBlendsTheAttributes) {
    UiMesh source;
    source.AddQuad(square, {{0, 0}, {1, 1}}, Color::white);
    UiMesh clipped;
    // Reaches beyond the square on the right and below, so the part in common is 50 to 100 by 0 to
    // 30.
    const Box2 clip{{50, -20}, {200, 30}};
    clipped.Append(source, &clip);
    EXPECT_FLOAT_EQ(clipped.Area(), 50.f * 30.f);
    // Widened by a thousandth on each side, as cut vertices are computed and may be off by
    // rounding.
    const Box2 inside{{50 - 1e-3f, -1e-3f}, {100 + 1e-3f, 30 + 1e-3f}};
    for (const UiVertex& vertex : clipped.vertices) {
        EXPECT_TRUE(inside.Contains(vertex.position)) << vertex.position.x << ", " << vertex.position.y;
        // Vertices made by the cut must get interpolated coordinates: at x = 50 the picture is at
        // 0.5, not back at 0.
        EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 100.f);
    }
    UiMesh nothing;
    const Box2 away{{300, 300}, {400, 400}};
    nothing.Append(source, &away);
    EXPECT_TRUE(nothing.Empty());
}

TEST(ImageGeometryTest, PreserveAspectCentresThePicture) {
    // The square picture grows to 100 by 100 and leaves 100 units of width, 50 on each side. The
    // second becomes 100 by 50 and leaves 250 of height, so it starts at 125.
    EXPECT_EQ(PreserveAspect({{0, 0}, {200, 100}}, {50, 50}), (Box2{{50, 0}, {150, 100}}));
    EXPECT_EQ(PreserveAspect({{0, 0}, {100, 300}}, {20, 10}), (Box2{{0, 125}, {100, 175}}));
}

} // namespace
} // namespace velmora::ImageGeometry
