#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};

class SpaceTest : public DrawingTest {};

struct PlacementCase {
    const char* name;
    float cameraYaw;
    Vec3 position;
    Vec2i coloured; ///< A pixel, from the bottom left, that the square covers, unless it is black too.
    Vec2i dark;     ///< One that it leaves black.
};

class Placement : public SpaceTest, public testing::WithParamInterface<PlacementCase> {};

// The screen is 72 x 128 and the camera sees 1.125 x 2 units, so a unit is 64 pixels and the centre is (36, 64).
TEST_P(Placement, RightIsRightAndUpIsUp) {
    const PlacementCase& placement = GetParam();
    AddCamera().Object().SetLocalEuler({0.f, placement.cameraYaw, 0.f});
    // The square turns with the camera, so that it faces it.
    Show(Square(0.15f), Unlit(red), placement.position).Object().SetLocalEuler({0.f, placement.cameraYaw, 0.f});
    const Image image = DrawFrame();
    const bool unseen = placement.coloured == Vec2i(0, 0);
    EXPECT_TRUE(NearColor(image.GetPixel(placement.coloured.x, placement.coloured.y), unseen ? Color::black : red));
    EXPECT_TRUE(NearColor(image.GetPixel(placement.dark.x, placement.dark.y), Color::black));
}

INSTANTIATE_TEST_SUITE_P(Render, Placement,
                         testing::Values(PlacementCase{"Right", 0.f, {0.3f, 0.f, 5.f}, {55, 64}, {17, 64}},
                                         PlacementCase{"Left", 0.f, {-0.3f, 0.f, 5.f}, {17, 64}, {55, 64}},
                                         PlacementCase{"Up", 0.f, {0.f, 0.5f, 5.f}, {36, 96}, {36, 32}},
                                         PlacementCase{"Down", 0.f, {0.f, -0.5f, 5.f}, {36, 32}, {36, 96}},
                                         // Positive yaw turns the camera from +Z toward +X.
                                         PlacementCase{"YawFacesPlusX", 90.f, {5.f, 0.f, 0.3f}, {17, 64}, {55, 64}},
                                         PlacementCase{"TurnedAround", 180.f, {0.3f, 0.f, -5.f}, {17, 64}, {55, 64}},
                                         PlacementCase{"BehindIsUnseen", 180.f, {0.f, 0.f, 5.f}, {0, 0}, {36, 64}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SpaceTest, FrontFacesAreClockwiseOnScreen) {
    AddCamera();
    const Vec3 a{-0.4f, -0.4f, 0.f};
    const Vec3 b{0.f, 0.4f, 0.f};
    const Vec3 c{0.4f, -0.4f, 0.f};
    EXPECT_EQ(glm::cross(b - a, c - a).z < 0.f, true) << "the normal points back at the camera";
    MeshRenderer& shown = Show(Triangle(a, b, c), Unlit(red), {0.f, 0.f, 5.f});
    EXPECT_TRUE(NearColor(DrawFrame().GetPixel(36, 60), red));

    shown.mesh = Triangle(a, c, b);
    EXPECT_TRUE(NearColor(DrawFrame().GetPixel(36, 60), Color::black));
}

} // namespace
} // namespace velmora
