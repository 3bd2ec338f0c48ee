/*
 * Checks the geometry of line strips without drawing: Build turns points into pairs of vertices,
 * and the tests measure those instead of comparing them with stored positions. Helpers judge a
 * strip by its width around each point and by the way its triangles face. The tests cover closed
 * loops, open lines, strips that turn towards an eye and lines with no usable direction.
 */
#include "engine/render/LineStrip.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr float tolerance = 1e-5f;

// The same width at any share of the length, which makes the half width expected below 0.1.
float Constant(float) {
    return 0.2f;
}

Color White(float) {
    return Color::white;
}

/// How far a point lies from the infinite line through two others.
float DistanceToLine(Vec3 point, Vec3 from, Vec3 to) {
    // The two points must differ, or the direction is not a number.
    const Vec3 along = glm::normalize(to - from);
    const Vec3 away = point - from;
    return glm::length(away - along * glm::dot(away, along));
}

/// Seen along the way that the strip faces at a point, each vertex of a strip of constant width lies half that width
/// from the lines of both segments at its point.
void ExpectEvenWidth(const LineStrip& strip, const std::vector<Vec3>& points, bool loop, LineFacing facing,
                     float halfWidth) {
    const size_t count = points.size();
    for (size_t vertex = 0; vertex < strip.positions.size(); ++vertex) {
        // Each point has a pair of vertices. A loop has one pair more, which the remainder brings
        // back to point 0: with 4 points, vertices 8 and 9 give 4 % 4 = 0.
        const size_t point = vertex / 2 % count;
        const Vec3 seen = facing.At(points[point]);
        // Removes the part along the facing direction, which must have length 1, so that distances
        // are measured as seen from there.
        const auto flat = [seen](Vec3 at) { return at - seen * glm::dot(at, seen); };
        const Vec3 at = flat(strip.positions[vertex]);
        // An open line's first point has no segment before it and its last none after it; a loop's
        // neighbours wrap round.
        if (loop || point > 0)
            EXPECT_NEAR(DistanceToLine(at, flat(points[(point + count - 1) % count]), flat(points[point])), halfWidth,
                        tolerance)
                << "vertex " << vertex;
        if (loop || point + 1 < count)
            EXPECT_NEAR(DistanceToLine(at, flat(points[point]), flat(points[(point + 1) % count])), halfWidth,
                        tolerance)
                << "vertex " << vertex;
    }
}

/// Tells whether every triangle's front, (b - a) x (c - a), faces where `toward` says.
bool FrontsFace(const LineStrip& strip, const std::function<Vec3(Vec3)>& toward) {
    for (size_t corner = 0; corner < strip.triangles.size(); corner += 3) {
        const Vec3 a = strip.positions[strip.triangles[corner]];
        const Vec3 b = strip.positions[strip.triangles[corner + 1]];
        const Vec3 c = strip.positions[strip.triangles[corner + 2]];
        // A triangle without area gives 0 and fails too.
        if (glm::dot(glm::cross(b - a, c - a), toward(a)) <= 0.f)
            return false;
    }
    // An empty strip must not pass just because there was nothing to check.
    return !strip.triangles.empty();
}

TEST(LineStripTest, ALoopClosesWithAMitreAtItsSeamAndWrapsItsTextureOnce) {
    const std::vector<std::vector<Vec3>> loops = {
        {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}},
        {{0, 0, 0}, {3, 1, 0}, {1, 2, 0}},
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}, // Authored closed: the repeat counts once.
    };
    for (const std::vector<Vec3>& authored : loops) {
        const LineStrip strip = LineStrip::Build(authored, true, LineFacing::Along(-axisZ), Constant, White);
        // The repeated closing point is left out here too; kept, it would give DistanceToLine a
        // segment without length.
        const std::vector<Vec3> points(authored.begin(),
                                       authored.begin() + (authored.size() == 5 ? 4 : authored.size()));
        // The seam's two vertices appear twice, since u must be 0 at the start and 1 at the end: 4
        // points give 10 vertices, and 4 segments of two triangles give 24 indices.
        ASSERT_EQ(strip.positions.size(), 2 * (points.size() + 1));
        EXPECT_EQ(strip.triangles.size(), 6 * points.size());
        EXPECT_EQ(strip.positions.front(), strip.positions[strip.positions.size() - 2]);
        EXPECT_EQ(strip.positions[1], strip.positions.back());
        EXPECT_EQ(strip.uvs.front(), Vec2(0, 0));
        EXPECT_EQ(strip.uvs.back(), Vec2(1, 1));
        ExpectEvenWidth(strip, points, true, LineFacing::Along(-axisZ), 0.1f);
        EXPECT_TRUE(FrontsFace(strip, [](Vec3) { return -axisZ; }));
    }
}

