/*
 * Plays the item bar in the loaded game scene with injected pointer events, as one session: a
 * pick, an unlock by video and a purchase with coins. The constructor puts the native library, the
 * adverts, the level key and the coins in place before it loads the scene. The helpers go from a
 * tool's model to its entry in the list and from there to a point on the screen, so a tap lands
 * where the entry stands. The stages are a chain, and the coins noted before the video are also
 * the base for checking the price.
 */
#include "desktop/DesktopLibrary.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/Canvas.h"
#include "flow/game/Game.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/screens/ScreenManager.h"
#include "screens/menu/GameMenuViewModel.h"
#include "services/ads/AdsManager.h"
#include "steps/squeeze/SqueezeState.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace velmora {
namespace {

using ItemState = ScrollItemModel::ItemState;

/// Level 1001's cream step in the real cake scene, drawn offscreen at a phone's size, with the desktop's stand-in
/// adverts, worked through pointer taps alone.
class ItemBarSceneTest : public EngineTest {
protected:
    // Entries are looked up below this path by their model's name, so it must follow the scene's
    // hierarchy.
    static constexpr const char* listPath = "Canvas/GameMenu/Lower/ItemBar/Tray/List/Content";

    ItemBarSceneTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {
        companion.emplace(settings);
        // Installed by address, so companion must stay alive until the destructor installs null.
        NativeLibrary::Install(&*companion);
        AdsManager::Init();
        GlobalManager::Instance().GetManager<DataManager>(true).SetCurrentLevelKey(1001);
        // Enough for the one priced entry that the test buys.
        Player().playerData()->coins = 1000;
        World::LoadScene("GameScene");
    }
    // Members are destroyed after this body has run, so the library is taken out while companion
    // still exists.
    ~ItemBarSceneTest() override { NativeLibrary::Install(nullptr); }

    static PlayerManager& Player() { return GlobalManager::Instance().GetManager<PlayerManager>(); }
    static GameMenuViewModel& Menu() { return *GameMenuViewModel::Instance(); }
    static void Keep(std::string_view name) {
        // getenv returns null when the variable is not set, and then no picture is written.
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            Graphics::Screenshot().SavePng(Path(folder) / (std::string(name) + ".png"));
    }
    /// Until the cream step has begun, the order has left the screen and taps count.
    void PlayUntilTheBarTakesTaps() {
        ASSERT_TRUE(StepUntil(
            [] {
                // The menu may not exist yet while the scene loads, so the pointer is tested
                // before anything is read through it. The cast gives null for any state other than
                // the squeeze state, which keeps the wait going.
                GameMenuViewModel* menu = GameMenuViewModel::Instance();
                return menu && dynamic_cast<SqueezeState*>(Game::GetCurrentState()) && menu->ShowCakeTool() &&
                       !ScreenManager::Instance()->IsTopMenu("StageDetail") && menu->raycaster->IsActiveSelf();
            },
            20.f));
        StepSeconds(1.f);
    }
    static SceneObject* EntryOf(const CakeToolModel& model) {
        SceneObject* list = World::Find(listPath);
        // Null stands for a missing list as well as for a missing entry, so callers have one
        // pointer to check.
        return list ? list->Find(model.NameableName()) : nullptr;
    }
    /// The first entry that the bar shows whole in that state.
    static CakeToolModel* Visible(bool (*wanted)(const CakeToolModel&)) {
        // The entry's point must lie left of 480 in a window 540 wide, because a tap on an entry
        // beyond the right edge would miss it. The point is read only after the entry has been
        // found.
        for (const auto& model : Menu().CakeToolList().Items())
            if (wanted(*model))
                if (SceneObject* entry = EntryOf(*model); entry && ScreenPoint(*entry).x < 480.f)
                    return model.get();
        return nullptr;
    }
    static Vec2 ScreenPoint(SceneObject& entry) {
        // Brings the layout up to date first; otherwise the position could date from before the
        // list last changed.
        Canvas::UpdateAll();
        return WorldToScreenPoint(RectOf(entry), entry.Position());
    }
    void Tap(const CakeToolModel& model) {
        SceneObject* entry = EntryOf(model);
        ASSERT_NE(entry, nullptr) << model.NameableName();
        // Taken once for both events, so press and release hit the same spot even if the bar moves
        // in the frame between them.
        const Vec2 where = ScreenPoint(*entry);
        Input::InjectPointerDown(0, where);
        // Press and release get a frame each. The tap has been handled when Tap returns, so
        // callers can check its result at once.
        Step();
        Input::InjectPointerUp(0, where);
        Step();
    }

