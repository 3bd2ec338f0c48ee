/*
 * Follows one return to the room after a finished day level, with the real screens, build panel
 * and menu. The finished level is recorded before the room is spawned; the menu then goes into
 * build mode, the panel fills with three offers and its start button appears after a delay. Going
 * back closes the panel and returns the menu to guest mode.
 */
#include "flow/FlowTest.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "framework/screens/ScreenManager.h"
#include "room/menu/MainSceneMenuViewModel.h"
#include "room/offers/BuildChooseViewModel.h"

namespace velmora {
namespace {

/// The room's two screens, and the build panel with its view model and view.
constexpr const char* roomJson = R"({"name": "Room", "InputBloker": {}, "children": [
    {"name": "UI", "ScreenManager": {"screenStates": [
        {"name": "MainSceneMenu", "isFullPanel": true, "panels": ["MainSceneMenu"]},
        {"name": "BuildChoosePanel", "isFullPanel": true, "panels": ["BuildChoosePanel"]}]},
     "children": [{"name": "MainSceneMenu", "Canvas": {}},
                  {"name": "BuildChoosePanel", "Canvas": {}, "BuildChooseViewModel": {}, "BuildChooseView": {}}]},
    {"name": "PBase", "P000_MainScene": {}},
    {"name": "Menu", "MainSceneMenuViewModel": {}}]})";

class BuildPanelFlowTest : public FlowTest {};

TEST_F(BuildPanelFlowTest, FinishingADayLevelOpensTheBuildPanelWithTheFirstOffersAndStartComesLater) {
    GlobalManager& managers = GlobalManager::Instance();
    DataManager& data = managers.GetManager<DataManager>();
    // The level and its finished state must be set before the room exists, because the menu picks
    // its mode from them as the room starts.
    data.SetCurrentLevelKey(1002);
    data.SetCurrentGameStateType(GameStateType::Finish);
    PlayerDataAsset& record = *managers.GetManager<PlayerManager>().playerData();
    SceneObject& room = Spawn(roomJson);
    BuildChooseViewModel& panel = *room.Find("UI/BuildChoosePanel")->Get<BuildChooseViewModel>();
    // The panel's binding hands over a component of the view's object.
    ASSERT_TRUE(panel.SetProperty("BuildChooseView", BindingValue(Ref<Tracked>(&panel))));
    MainSceneMenuViewModel& menu = *room.Find("Menu")->Get<MainSceneMenuViewModel>();
    Step();
    // The offers do not arrive at once, so the test waits up to five seconds for all three.
    ASSERT_TRUE(StepUntil([&] { return panel.BuildToolList().Count() == 3; }, 5.f));
    EXPECT_EQ(menu.Mode(), MainSceneState::build);
    ScreenManager& screens = *room.Find("UI")->Get<ScreenManager>();
    EXPECT_TRUE(screens.IsTopMenu("BuildChoosePanel"));
    EXPECT_EQ(record.buildChooseKey, (std::vector<std::string>{"MenuPlate_02", "SpecialCake_02", "Table_Chair_02"}));
    EXPECT_FALSE(record.isFirstInitBuildChoose);
    EXPECT_FALSE(panel.ShowBuildStart());
    // The button is still hidden 3.5 seconds after the list is full and shown at 4.5, so the delay
    // ends somewhere between the two.
    StepSeconds(3.5f);
    EXPECT_FALSE(panel.ShowBuildStart());
    StepSeconds(1.f);
    EXPECT_TRUE(panel.ShowBuildStart());

    panel.BackClick();
    Step(5);
    // Leaving the panel changes both the menu's mode and the screen on top, and the two have to
    // agree.
    EXPECT_EQ(menu.Mode(), MainSceneState::guest);
    EXPECT_TRUE(screens.IsTopMenu("MainSceneMenu"));
    EXPECT_FALSE(screens.IsPanelOpened("BuildChoosePanel"));
}

} // namespace
} // namespace velmora
