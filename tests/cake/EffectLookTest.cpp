/*
 * Plays particle effects by name in a headless window and checks that they burst, show on screen
 * and die out. The fixture sets a camera before a plain background; the test instantiates the
 * template, steps time, counts live particles and measures how much of a screenshot differs from
 * that background. The count comes from the scene and the coverage from the picture, so an effect
 * that emits but draws nothing still fails.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr Vec2i shotSize{360, 480};
const Color background = *Color::FromHex("#FFF1DA");

/// The effects that the game plays by name: the guest's reactions, the bursts of a right or wrong choice, and the
/// dust and confetti of furniture being set down. Each is drawn a moment after it starts, where VELMORA_TEST_SHOTS
/// points.
class EffectLookTest : public EngineTest, public testing::WithParamInterface<std::string_view> {
protected:
    EffectLookTest() : EngineTest(WindowOptions{.size = shotSize, .headless = true}) {
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();
        camera.fieldOfView = 30.f;
        camera.backgroundColor = background;
        camera.Object().SetPosition({0.f, 1.2f, -7.f});
        camera.Object().LookAt({0.f, 0.8f, 0.f});
    }

    // Looks at the effect's direct children; a system on the effect itself or deeper down is not
    // counted.
    static int Particles(SceneObject& effect) {
        int count = 0;
        for (const std::unique_ptr<SceneObject>& part : effect.Children())
            if (const ParticleSystem* system = part->Get<ParticleSystem>())
                count += system->ParticleCount();
        return count;
    }

    // The image must not be empty, as the count is divided by its area. A 360 by 480 picture has
    // 172800 pixels, so the limit of 0.002 asks for at least 346 changed ones.
    static float Covered(const Image& image) {
        int covered = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                covered += !NearColor(image.GetPixel(x, y), background, 0.03f);
        return static_cast<float>(covered) / static_cast<float>(image.width * image.height);
    }
};

TEST_P(EffectLookTest, BurstsAndShowsAtOnce) {
    const AssetRef<ObjectTemplate> effect = Assets::Load<ObjectTemplate>(GetParam());
    ASSERT_TRUE(effect) << GetParam();
    SceneObject& played = effect->Instantiate();
    played.SetPosition({0.f, 0.6f, 0.f});
    StepSeconds(0.3f);
    EXPECT_GT(Particles(played), 3) << GetParam();
    Step();
    const Image image = Graphics::Screenshot();
    EXPECT_GT(Covered(image), 0.002f) << GetParam() << " shows";
    if (const char* shots = std::getenv("VELMORA_TEST_SHOTS")) {
        std::string name(GetParam());
        // A slash would point into a subfolder, so Particle/eff_ChooseRight01 is kept as
        // Particle-eff_ChooseRight01.png.
        std::ranges::replace(name, '/', '-');
        image.SavePng(Path(shots) / (name + ".png"));
    }
    // About 3.3 seconds after the start, a system that loops would still hold particles and fail.
    StepSeconds(3.f);
    EXPECT_EQ(Particles(played), 0) << GetParam() << " ends by itself";
}

INSTANTIATE_TEST_SUITE_P(Named, EffectLookTest,
                         testing::Values("Particle/Eff_Account_Customer01", "Particle/Eff_Account_Customer02",
                                         "Particle/Eff_Account_Customer03", "Particle/eff_ChooseRight01",
                                         "Particle/eff_ChooseRight02", "Particle/eff_ChooseRight03",
                                         "Particle/eff_ChooseRight04", "Particle/eff_ChooseWrong01",
                                         "Particle/eff_ChooseWrong02", "Particles/MainChange_Small",
                                         "Particles/MainChange_Middle", "Particles/MainChange_Big"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             // GoogleTest takes no slash in a parameter name:
                             // Particles/MainChange_Small becomes MainChangeSmall. The folder is
                             // dropped, so equal names in two folders would clash.
                             std::string name(info.param.substr(info.param.find('/') + 1));
                             std::erase(name, '_');
                             return name;
                         });

} // namespace
} // namespace velmora
