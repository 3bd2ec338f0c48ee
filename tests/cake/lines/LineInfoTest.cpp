/*
 * Checks how a length along a line becomes a frame, a width or a snapped point, using hand-made
 * lines from Polyline in place of generated ones. A frame is a matrix whose columns are side, up,
 * tangent and position, in that order. Rings and open lines go through the same calls and differ
 * in what happens to lengths outside them. The last two tests add a pattern, whose offsets and
 * scales are laid over the plain frame.
 */
#include "cake/lines/LineInfo.h"
#include "TestLines.h"

#include "engine/scene/Asset.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr float near = 1e-4f;

/// A square ring of side 0.75 round the origin, 3 long.
LineInfo Square(bool spline) {
    // The first corner is the origin and is repeated at the end, which gives the fourth side its
    // length and brings the total to 3.
    return Polyline({{0.f, 0.f, 0.f}, {0.75f, 0.f, 0.f}, {0.75f, 0.f, 0.75f}, {0.f, 0.f, 0.75f}, {0.f, 0.f, 0.f}}, true,
                    spline);
}

Vec3 PositionOf(const Mat4& frame) {
    return Vec3(frame[3]);
}

// Whole columns are compared, w included, and the failing column is named.
void ExpectSameFrame(const Mat4& actual, const Mat4& expected) {
    for (int column = 0; column < 4; ++column)
        EXPECT_NEAR(glm::distance(actual[column], expected[column]), 0.f, near) << "column " << column;
}

TEST(LineInfoTest, LengthsWrapRoundARingAndStopAtTheEndsOfAnOpenLine) {
    for (const bool spline : {true, false}) {
        const LineInfo ring = Square(spline);
        EXPECT_NEAR(glm::distance(PositionOf(ring.GetLerpTransform(3.f)), Vec3(0.f)), 0.f, near);
        ExpectSameFrame(ring.GetLerpTransform(3.5f), ring.GetLerpTransform(0.5f));
        // 7.5 is two full rounds and 1.5 more, so wrapping must take off more than one round.
        ExpectSameFrame(ring.GetLerpTransform(7.5f), ring.GetLerpTransform(1.5f));
    }
    const LineInfo open = Polyline({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 0.f, 1.f}}, false, true);
    // The line is 2 long, and a length past its end gives the frame at the end.
    ExpectSameFrame(open.GetLerpTransform(5.f), open.GetLerpTransform(2.f));
    // The two ends differ for a spline: a length before the start is not held at 0 but continues
    // the curve backward. The straight line below stays at its first point.
    EXPECT_LT(PositionOf(open.GetLerpTransform(-0.5f)).z, -0.1f) << "a spline runs on before its start";
    LineInfo straight = Polyline({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 0.f, 1.f}}, false, false);
    straight.lineWidthList = {0.f, 0.1f, 0.2f};
    EXPECT_EQ(PositionOf(straight.GetLerpTransform(-0.5f)), Vec3(0.f));
    // 1.5 is halfway along the second segment, between the widths 0.1 and 0.2.
    EXPECT_NEAR(straight.GetLerpWidth(1.5f), 0.15f, near);
}

TEST(LineInfoTest, FramesAreUprightAcrossTheLineWithAUnitTangent) {
    for (const bool spline : {true, false})
        for (const float length : {0.f, 0.3f, 1.1f, 2.9f}) {
            const Mat4 frame = Square(spline).GetLerpTransform(length);
            const Vec3 side(frame[0]);
            const Vec3 up(frame[1]);
            const Vec3 tangent(frame[2]);
            EXPECT_NEAR(glm::length(tangent), 1.f, near);
            EXPECT_NEAR(glm::dot(up, axisY), 1.f, near) << "the surface normal is up";
            EXPECT_NEAR(glm::dot(side, tangent), 0.f, near);
            EXPECT_EQ(frame[3].w, 1.f);
        }
    // Smooth across the seam: the tangent at length 0 is halfway between the closing and the first side.
    const Vec3 tangent(Square(true).GetLerpTransform(0.f)[2]);
    // The closing side runs toward -Z and the first toward +X, hence the diagonal between them.
    EXPECT_NEAR(glm::distance(tangent, Normalized(Vec3(1.f, 0.f, -1.f))), 0.f, near);
}

