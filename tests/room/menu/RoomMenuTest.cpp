/*
 * Checks how the room menu picks its mode on entry and when it shows the build button and the
 * order bubble. Enter records the last level, whether it was finished and the stored offers, then
 * spawns a small room and returns its menu. The order matters, because the menu reads those
 * records while the room starts.
 */
#include "flow/FlowTest.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "room/menu/MainSceneMenuViewModel.h"

namespace velmora {
namespace {

constexpr const char* roomJson = R"({"name": "Room", "InputBloker": {}, "children": [
      {"name": "PBase", "P000_MainScene": {}},
      {"name": "Menu", "MainSceneMenuViewModel": {}}]})";

class RoomMenuTest : public FlowTest {
protected:
    /// Comes back to the room after a level, finished or not, with these offers stored.
    MainSceneMenuViewModel& Enter(int lastLevel, bool finished, std::optional<std::vector<std::string>> offers) {
        GlobalManager& managers = GlobalManager::Instance();
        DataManager& data = managers.GetManager<DataManager>();
        data.SetCurrentLevelKey(lastLevel);
        data.SetCurrentGameStateType(finished ? GameStateType::Finish : GameStateType::Start);
        PlayerDataAsset& record = *managers.GetManager<PlayerManager>().playerData();
        // No value gives an empty list, which is not the same as a list of empty strings: the
        // cases below expect build mode for the first and guest mode for the second.
        record.buildChooseKey = offers.value_or(std::vector<std::string>{});
        MainSceneMenuViewModel& menu = *Spawn(roomJson).Find("Menu")->Get<MainSceneMenuViewModel>();
        Step();
        return menu;
    }
};

TEST_F(RoomMenuTest, AFinishedDayLevelOpensBuildModeUnlessEveryStoredOfferIsEmpty) {
    struct Case {
        int lastLevel;
        bool finished;
        bool buildSystem;
        std::optional<std::vector<std::string>> offers;
        MainSceneState mode;
        bool buildUnlocked;
    };
    // Three empty strings keep the menu in guest mode, yet a single "null" among them is enough
    // for build mode. Switching the build system off also keeps guest mode, but finishing 1002
    // unlocks it all the same. Finishing 1001, or leaving 1002 unfinished, unlocks nothing.
    const Case cases[] = {
        {1002, true, true, std::nullopt, MainSceneState::build, true},
        {1002, true, true, std::vector<std::string>{"", "", ""}, MainSceneState::guest, true},
        {1002, true, true, std::vector<std::string>{"null", "", ""}, MainSceneState::build, true},
        {1002, true, false, std::nullopt, MainSceneState::guest, true},
        {1001, true, true, std::nullopt, MainSceneState::guest, false},
        {1002, false, true, std::nullopt, MainSceneState::guest, false},
    };
    for (const Case& entry : cases) {
        GameConfig::enableBuildSystem = entry.buildSystem;
        // The cases expect different unlock states, so what an earlier one stored is wiped first.
        Preferences::DeleteAll();
        MainSceneMenuViewModel& menu = Enter(entry.lastLevel, entry.finished, entry.offers);
        EXPECT_EQ(menu.Mode(), entry.mode) << entry.lastLevel << entry.finished << entry.buildSystem;
        EXPECT_EQ(UnlockManager::Instance().IsUnlock("_BuildSystem"), entry.buildUnlocked) << entry.lastLevel;
        EXPECT_EQ(menu.NextLevelKey(), 1001);
        // Destroying the parent removes the hub together with the menu, so the next case does not
        // find two rooms in the scene.
        menu.Object().Parent()->DestroyNow();
        Step();
    }
    // The switch is static and outlasts the test, so it is turned on again for the tests that
    // follow.
    GameConfig::enableBuildSystem = true;
}

TEST_F(RoomMenuTest, TheBuildButtonShowsOnlyWithStartWhenTheBuildSystemIsOnAndUnlocked) {
    MainSceneMenuViewModel& menu = Enter(1001, true, std::nullopt);
    EXPECT_FALSE(menu.ShowStartButton());
    menu.SetShowStartButton(true);
    // The start button alone is not enough, as the build system is still locked here.
    EXPECT_FALSE(menu.ShowBuildButton());
    UnlockManager::Instance().SetPermanentUnlock("_BuildSystem", true);
    EXPECT_TRUE(menu.ShowBuildButton());
    GameConfig::enableBuildSystem = false;
    EXPECT_FALSE(menu.ShowBuildButton());
    GameConfig::enableBuildSystem = true;
    menu.SetShowStartButton(false);
    EXPECT_FALSE(menu.ShowBuildButton());
}

TEST_F(RoomMenuTest, TheBubbleTriggerFiresOnlyWhenTheBubbleComesOn) {
    MainSceneMenuViewModel& menu = Enter(1001, false, std::nullopt);
    std::vector<std::string> edges;
    menu.ShowBubbleImageTrigger().onSet.Add(&errors, [&] { edges.push_back("set"); });
    menu.ShowBubbleImageTrigger().onReset.Add(&errors, [&] { edges.push_back("reset"); });
    menu.SetShowBubbleImage(true);
    menu.SetShowBubbleImage(true);
    menu.SetShowBubbleImage(false);
    // Three calls give one "set", with a "reset" before it and one after: repeating true does not
    // fire the trigger again.
    EXPECT_EQ(edges, (std::vector<std::string>{"reset", "set", "reset"}));
}

} // namespace
} // namespace velmora
