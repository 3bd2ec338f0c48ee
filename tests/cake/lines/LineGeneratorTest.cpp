/*
 * Builds plain drum bodies and runs the line generator over their control profile for rings,
 * stripes and custom paths, without a scene or a device. A test fills a LineDefine, by itself or
 * through Rings, and passes it to Drum::Lines, which hands the generator the drum's control
 * positions and normals. The expected values follow from circumference, height and spacing, so a
 * change to a drum's size changes the counts too.
 */
#include "cake/lines/LineGenerator.h"
#include "cake/body/CakeMeshGenerator.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr float near = 1e-4f;
constexpr float fullTurn = 6.2831855f;

/// The control profile of a drum cake.
struct Drum {
    Drum(float radius, float height) : mesh(Build(radius, height)) {}
    static CakeBodyMesh Build(float radius, float height) {
        // The outline lists radius and height from the top rim down to the floor, and the same
        // list serves as first and third argument.
        const std::vector<Vec2> outline{{radius, height}, {radius, 0.f}};
        return CakeMeshGenerator::Build(outline, {}, outline);
    }
    std::vector<LineInfo> Lines(const LineDefine& define) const {
        return LineGenerator::Generate(mesh.controlPositions, mesh.controlNormals, define);
    }
    CakeBodyMesh mesh;
};

// The line type stays at its default, which has to mean rings. The start's x and z do not set the
// ring's radius: a start at z = 1 still gives rings at the drum's own radius plus the offset.
LineDefine Rings(float start, float height, float layerHeight, float offset) {
    LineDefine define;
    define.startPos = {0.f, start, 1.f};
    define.height = height;
    define.layerHeight = layerHeight;
    define.surfaceOffset = offset;
    return define;
}

// Heights are dropped first, so points on different levels compare by their turn about the axis
// alone. Angle answers in degrees, hence the conversion before multiplying by the radius.
float ArcBetween(Vec3 a, Vec3 b, float radius) {
    return Radians(Angle(Vec3(a.x, 0.f, a.z), Vec3(b.x, 0.f, b.z))) * radius;
}

TEST(LineGeneratorTest, RingPointsLieASegmentApartWithTheRestAtTheSeam) {
    struct Case {
        float circumference;
        size_t points;
        float seamGap;
    };
    // At 1.1 round, points stand at 0, 0.2 and so on to 1.0, and the repeated start makes seven,
    // with 0.1 left at the seam. At 1.03 a point at 1.0 would be just 0.03 from the start; it is
    // left out, so the gap grows to 0.23.
    for (const Case& c : {Case{1.1f, 7, 0.1f}, Case{1.03f, 6, 0.23f}}) {
        const float radius = c.circumference / fullTurn;
        // A height of 0.1 is less than one layer of 0.25, which still yields one ring. With offset
        // 0 the ring has the drum's radius, so the arcs can be measured with it.
        const auto rings = Drum(radius, 1.f).Lines(Rings(0.5f, 0.1f, 0.25f, 0.f));
        ASSERT_EQ(rings.size(), 1u);
        const LineInfo& ring = rings[0];
        EXPECT_TRUE(ring.endEnd && ring.catmullRom);
        ASSERT_EQ(ring.pointList.size(), c.points) << c.circumference;
        EXPECT_EQ(ring.pointList.front(), ring.pointList.back());
        EXPECT_NEAR(ArcBetween(ring.pointList[0], ring.pointList[1], radius), 0.2f, near);
        // The last point repeats the first, so the last distinct one is at points - 2.
        EXPECT_NEAR(ArcBetween(ring.pointList[c.points - 2], ring.pointList[0], radius), c.seamGap, near);
        EXPECT_LT(ring.pointList[1].x, 0.f) << "rings run toward -X from their start";
        EXPECT_EQ(ring.passedLength.size(), c.points);
        EXPECT_NEAR(ring.passedLength.back(), ring.totalLength, near);
    }
}

TEST(LineGeneratorTest, RingsClimbTheSideARingWidthApart) {
    const auto rings = Drum(0.8f, 1.f).Lines(Rings(0.11f, 1.f, 0.25f, 0.1f));
    ASSERT_EQ(rings.size(), 4u) << "0.11 to 0.86; the next would need the side above the top";
    for (size_t i = 0; i < rings.size(); ++i) {
        EXPECT_NEAR(rings[i].pointList[0].y, 0.11f + 0.25f * static_cast<float>(i), near);
        // The drum's 0.8 plus the surface offset of 0.1.
        EXPECT_NEAR(glm::length(Vec2(rings[i].pointList[0].x, rings[i].pointList[0].z)), 0.9f, near);
        EXPECT_FLOAT_EQ(rings[i].lineWidthList.back(), 0.25f);
        EXPECT_NEAR(glm::distance(rings[i].normalList[3], Normalized(rings[i].pointList[3] * Vec3(1, 0, 1))), 0.f,
                    near);
    }
    // A height of zero gives no ring at all, and neither does the spiral type below.
    EXPECT_TRUE(Drum(0.8f, 1.f).Lines(Rings(0.11f, 0.f, 0.25f, 0.1f)).empty());
    LineDefine spiral = Rings(0.11f, 1.f, 0.25f, 0.1f);
    spiral.lineTpye = LineTpye::Spiral;
    EXPECT_TRUE(Drum(0.8f, 1.f).Lines(spiral).empty());
}

