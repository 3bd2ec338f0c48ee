/*
 * Checks two static sprinkle helpers on a small hand-written profile that runs from the foot up to
 * the top's centre.
 */
#include "cake/lines/SprinkleGenerator.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(SprinkleHelpersTest, HeightsFindTheirControlSegmentAndNormalsTurnTowardThePoint) {
    const std::vector<Vec3> profile{{0.f, 0.f, 0.8f}, {0.f, 0.5f, 0.8f}, {0.f, 1.f, 0.7f}, {0.f, 1.f, 0.f}};
    // A height exactly on a point, 0.5, belongs to the segment below it. Above the profile the
    // result is 3, the last point, where no further segment begins.
    for (const auto& [height, segment] : std::vector<std::pair<float, int>>{{0.2f, 0}, {0.5f, 0}, {0.7f, 1}, {2.f, 3}})
        EXPECT_EQ(SprinkleGenerator::GetControlPositionCount(height, profile), segment) << height;

    const Vec3 turned = SprinkleGenerator::GetPointNormal({0.8f, 0.3f, 0.f}, axisZ, profile, 1);
    EXPECT_NEAR(glm::distance(turned, axisX), 0.f, 1e-5f) << "a point a quarter turn on gets the normal turned with it";
    const Vec3 back = SprinkleGenerator::GetPointNormal({-0.8f, 0.3f, 0.f}, axisZ, profile, 1);
    EXPECT_NEAR(glm::distance(back, -axisX), 0.f, 1e-5f);
}

} // namespace
} // namespace velmora
