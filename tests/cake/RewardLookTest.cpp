/*
 * Checks the assets behind the rewards: cakes, figures, a crown and video clips. Cakes are
 * generated by a routine and models instantiated from templates; both are then photographed by
 * Shoot and judged by the share of the picture they cover. Each subject is destroyed before the
 * next one is made, because anything left in the scene would add to the next share. The crown's
 * mount and the clips are checked from their data alone, without a picture.
 */
#include "cake/body/CakeRoot.h"
#include "engine/core/Content.h"
#include "engine/render/Light.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/video/VideoClip.h"
#include "support/DrawingTest.h"

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr Vec2i shotSize{360, 480};
const Color background = *Color::FromHex("#D8E8F4");
/// The reward display is small on the result screen; clips stay light enough to load at once.
constexpr int widestClip = 360;
// One mebibyte. A clip must stay below this, while a width of exactly 360 still passes.
constexpr size_t largestClipBytes = 1024 * 1024;

/// The rewards as the result screen shows them: the cakes built unfinished on their stands, the posed figures, the
/// crown and the two clips. Pictures are kept where VELMORA_TEST_SHOTS points.
class RewardLookTest : public DrawingTest {
protected:
    RewardLookTest() {
        SceneObject& lamp = SceneObject::Create("Light");
        lamp.Add<Light>();
        lamp.SetRotation(LookRotation(Vec3(0.55f, -0.7f, 0.5f)));
    }

    /// The share of the shot that is not background.
    Image Shoot(Vec3 eye, Vec3 target, std::string_view name) {
        Camera& camera = AddCamera(false, "Photo");
        camera.fieldOfView = 30.f;
        camera.backgroundColor = background;
        camera.targetTexture = RenderTexture::Create({shotSize.x, shotSize.y, TextureFormat::Rgba8, true, 4});
        camera.Object().SetPosition(eye);
        camera.Object().LookAt(target);
        camera.Render();
        const Image image = Graphics::ReadPixels(camera.targetTexture, {0, 0, shotSize.x, shotSize.y});
        // The loops call Shoot once per reward, so the camera is removed as soon as its pixels are
        // read and does not pile up with later ones.
        camera.Object().Destroy();
        Keep(image, name);
        return image;
    }

    // Counts whole pixels and divides once at the end. Of the 172800 pixels in a shot, a limit of
    // 0.12 means more than 20736 and one of 0.03 more than 5184.
    static float Covered(const Image& image) {
        int covered = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                covered += !NearColor(image.GetPixel(x, y), background, 0.02f);
        return static_cast<float>(covered) / static_cast<float>(image.width * image.height);
    }
};

TEST_F(RewardLookTest, TheRewardCakesStandUnfinishedOnTheirOwnStands) {
    const struct {
        std::string_view path;
        std::string_view stand;
        size_t tiers;
    } cakes[] = {{"Unlock/Cakeshape_iceCream", "Models/Rewards/IceCreamCone", 2},
                 {"Unlock/Cakeshape_Cactus", "Models/Rewards/CactusPot", 2},
                 {"Unlock/Cakeshape_Hamburger", "Models/Rewards/BurgerPlate", 5}};
    for (const auto& expected : cakes) {
        const AssetRef<LevelDefineAsset> level = LevelDefineAsset::Load(expected.path);
        ASSERT_TRUE(level) << expected.path;
        ASSERT_TRUE(level->modelPrefab) << expected.path;
        EXPECT_EQ(level->modelPrefab->resource, expected.stand);
        EXPECT_EQ(level->originShape, level->targetShape) << "nothing is cut from a reward cake";
        CakeRoot& cake = SceneObject::Create("Cake").Add<CakeRoot>();
        const RoutineHandle build = cake.StartRoutine(cake.GenerateCake(level, false));
        // The stand and the renderer are read after the routine has ended. An ASSERT that fails
        // here leaves the whole test, so the cakes further down the list are not tried; a failed
        // EXPECT lets the loop go on.
        ASSERT_TRUE(StepUntil([&] { return !build.IsRunning(); }, 1.f)) << expected.path;
        ASSERT_TRUE(cake.ModelObject()) << expected.path << " has its stand";
        // The body carries one material per tier, so the hamburger must come out with five.
        EXPECT_EQ(cake.BodyRenderer()->materials.size(), expected.tiers) << expected.path;
        const std::string name(expected.path.substr(expected.path.find('/') + 1));
        EXPECT_GT(Covered(Shoot({0.f, 2.2f, -7.f}, {0.f, 0.3f, 0.f}, "reward-" + name)), 0.12f) << expected.path;
        // A cake left standing would be in the next picture and could hide that the next one draws
        // nothing.
        cake.Object().Destroy();
        Step();
    }
}

