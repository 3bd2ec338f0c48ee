/*
 * Builds the showcase cake in its finished and in its uncut form, photographs it and judges the
 * pictures by sampled colours and by the cake's width. The fixture provides lamp and cake; a test
 * runs the generating routine to its end, takes a picture with Shoot and then asks At for the
 * colour at a point in the world. Shoot has to come before At, because it sets the camera through
 * which At projects.
 */
#include "cake/body/CakeRoot.h"
#include "engine/render/Light.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr Vec2i shotSize{540, 960};
const Color background = *Color::FromHex("#D8E8F4");

/// The showcase level's cake, finished, on its stand, seen as the order picture and the result photo see it.
class CakeLookTest : public DrawingTest {
protected:
    CakeLookTest() {
        SceneObject& lamp = SceneObject::Create("Light");
        lamp.Add<Light>();
        lamp.SetRotation(LookRotation(Vec3(0.55f, -0.7f, 0.5f)));
        cake = SceneObject::Create("Cake").Add<CakeRoot>();
    }

    /// Where a point of the cake lands in the shot, and what is drawn there.
    Color At(const Image& image, Vec3 point) const {
        // The viewport holds fractions of the picture, so 0.5 across becomes column 270 of 540.
        // The point is taken in world space, so the yaw given to Shoot does not turn it.
        const Vec3 viewport = photo->WorldToViewportPoint(point);
        return image.GetPixel(FloorToInt(viewport.x * shotSize.x), FloorToInt(viewport.y * shotSize.y));
    }

    Image Shoot(float yaw) {
        cake->Object().SetLocalEuler({0.f, yaw, 0.f});
        Camera& camera = AddCamera(false, "Photo");
        camera.fieldOfView = 30.f;
        camera.backgroundColor = background;
        camera.targetTexture = RenderTexture::Create({shotSize.x, shotSize.y, TextureFormat::Rgba8, true, 4});
        camera.Object().SetPosition({0.f, 3.2f, -8.4f});
        camera.Object().LookAt({0.f, 0.28f, 0.f});
        camera.Render();
        // Kept beyond this call, since At and the width check project through the camera that took
        // the picture.
        photo = camera;
        return Graphics::ReadPixels(camera.targetTexture, {0, 0, shotSize.x, shotSize.y});
    }

    Ref<CakeRoot> cake;
    Ref<Camera> photo;
};

TEST_F(CakeLookTest, TheShowcaseBuildsFinishedAndFillsTheFrame) {
    const AssetRef<LevelDefineAsset> level = LevelDefineAsset::Load("Levels/Showcase");
    ASSERT_TRUE(level);
    const RoutineHandle build = cake->StartRoutine(cake->GenerateCake(level, true));
    ASSERT_TRUE(StepUntil([&] { return !build.IsRunning(); }, 1.f));
    ASSERT_TRUE(cake->GeneratedObject()->Find("Lofting1"));
    ASSERT_TRUE(cake->GeneratedObject()->Find("Placement0"));

    Keep(Shoot(140.f), "cake-showcase-turned");
    // Shoot adds a new camera on each call, so the first one goes before the second picture is
    // taken.
    photo->Object().Destroy();
    const Image front = Shoot(0.f);
    Keep(front, "cake-showcase-front");
    // The cake fills about 60 % of the width.
    const float left = photo->WorldToViewportPoint({0.84f, 0.25f, 0.f}).x;
    const float right = photo->WorldToViewportPoint({-0.84f, 0.25f, 0.f}).x;
    // The absolute value leaves open which of the two edges lies on the left.
    EXPECT_NEAR(std::abs(right - left), 0.6f, 0.1f);
    // Pink icing on the lower tier and golden sponge on the upper one, both lit and neither grey.
    const Color icing = At(front, {0.f, 0.25f, -0.86f});
    // Channels are compared with each other and not with a fixed colour: a grey pixel has equal
    // channels and fails however bright it is.
    EXPECT_GT(icing.r - icing.g, 0.12f) << icing.ToHex();
    const Color sponge = At(front, {0.f, 0.62f, -0.62f});
    EXPECT_GT(sponge.r, sponge.g) << sponge.ToHex();
    EXPECT_GT(sponge.g - sponge.b, 0.08f) << sponge.ToHex();
}

TEST_F(CakeLookTest, TheLighterBodyDrawsOnSmallMachines) {
    CakeRoot::systemMemorySize = [] { return 1024; };
    const AssetRef<LevelDefineAsset> level = LevelDefineAsset::Load("Levels/Showcase");
    ASSERT_TRUE(level);
    const RoutineHandle build = cake->StartRoutine(cake->GenerateCake(level, false));
    ASSERT_TRUE(StepUntil([&] { return !build.IsRunning(); }, 1.f));
    CakeRoot::systemMemorySize = nullptr;
    ASSERT_TRUE(cake->BodyRenderer()->materials[1]->GetShader()->resource.ends_with("Cake_NormalNone"));
    const Image shot = Shoot(0.f);
    Keep(shot, "cake-showcase-light");
    // The uncut body reaches further out, so this sample sits at z -1 where the finished cake's
    // upper tier was sampled at -0.62.
    const Color sponge = At(shot, {0.f, 0.7f, -1.f});
    EXPECT_FALSE(NearColor(sponge, background, 3.f / 255.f)) << "the uncut cake is drawn";
    EXPECT_GT(sponge.g - sponge.b, 0.08f) << sponge.ToHex();
}

} // namespace
} // namespace velmora