TEST(LineGeneratorTest, RingsHoldWholeRepeatsAndWholeSlotsAndAtLeastOneOfEach) {
    auto pattern = MakeAsset<SegmentDefineAsset>();
    pattern->pointInfos = {{{0.f, 0.f, 0.f}, Quat(), 0.f}, {{0.f, 0.f, 0.1f}, Quat(), 0.f}};
    struct Case {
        int fixedCount;
        float spacing;
        int repeats;
        int slots;
    };
    // With the offset the ring has radius 0.9 and is about 5.65 long. Spacing 0.2 fits 28 whole
    // times and 0.5 fits 11 times, while 9 does not fit and still gives one slot. The pattern is
    // 0.1 long: a fixed count of 8 gives 4 repeats, 1 still gives 1, and -1 lets the length
    // decide.
    for (const Case& c : {Case{8, 0.2f, 4, 28}, Case{-1, 0.5f, 57, 11}, Case{1, 9.f, 1, 1}}) {
        LineDefine define = Rings(0.5f, 0.1f, 0.25f, 0.1f);
        define.segmentDefineAsset = pattern;
        define.fixedLayeredCount = c.fixedCount;
        define.placementSpacing = c.spacing;
        const LineInfo ring = Drum(0.8f, 1.f).Lines(define).at(0);
        EXPECT_NEAR(ring.totalLength / (ring.segmentScale * 0.1f), static_cast<float>(c.repeats), 1e-3f)
            << c.fixedCount;
        // The ring carries an adjusted spacing, about 0.202 for the asked 0.2, so that no partial
        // slot is left at the seam.
        EXPECT_NEAR(ring.totalLength / ring.placementSpacing, static_cast<float>(c.slots), 1e-3f) << c.spacing;
    }
}

TEST(LineGeneratorTest, StripesRepeatRoundTheCakeUnlessTheyStartAtTheTop) {
    LineDefine define;
    define.lineTpye = LineTpye::Vertical;
    define.startPos = {1.f, 0.1f, 0.f};
    define.height = 0.3f;
    define.surfaceOffset = 0.f;
    define.placementSpacing = 1.f;
    const Drum drum(1.f, 0.5f);
    const auto stripes = drum.Lines(define);
    ASSERT_EQ(stripes.size(), 6u) << "floor(2π / 1)";
    for (const LineInfo& stripe : stripes) {
        EXPECT_FALSE(stripe.endEnd || stripe.catmullRom);
        EXPECT_EQ(stripe.pointList.size(), 13u) << "0.1 and the levels 0.125 to 0.4";
        // A stripe's width is its share of the circumference, about 1.047, and not the asked
        // spacing of 1.
        EXPECT_NEAR(stripe.lineWidthList[0], fullTurn / 6.f, near);
        EXPECT_NEAR(stripe.totalLength, 0.3f, near);
    }
    EXPECT_NEAR(glm::distance(stripes[0].pointList[0], Vec3(1.f, 0.1f, 0.f)), 0.f, near);
    EXPECT_NEAR(ArcBetween(stripes[0].pointList[0], stripes[1].pointList[0], 1.f), Radians(60.f), near);

    // A spacing wider than the whole circumference still leaves one stripe.
    define.placementSpacing = 7.f;
    EXPECT_EQ(drum.Lines(define).size(), 1u);
    // A start exactly at the top edge counts as outside the side, just like one above it.
    for (const float start : {0.5f, 0.7f}) {
        define.startPos.y = start;
        EXPECT_TRUE(drum.Lines(define).empty()) << start;
    }
}

TEST(LineGeneratorTest, CustomPathsLieOnTheSurfaceAndCloseWhenTheirEndsMeet) {
    auto closed = MakeAsset<CustomLineDefineAsset>();
    // The ends differ by about a millionth, so closing needs a tolerance and not equality. The
    // open path's ends are 0.1 apart, which is too far to close.
    closed->position = {{0.f, 0.2f, 3.f}, {3.f, 0.3f, 0.f}, {0.f, 0.4f, -3.f}, {0.f, 0.2f, 3.000001f}};
    auto open = MakeAsset<CustomLineDefineAsset>();
    open->position = {{0.f, 0.2f, 3.f}, {3.f, 0.3f, 0.f}, {0.f, 0.2f, 2.9f}};
    LineDefine define;
    define.lineTpye = LineTpye::Custom;
    define.surfaceOffset = 0.5f;
    define.customLines = {closed, open};
    const auto lines = Drum(0.8f, 0.5f).Lines(define);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].endEnd && lines[0].catmullRom);
    EXPECT_FALSE(lines[1].endEnd || lines[1].catmullRom);
    for (const LineInfo& line : lines)
        for (const Vec3& point : line.pointList)
            EXPECT_NEAR(glm::length(Vec2(point.x, point.z)), 0.8f, near);
    EXPECT_EQ(lines[1].lineWidthList, std::vector<float>(3, 0.f));
}

TEST(LineGeneratorTest, PointScalesFollowTheRadiusWithTheirOwnConstants) {
    LineDefine define = Rings(0.2f, 0.1f, 0.25f, 0.f);
    define.scaleByRadius = 1.f;
    const LineInfo ring = Drum(0.75f, 0.5f).Lines(define).at(0);
    EXPECT_NEAR(ring.scaleList[0], 1.f, near);
    // The radius of 0.75 is 0.05 over 0.7, which gives a scale of about 1.071. The first point
    // keeps 1, so the two coincident seam points carry different scales.
    EXPECT_NEAR(ring.scaleList[1], 0.05f / 0.7f + 1.f, near);
    EXPECT_NEAR(ring.scaleList.back(), ring.scaleList[1], near) << "the seam point is not the first";
}

} // namespace
} // namespace velmora
