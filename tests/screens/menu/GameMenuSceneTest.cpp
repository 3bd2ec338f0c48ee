#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Graphic.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "framework/screens/ScreenManager.h"
#include "screens/menu/GameMenuViewModel.h"
#include "services/ads/AdsManager.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace velmora {
namespace {

/// The cake scene drawn offscreen at a phone's size, so that the guest's reactions and the menu's flash can be seen.
class GameMenuSceneTest : public EngineTest {
protected:
    GameMenuSceneTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {}

    static void Keep(std::string_view name) {
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            Graphics::Screenshot().SavePng(Path(folder) / (std::string(name) + ".png"));
    }
    /// Loads the scene at level 1001 and waits until its first step runs and the order has left the screen.
    void StartLevel() {
        GlobalManager::Instance().GetManager<DataManager>(true).SetCurrentLevelKey(1001);
        World::LoadScene("GameScene");
        ASSERT_TRUE(StepUntil(
            [] { return GameMenuViewModel::Instance() && GameMenuViewModel::Instance()->ShowBackHomeButton(); }, 20.f));
        ASSERT_TRUE(StepUntil([] { return !ScreenManager::Instance()->IsTopMenu("StageDetail"); }, 10.f));
    }
    /// The particles that the effect played under an anchor of "Main Camera/Reactions" shows.
    static int ParticlesUnder(std::string_view anchor) {
        SceneObject* root = World::Find("Main Camera/Reactions/" + std::string(anchor));
        if (!root)
            return -1;
        int count = 0;
        for (ParticleSystem* system : root->GetAllInChildren<ParticleSystem>())
            count += system->ParticleCount();
        return count;
    }
};

TEST_F(GameMenuSceneTest, TheGuestsFaceAndTheProgressBurstsPlayWhereTheScreenShowsThem) {
    StartLevel();
    GameMenuViewModel& menu = *GameMenuViewModel::Instance();
    EXPECT_EQ(ParticlesUnder("Face"), 0);
    EXPECT_EQ(ParticlesUnder("Progress"), 0);

    const StepDefine step;
    menu.PlayEmojiEffect(GameMenuViewModel::EmojiType::Nice, &step);
    menu.PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Nice, 0.2f);
    StepSeconds(0.3f);
    Keep("reactions-nice");
    EXPECT_GT(ParticlesUnder("Face"), 0) << menu.EmojiParticle();
    EXPECT_GT(ParticlesUnder("Progress"), 0) << menu.GameProcessParticle();

    menu.PlayGameProcessEmojiEffect(GameMenuViewModel::EmojiType::Bad, 0.2f);
    StepSeconds(0.3f);
    Keep("reactions-wrong");
    EXPECT_TRUE(menu.GameProcessParticle().starts_with("Particle/eff_ChooseWrong0"));
    EXPECT_GT(ParticlesUnder("Progress"), 0);
    StepSeconds(4.f);
    EXPECT_EQ(ParticlesUnder("Face"), 0) << "a reaction ends by itself";
}

// Restart flashes the screen white and only then asks for the interstitial of a restart.
TEST_F(GameMenuSceneTest, RestartFlashesTheScreenAndThenAsksForItsInterstitial) {
    StartLevel();
    GameMenuViewModel& menu = *GameMenuViewModel::Instance();
    SceneObject* flashObject = World::Find("Canvas/GameMenu/Flash");
    ASSERT_TRUE(flashObject);
    const Graphic& flash = *flashObject->Get<Graphic>();
    EXPECT_FLOAT_EQ(flash.Alpha(), 0.f);
    AdsManager::InterstitialType = AdsManager::EInterstitialType::Account;
    ASSERT_TRUE(menu.ShowRestartButton());
    menu.RestartClick();
    StepSeconds(0.12f);
    EXPECT_FLOAT_EQ(flash.Alpha(), 1.f);
    Keep("menu-restart-flash");
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(flash.Alpha(), 1.f) << "held";
    EXPECT_EQ(AdsManager::InterstitialType, AdsManager::EInterstitialType::Account) << "not before the flash ends";
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(flash.Alpha(), 0.f);
    EXPECT_EQ(AdsManager::InterstitialType, AdsManager::EInterstitialType::RestartState);
}

} // namespace
} // namespace velmora