    Settings settings;
    std::optional<DesktopLibrary> companion;
};

TEST_F(ItemBarSceneTest, TapsPickAnItemUnlockOneByVideoAndBuyOneWithCoins) {
    PlayUntilTheBarTakesTaps();
    auto* squeeze = dynamic_cast<SqueezeState*>(Game::GetCurrentState());
    ASSERT_NE(squeeze, nullptr);
    ObservableList<CakeToolModel>& items = Menu().CakeToolList();
    ASSERT_GE(items.Count(), 4) << "the step's three creams, the level's extra ones and the placeholder";
    EXPECT_TRUE(items.ItemAt(0).IsSelect());
    // Compares pointers: the state must hold the very asset that the selected entry carries.
    EXPECT_EQ(squeeze->SelectedItem().Get(), items.ItemAt(0).NestData().Get());
    SceneObject* bar = World::Find("Canvas/GameMenu/Lower/ItemBar/Tray");
    ASSERT_TRUE(bar && bar->IsActive());
    // Screen y grows upwards, so 160 of 960 bounds the lowest sixth of the window.
    EXPECT_LE(ScreenPoint(*EntryOf(items.ItemAt(0))).y, 160.f) << "the bar keeps to the bottom, below the cake";
    Keep("itembar-shown");

    CakeToolModel& second = items.ItemAt(1);
    Tap(second);
    EXPECT_TRUE(second.IsSelect());
    EXPECT_EQ(squeeze->SelectedItem().Get(), second.NestData().Get()) << "the bag comes back with the pick";
    StepSeconds(0.7f);
    Keep("itembar-picked");

    // Nomal is the state an entry has once it is unlocked, so this finds one that still needs its
    // video.
    CakeToolModel* video = Visible([](const CakeToolModel& model) {
        return model.GoldUseGetFreeUnlock() && model.ScrollItemState() != ItemState::Nomal;
    });
    ASSERT_NE(video, nullptr);
    const int coins = Player().GetCoins();
    Tap(*video);
    // Long enough for the video to be showing but not to have ended, which proves that the tap
    // alone unlocks nothing.
    StepSeconds(1.f);
    Keep("itembar-video");
    EXPECT_NE(video->ScrollItemState(), ItemState::Nomal) << "not before the video has run";
    ASSERT_TRUE(StepUntil([video] { return video->ScrollItemState() == ItemState::Nomal; }, 8.f));
    Step(3);
    EXPECT_TRUE(video->IsSelect());
    EXPECT_EQ(Player().GetCoins(), coins) << "a video costs no coins";
    StepSeconds(0.5f);
    Keep("itembar-unlocked");

    GameConfig::enableCoinNotEnoughUseAdUnlock = false;
    CakeToolModel* priced =
        Visible([](const CakeToolModel& model) { return model.ScrollItemState() == ItemState::Gold; });
    ASSERT_NE(priced, nullptr);
    Step();
    Tap(*priced);
    // The video left the coins untouched, so the difference from the earlier count is this entry's
    // price alone.
    EXPECT_EQ(Player().GetCoins(), coins - priced->CoinCount());
    EXPECT_EQ(priced->ScrollItemState(), ItemState::Nomal);
    EXPECT_TRUE(priced->IsSelect());
    StepSeconds(0.5f);
    Keep("itembar-bought");
}

} // namespace
} // namespace velmora
