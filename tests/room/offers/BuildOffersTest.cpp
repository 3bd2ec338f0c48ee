/*
 * Checks the panel of furniture offers against a small scene written out as text, with a Carpet
 * and a Chair slot. A test hands table rows and their states to the panel, takes an offer through
 * it, and then compares what has to agree: the panel's list, the key and state lists in the player
 * record, and the piece standing in its slot. Refusals are seen through the toast keys that the
 * fixture collects.
 */
#include "engine/platform/Preferences.h"
#include "flow/FlowTest.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "room/offers/BuildChooseViewModel.h"
#include "services/ads/AdsManager.h"
#include "tables/BuildTemplate.h"

namespace velmora {
namespace {

constexpr const char* roomJson = R"({"name": "PBase", "P000_MainScene": {"m_BuildingManager": "Room"},
    "children": [
      {"name": "Room", "BuildingManager": {"buildingRoot": "Slots", "buildingCameraRoot": "Slots"},
       "children": [{"name": "Slots", "children": [{"name": "Carpet"}, {"name": "Chair"}]}]},
      {"name": "Panel", "BuildChooseViewModel": {}}]})";

class BuildOffersTest : public FlowTest {
protected:
    void SetUp() override {
        // The object carries the key as its name, which is why a placed piece can be looked up as
        // Carpet/Carpet_02. The tests here take no other piece.
        WriteContent("Bulid/Prefab/Carpet_02.json", R"({"name": "Carpet_02"})");
        for (const char* size : {"Small", "Middle", "Big"})
            WriteContent(std::string("Particles/MainChange_") + size + ".json", R"({"name": "Puff"})");
        root = &Spawn(roomJson);
        panel = root->Find("Panel")->Get<BuildChooseViewModel>();
        // The hook is shared by the whole program, so SetUp points it at the current fixture
        // before each test.
        AdsManager::showToastByKey = [this](const std::string& key) { toasts.push_back(key); };
        Step();
    }

    PlayerDataAsset& Record() const { return *GlobalManager::Instance().GetManager<PlayerManager>().playerData(); }

    // Keys and states pair up by index. Init also writes both lists to the player record, so a
    // test can read them there before anything is taken.
    void Offer(std::vector<std::string> keys, std::vector<ItemState> states) const {
        std::vector<const BuildTemplate*> rows;
        for (const std::string& key : keys)
            rows.push_back(BuildTemplate::Tem(key));
        panel->Init(rows, states, 0);
    }

    // States are stored as plain numbers; the tests below show GetFree as 2 and Gold as 3.
    std::vector<int> SavedStates() const { return Record().buildChooseState; }

    SceneObject* root = nullptr;
    BuildChooseViewModel* panel = nullptr;
    std::vector<std::string> toasts;
};

TEST_F(BuildOffersTest, TakingAnOfferPlacesItAndDrawsItsReplacementInItsPlace) {
    Offer({"Table_Chair_02", "Carpet_02", "Bar_02"}, {ItemState::GetFree, ItemState::Gold, ItemState::Gold});
    EXPECT_EQ(Record().buildChooseKey, (std::vector<std::string>{"Table_Chair_02", "Carpet_02", "Bar_02"}));
    EXPECT_TRUE(panel->ShowBuildChoose());
    panel->OnSelectToolItem(panel->BuildToolList()[1]);
    EXPECT_TRUE(root->Find("Room/Slots/Carpet/Carpet_02"));
    EXPECT_EQ(Preferences::GetString("_buildData_Carpet"), "Carpet_02");
    ASSERT_EQ(panel->BuildToolList().Count(), 3);
    // The replacement is drawn, so its key is not known ahead. What can be checked is that it
    // repeats neither of the two offers still on show.
    const std::string drawn = panel->BuildToolList()[1].Key();
    EXPECT_NE(drawn, "Table_Chair_02");
    EXPECT_NE(drawn, "Bar_02");
    EXPECT_EQ(Record().buildChooseKey, (std::vector<std::string>{"Table_Chair_02", drawn, "Bar_02"}));
    // Another offer is still free, so nothing else changes.
    EXPECT_EQ(SavedStates(), (std::vector<int>{2, 3, 3}));
}

TEST_F(BuildOffersTest, TakingTheOnlyFreeOfferTurnsOneOfTheThreeFree) {
    Offer({"Carpet_02", "Table_Chair_02", "Bar_02"}, {ItemState::GetFree, ItemState::Gold, ItemState::Gold});
    panel->OnSelectToolItem(panel->BuildToolList()[0]);
    // Which offer turns free is left open, so the test counts the twos instead of naming a place.
    // The loop then checks that panel and record agree on it.
    const std::vector<int> states = SavedStates();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(std::count(states.begin(), states.end(), 2), 1);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(static_cast<int>(panel->BuildToolList()[index].SheetDataState), states[static_cast<size_t>(index)]);
}

TEST_F(BuildOffersTest, TakingTheLaterOfTwoEqualOffersRemovesItsOwnEntry) {
    // With equal keys at 0 and 1, a removal that searched by key would hit index 0 and lose the
    // free state there. Taking index 1 must leave {2, 3, 3}.
    Offer({"Carpet_02", "Carpet_02", "Bar_02"}, {ItemState::GetFree, ItemState::Gold, ItemState::Gold});
    panel->OnSelectToolItem(panel->BuildToolList()[1]);
    EXPECT_EQ(Record().buildChooseKey[0], "Carpet_02");
    EXPECT_EQ(Record().buildChooseKey[2], "Bar_02");
    EXPECT_EQ(SavedStates(), (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(panel->BuildToolList()[0].SheetDataState, ItemState::GetFree);
}

TEST_F(BuildOffersTest, EmptyAndOutOfReachOffersCannotBeTaken) {
    Offer({"None", "Oven_01", "Bar_02"}, {ItemState::Gold, ItemState::Gold, ItemState::Gold});
    EXPECT_EQ(Record().buildChooseKey[0], "null");
    EXPECT_TRUE(panel->BuildToolList()[0].IsDummyLockItem());
    EXPECT_FALSE(panel->CheckCanClick(panel->BuildToolList()[0]));
    EXPECT_FALSE(panel->CheckCanClick(panel->BuildToolList()[1]));
    // One refused click gives one toast, in the order of the clicks: the empty offer first, then
    // the one above the player's level.
    EXPECT_EQ(toasts, (std::vector<std::string>{"ComingSoon", "LevelLimit"}));
    Record().currentLevel = 1006;
    Offer({"Oven_01"}, {ItemState::Gold});
    EXPECT_TRUE(panel->CheckCanClick(panel->BuildToolList()[0]));
}

} // namespace
} // namespace velmora