TEST(LineInfoTest, ATwoPointOpenLineIsStraight) {
    // The spline flag is set, yet two points leave no neighbours to bend toward. Lengths must also
    // map evenly: 0.5 lies at z = 0.5.
    const LineInfo line = Polyline({{0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}}, false, true);
    for (const float length : {0.f, 0.5f, 1.7f, 2.f}) {
        const Mat4 frame = line.GetLerpTransform(length);
        EXPECT_NEAR(glm::distance(PositionOf(frame), Vec3(0.f, 0.f, length)), 0.f, near);
        EXPECT_NEAR(glm::distance(Vec3(frame[2]), axisZ), 0.f, near);
    }
}

TEST(LineInfoTest, SnappingFindsTheNearestSegmentAndKeepsTheEarlierOnATie) {
    const LineInfo ring = Square(true);
    // This point lies diagonally outside the corner at length 0.75. SnapToLine returns the length
    // and also moves the point it was given onto the line.
    Vec3 corner(0.9f, 0.f, -0.15f);
    EXPECT_NEAR(ring.SnapToLine(corner), 0.75f, near);
    EXPECT_EQ(corner, Vec3(0.75f, 0.f, 0.f));
    Vec3 inside(0.375f, 0.f, 0.2f);
    EXPECT_NEAR(ring.SnapToLine(inside), 0.375f, near);
    // Equally far from the first and the last side.
    Vec3 tie(0.2f, 0.f, 0.2f);
    // The first side gives length 0.2 and the last would give 2.8, both 0.2 away.
    EXPECT_NEAR(ring.SnapToLine(tie), 0.2f, near);
}

TEST(LineInfoTest, AStraightPatternOnlyScalesThePlainFrame) {
    LineInfo line = Polyline({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 0.f, 1.f}}, false, true);
    line.scaleList = {1.f, 2.f, 3.f};
    auto pattern = MakeAsset<SegmentDefineAsset>();
    for (const float z : {0.f, 0.05f, 0.1f})
        pattern->pointInfos.push_back({{0.f, 0.f, z}, Quat(), 0.f});
    line.segmentDefineAsset = pattern;
    // The pattern is stretched to 0.2, so length 0.25 lies in its second repeat. As its points are
    // evenly spaced on a straight path, it must not shift the position.
    line.segmentScale = 2.f;
    const Mat4 plain = line.GetLerpTransform(0.25f);
    const Mat4 patterned = line.GetLerpTransformIncludeSegment(0.25f);
    const float scale = 1.25f; // a quarter of the way from point scale 1 to 2
    for (int column = 0; column < 3; ++column)
        EXPECT_NEAR(glm::distance(patterned[column], plain[column] * scale), 0.f, near);
    EXPECT_NEAR(glm::distance(patterned[3], plain[3]), 0.f, near);
}

TEST(SegmentDefineAssetTest, ProgressFollowsThePathAndLoopsGiveNegativeOffsets) {
    SegmentDefineAsset even;
    for (const float z : {0.f, 0.05f, 0.1f})
        even.pointInfos.push_back({{0.f, 0.f, z}, Quat(), 0.f});
    EXPECT_FLOAT_EQ(even.totalLength(), 0.1f);
    const Mat4 frame = even.GetLerpTransform(0.125f, 2.f);
    // The points were entered with progress 0. It is filled in on demand, so these checks come
    // after a frame has been asked for.
    EXPECT_TRUE(even.mapped);
    EXPECT_FLOAT_EQ(even.pointInfos[1].progress, 0.5f);
    EXPECT_FLOAT_EQ(even.pointInfos[2].progress, 1.f);
    EXPECT_NEAR(glm::distance(Vec3(frame[3]), Vec3(0.f)), 0.f, near);
    EXPECT_NEAR(frame[0].x, 2.f, near);
    // 0.125 and 0.37 lie beyond the pattern's 0.1 and fall into later repeats.
    for (const float u : {0.f, 0.03f, 0.125f, 0.37f})
        EXPECT_NEAR(even.GetLengthOffest(u), 0.f, near) << u;

    SegmentDefineAsset loop;
    for (const Vec3& point : {Vec3(0.f, 0.f, 0.f), Vec3(0.f, 0.05f, 0.08f), Vec3(0.f, 0.1f, 0.04f),
                              Vec3(0.f, 0.05f, 0.f), Vec3(0.f, 0.f, 0.1f)})
        loop.pointInfos.push_back({point, Quat(), 0.f});
    // The path is about 0.334 long. Halfway along it z is near 0.035, about 0.015 behind the even
    // advance of 0.05.
    EXPECT_LT(loop.GetLengthOffest(0.05f), -0.01f) << "the pattern runs back along the line there";
}

} // namespace
} // namespace velmora
