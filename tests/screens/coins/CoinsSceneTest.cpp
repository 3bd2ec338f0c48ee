/*
 * Loads the real game scene in an offscreen window and follows a coin burst and a toast through
 * it, from the balance shown at the start to the toast's removal. Checks run between timed steps,
 * and pictures are saved at the same moments when a folder is set.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/game/Game.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "framework/screens/ScreenManager.h"
#include "screens/coins/CoinViewModel.h"
#include "screens/coins/NewFlyCoins.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/toasts/ToastViewModel.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace velmora {
namespace {

/// The cake scene drawn offscreen at a phone's size, so that the counter, a burst and a toast can be looked at.
class CoinsSceneTest : public EngineTest {
protected:
    CoinsSceneTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {}

    // Does nothing unless VELMORA_TEST_SHOTS names a folder, so a plain run writes no files.
    static void Keep(std::string_view name) {
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            Graphics::Screenshot().SavePng(Path(folder) / (std::string(name) + ".png"));
    }
    static PlayerManager& Player() { return GlobalManager::Instance().GetManager<PlayerManager>(); }
};

TEST_F(CoinsSceneTest, TheCakeSceneShowsTheBalancePaysByBurstAndShowsToasts) {
    GlobalManager::Instance().GetManager<DataManager>(true).SetCurrentLevelKey(1001);
    Player().playerData()->coins = 120;
    World::LoadScene("GameScene");
    // The scene is ready in two stages: first the menu shows its back button, then the stage
    // details leave the top.
    ASSERT_TRUE(StepUntil(
        [] { return GameMenuViewModel::Instance() && GameMenuViewModel::Instance()->ShowBackHomeButton(); }, 20.f));
    ASSERT_TRUE(StepUntil([] { return !ScreenManager::Instance()->IsTopMenu("StageDetail"); }, 10.f));
    CoinViewModel* counter = CoinViewModel::Instance();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->coinIcon);
    EXPECT_EQ(counter->CoinCount(), 120);
    Keep("coins-counter");

    SceneObject* panel = counter->Object().Parent();
    // The burst starts at the middle of the 540 by 960 window and flies to the counter's icon.
    NewFlyCoins::CreateCoins(Vec3(270.f, 480.f, 0.f), counter->coinIcon->Position(), 200, panel, nullptr, nullptr,
                             true);
    StepSeconds(0.4f);
    Keep("coins-burst-out");
    StepSeconds(0.3f);
    Keep("coins-burst-fly");
    // The balance reaches 120 + 200 = 320 first; the number shown counts up to it afterwards,
    // hence the extra second.
    EXPECT_TRUE(StepUntil([] { return Player().GetCoins() == 320; }, 2.f));
    StepSeconds(1.f);
    EXPECT_EQ(counter->CoinCount(), 320);

    ToastViewModel::ShowToastByKey("CoinNotEnoigh");
    Step();
    SceneObject* list = World::Find("Canvas/Toast/ToastCanvas/List");
    ASSERT_TRUE(list && list->ChildCount() == 1);
    // Held as a Ref so that the test can ask later whether the toast's object is gone.
    const Ref<SceneObject> toast = &list->Child(0);
    StepSeconds(0.8f);
    Keep("coins-toast");
    // About 1.95 s after the toast appeared it still stands; 0.2 s later it must be gone.
    StepSeconds(1.15f);
    ASSERT_TRUE(toast);
    EXPECT_NEAR(toast->LocalPosition().y, 100.f, 5.f) << "the list stands near the world's origin";
    StepSeconds(0.2f);
    EXPECT_FALSE(toast) << "gone with its toast";
}

} // namespace
} // namespace velmora
