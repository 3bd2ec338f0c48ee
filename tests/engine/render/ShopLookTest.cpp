/*
 * Loads the shop's tool models and effects, draws them off screen at 540 x 960 and checks the
 * picture coarsely. The constructor places the camera and the cake stand, so both tests start from
 * the same view. A test adds its own objects and calls Draw, which steps the engine, takes the
 * screenshot and saves it if a folder is set. Covered then measures how much of a pixel row
 * differs from the background; rows count from the bottom, so row 780 lies above row 420.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

/// Draws the tools and effects at the size of a phone's screen, for a person to judge where VELMORA_TEST_SHOTS points.
class ShopLookTest : public EngineTest {
protected:
    ShopLookTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();
        camera.fieldOfView = 30.f;
        camera.backgroundColor = background;
        camera.Object().SetPosition({0.f, 3.2f, -9.f});
        camera.Object().LookAt({0.f, 0.25f, 0.f});
        Assets::Load<ObjectTemplate>("Models/Tools/CakeStand")->Instantiate();
    }

    Image Draw(std::string_view name) {
        // The step comes first because the screenshot shows what the last frame drew; without it,
        // objects just added would be absent.
        Step();
        const Image image = Graphics::Screenshot();
        // Unset, the variable yields null and the picture is only checked, not saved.
        if (const char* shots = std::getenv("VELMORA_TEST_SHOTS"))
            image.SavePng(Path(shots) / (std::string(name) + ".png"));
        return image;
    }

    /// The share of a row's pixels that differ from the background.
    static float Covered(const Image& image, int row) {
        int covered = 0;
        for (int x = 0; x < image.width; ++x)
            covered += !NearColor(image.GetPixel(x, row), background, 0.02f);
        return static_cast<float>(covered) / static_cast<float>(image.width);
    }

    // The camera clears to this colour and Covered compares against it, so both have to read the
    // one constant.
    static inline const Color background = *Color::FromHex("#FFF6E9");
};

TEST_F(ShopLookTest, TheCakeStandAndThePipingBagStandLitInTheShop) {
    SceneObject& bag = Assets::Load<ObjectTemplate>("Models/Tools/PipingBag")->Instantiate();
    bag.SetPosition({0.3f, 1.5f, -0.2f});
    bag.SetLocalEuler({55.f, -35.f, 0.f});
    Assets::Load<ObjectTemplate>("Models/Tools/ShakerSide")->Instantiate().SetPosition({-0.55f, 0.f, 0.2f});
    const Image image = Draw("models");
    // A share of 0.6 of 540 pixels means that more than 324 in the row differ from the background.
    EXPECT_GT(Covered(image, 420), 0.6f) << "the stand fills most of the width";
    EXPECT_GT(Covered(image, 780), 0.05f) << "the bag hangs above it";
    for (int x = 0; x < image.width; ++x) {
        const Color pixel = image.GetPixel(x, 420);
        EXPECT_GT(pixel.r + pixel.g + pixel.b, 0.6f) << "no black at " << x;
    }
}

TEST_F(ShopLookTest, ConfettiAndSparklesBurstOverOutlinesOfTheCake) {
    const float outline[][2] = {{0.8f, 1.2f}, {0.86f, 1.f}, {0.9f, 0.6f}, {0.9f, 0.2f}, {0.86f, 0.02f}};
    // The half profile is drawn twice, with side mirroring the radius: 0.9 becomes x = -0.9 and
    // then x = 0.9.
    for (const float side : {-1.f, 1.f}) {
        auto& line = SceneObject::Create("Outline").Add<LineRenderer>();
        for (const auto& [radius, height] : outline)
            line.positions.push_back({side * radius, height, 0.f});
        line.startWidth = line.endWidth = 0.05f;
        line.startColor = line.endColor = *Color::FromHex("#FF7FA5");
        line.sortingOrder = 1;
    }
    auto& ring = SceneObject::Create("Ring").Add<LineRenderer>();
    // The 48 points lie 7.5 degrees apart and stop one step short of the full turn; loop draws the
    // last piece back to the first point.
    for (int step = 0; step < 48; ++step) {
        const float angle = 2.f * pi * static_cast<float>(step) / 48.f;
        ring.positions.push_back({std::cos(angle) * 0.95f, 0.03f, std::sin(angle) * 0.95f});
    }
    ring.loop = true;
    ring.startWidth = ring.endWidth = 0.04f;
    ring.startColor = ring.endColor = *Color::FromHex("#7FD8BE");

    SceneObject& effect = Assets::Load<ObjectTemplate>("Particles/Celebration")->Instantiate();
    effect.SetPosition({0.f, 1.3f, 0.f});
    StepSeconds(0.4f);
    // The count is taken before Draw, which steps the engine once more, so the picture shows the
    // burst a frame later.
    const int flying = effect.Child(0).Get<ParticleSystem>()->ParticleCount();
    EXPECT_GE(flying, 50);
    const Image image = Draw("effects");
    EXPECT_GT(Covered(image, 820), 0.1f) << "the burst spreads over the upper half";
    EXPECT_NE(image.GetPixel(image.width / 2, 430), background) << "the ring crosses the middle";
}

} // namespace
} // namespace velmora
