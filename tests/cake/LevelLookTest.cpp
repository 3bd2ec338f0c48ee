/*
 * Builds the finished cake of each listed level, photographs it and checks the colour halfway up
 * its side. The key leads to a table row, the row to a level asset, and the asset to a cake
 * generated by a routine while the engine steps. Shoot renders to a texture and remembers its
 * camera, so that At can turn a world point into a pixel of the same picture.
 */
#include "LevelKeys.h"
#include "cake/body/CakeRoot.h"
#include "engine/render/Light.h"
#include "support/DrawingTest.h"
#include "tables/LevelTemplate.h"

namespace velmora {
namespace {

constexpr Vec2i shotSize{540, 960};
const Color background = *Color::FromHex("#D8E8F4");

/// Each level's cake, finished on its stand, as the order picture sees it: the shots make the designers' contact sheet.
class LevelLookTest : public DrawingTest, public testing::WithParamInterface<std::string> {
protected:
    LevelLookTest() {
        SceneObject& lamp = SceneObject::Create("Light");
        lamp.Add<Light>();
        lamp.SetRotation(LookRotation(Vec3(0.55f, -0.7f, 0.5f)));
        cake = SceneObject::Create("Cake").Add<CakeRoot>();
    }

    Image Shoot(float middle) {
        Camera& camera = AddCamera(false, "Photo");
        camera.fieldOfView = 30.f;
        camera.backgroundColor = background;
        camera.targetTexture = RenderTexture::Create({shotSize.x, shotSize.y, TextureFormat::Rgba8, true, 4});
        camera.Object().SetPosition({0.f, middle + 2.9f, -8.4f});
        camera.Object().LookAt({0.f, middle, 0.f});
        camera.Render();
        photo = camera;
        return Graphics::ReadPixels(camera.targetTexture, {0, 0, shotSize.x, shotSize.y});
    }

    // Call Shoot first, since it sets photo. Viewport 0.5, 0.5 reads pixel 270, 480 of the 540 by
    // 960 shot; a coordinate of 1 would already lie outside it.
    Color At(const Image& image, Vec3 point) const {
        const Vec3 viewport = photo->WorldToViewportPoint(point);
        return image.GetPixel(FloorToInt(viewport.x * shotSize.x), FloorToInt(viewport.y * shotSize.y));
    }

    Ref<CakeRoot> cake;
    Ref<Camera> photo;
};

TEST_P(LevelLookTest, TheFinishedCakeStandsInFrontInItsOwnColours) {
    const LevelTemplate* row = LevelTemplate::Tem(GetParam());
    ASSERT_TRUE(row);
    const AssetRef<LevelDefineAsset> level = LevelDefineAsset::Load(row->LevelPath);
    if (!level && IsLevelStillToCome(row->key))
        GTEST_SKIP() << row->LevelPath << " is still to come";
    ASSERT_TRUE(level);
    const RoutineHandle build = cake->StartRoutine(cake->GenerateCake(level, true));
    ASSERT_TRUE(StepUntil([&] { return !build.IsRunning(); }, 5.f));
    errors.Take("未配置");

    const float top = level->targetShape.front().y;
    const Image shot = Shoot(top / 2.f);
    Keep(shot, "level-" + row->key);
    const float middle = top / 2.f;
    const float radius = CakeMeshGenerator::GetLerpRadius(middle, level->targetShape);
    // The camera stands on the -Z side, so this point faces it, just inside the surface at half
    // height.
    const Color side = At(shot, {0.f, middle, -radius * 0.98f});
    EXPECT_FALSE(NearColor(side, background, 8.f / 255.f)) << "the cake's side shows, " << side.ToHex();
    // A pale cake has little spread between its channels, so a bright red channel passes too: 0.9,
    // 0.9, 0.9 is accepted, 0.5, 0.5, 0.5 is not.
    const float spread = std::max({side.r, side.g, side.b}) - std::min({side.r, side.g, side.b});
    EXPECT_TRUE(spread > 0.02f || side.r > 0.85f) << "lit in colour, not grey: " << side.ToHex();
}

// The keys come from fixed counts in LevelKeys, so a new table row gets no test until those are
// raised.
INSTANTIATE_TEST_SUITE_P(Levels, LevelLookTest, testing::ValuesIn(LevelKeys()),
                         [](const testing::TestParamInfo<std::string>& info) { return "Level" + info.param; });

} // namespace
} // namespace velmora