TEST_F(RewardLookTest, TheFiguresAndTheCrownAreModelsOfTheirOwn) {
    const struct {
        std::string_view path;
        float least; ///< Of the shot, seen from where the reward popup's stage looks.
    } models[] = {{"Unlock/Action_S5_05", 0.06f},   {"Unlock/Action_Princess", 0.06f},
                  {"Unlock/Action_New_New", 0.06f}, {"Unlock/Action_Tamberlyne_Shrug", 0.06f},
                  {"Unlock/Action_Freedom", 0.06f}, {"Models/Rewards/Crown", 0.03f}};
    for (const auto& [path, least] : models) {
        const AssetRef<ObjectTemplate> model = Assets::Load<ObjectTemplate>(path);
        ASSERT_TRUE(model) << path;
        SceneObject& shown = model->Instantiate();
        // The camera looks along +Z from z = -4.2, so the model is turned half round about its
        // upright axis to show it the side that otherwise points away.
        shown.SetLocalEuler({0.f, 180.f, 0.f});
        // The last slash counts here, as paths differ in depth: Models/Rewards/Crown gives Crown,
        // while cutting at the first slash would leave Rewards/Crown.
        const std::string name(path.substr(path.rfind('/') + 1));
        const Image image = Shoot({0.f, 0.9f, -4.2f}, {0.f, 0.6f, 0.f}, "reward-" + name);
        EXPECT_GT(Covered(image), least) << path;
        shown.Destroy();
        Step();
    }
}

TEST_F(RewardLookTest, LevelSevenCarriesItsCrownOnTheTopOfItsCake) {
    const AssetRef<LevelDefineAsset> level = LevelDefineAsset::Load("Levels/Level_07");
    ASSERT_TRUE(level);
    ASSERT_TRUE(level->decoratePrefab);
    EXPECT_EQ(level->decoratePrefab->resource, "Models/Rewards/Crown");
    ASSERT_TRUE(level->modelPrefab);
    SceneObject& stand = level->modelPrefab->Instantiate();
    // The level names the mount and the stand's template must contain an object of that name, so
    // renaming one means renaming the other.
    SceneObject* mount = stand.Find(level->decorateRootName);
    ASSERT_TRUE(mount) << level->decorateRootName;
    // The outline's first point is its top. If the level's cake is made taller or lower, the mount
    // in the stand has to move by the same amount.
    EXPECT_FLOAT_EQ(mount->LocalPosition().y, level->originShape.front().y) << "the crown stands on the cake's top";
    ASSERT_TRUE(stand.Find("Stand")) << "the stand is the usual one";
}

TEST_F(RewardLookTest, TheClipsAreShortSmallTheoraVideos) {
    for (const std::string_view path : {"Unlock/Blade", "Unlock/Spray_Gun"}) {
        const AssetRef<VideoClip> clip = Assets::Load<VideoClip>(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_LE(clip->Width(), widestClip) << path;
        // The lower bound rejects a clip of a few frames: 24 fail, 25 pass.
        EXPECT_GT(clip->FrameCount(), 24) << path;
        EXPECT_LE(clip->Length(), 5.f) << path;
        EXPECT_LT(clip->Bytes().size(), largestClipBytes) << path;
    }
}

} // namespace
} // namespace velmora