TEST(LineStripTest, AnOpenLineHasSquareEndsAndFollowsItsWidthAndColour) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 3}};
    const auto width = [](float share) { return 0.1f + share; };
    const auto color = [](float share) { return Color{share, 0.f, 1.f - share, 1.f}; };
    const LineStrip strip = LineStrip::Build(points, false, LineFacing::Along(axisY), width, color);
    ASSERT_EQ(strip.positions.size(), 6u);
    EXPECT_EQ(strip.triangles.size(), 12u);
    // The segments are 1 and 3 long, so the corner lies at 1 / 4 of the length.
    const float shares[] = {0.f, 0.25f, 1.f};
    for (size_t point = 0; point < 3; ++point) {
        const Vec3 across = strip.positions[2 * point] - strip.positions[2 * point + 1];
        EXPECT_NEAR(across.y, 0.f, tolerance) << "it lies flat, facing up";
        EXPECT_EQ(strip.uvs[2 * point].x, shares[point]);
        EXPECT_EQ(strip.colors[2 * point + 1], color(shares[point]));
        // At the right-angled corner the mitre sets the pair further apart than the width, so only
        // the ends are measured.
        if (point != 1)
            EXPECT_NEAR(glm::length(across), width(shares[point]), tolerance) << "a square end at " << point;
    }
    EXPECT_NEAR(glm::dot(strip.positions[0] - strip.positions[1], axisX), 0.f, tolerance);
    EXPECT_TRUE(FrontsFace(strip, [](Vec3) { return axisY; }));
}

TEST(LineStripTest, AViewAlignedStripTurnsToTheEyeAtEveryPoint) {
    const std::vector<Vec3> points{{-2, 0, 0}, {0, 1, 1}, {2, 0, 3}, {3, 2, 2}};
    const Vec3 eye{0.5f, 4.f, -6.f};
    const LineStrip strip = LineStrip::Build(points, false, LineFacing::TowardsEye(eye), Constant, White);
    ASSERT_EQ(strip.positions.size(), 8u);
    for (size_t point = 0; point < points.size(); ++point) {
        const Vec3 across = strip.positions[2 * point] - strip.positions[2 * point + 1];
        EXPECT_NEAR(glm::dot(glm::normalize(across), glm::normalize(eye - points[point])), 0.f, tolerance);
    }
    ExpectEvenWidth(strip, points, false, LineFacing::TowardsEye(eye), 0.1f);
    EXPECT_TRUE(FrontsFace(strip, [&](Vec3 at) { return eye - at; }));
}

TEST(LineStripTest, DegenerateLinesGiveNothingOrStayFinite) {
    const struct {
        std::vector<Vec3> points;
        bool loop;
        // Two for each point left after neighbouring repeats are dropped, and one pair more for a
        // loop. The line that doubles back keeps 3 of its 4 points and gives 6; a loop of two
        // gives 2 * (2 + 1) = 6.
        size_t vertices;
    } cases[] = {
        {{}, false, 0},
        {{{1, 1, 1}}, true, 0},
        {{{1, 1, 1}, {1, 1, 1}}, false, 0},
        {{{0, 0, 1}, {0, 0, 2}, {0, 0, 5}}, false, 0},            // Seen end on throughout.
        {{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, false, 6},            // Seen end on at first.
        {{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}, false, 6}, // Doubles back.
        {{{0, 0, 0}, {1, 0, 0}}, true, 6},
    };
    for (const auto& [points, loop, vertices] : cases) {
        const LineStrip strip = LineStrip::Build(points, loop, LineFacing::Along(axisZ), Constant, White);
        EXPECT_EQ(strip.positions.size(), vertices) << points.size() << " points";
        for (const Vec3& position : strip.positions)
            EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
        // A mitre grows without limit as a line folds back on itself, so the distance across is
        // held to four times the width of 0.2.
        for (size_t vertex = 0; vertex < strip.positions.size(); vertex += 2)
            EXPECT_LE(glm::distance(strip.positions[vertex], strip.positions[vertex + 1]), 0.2f * 4.f + tolerance);
    }
}

} // namespace
} // namespace velmora
