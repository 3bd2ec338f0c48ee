/*
 * Checks which build offers the room hub hands out, how it repairs the stored ones, and which room
 * covers it removes. A test sets up the player's record, directly or through Store, then calls
 * Offers, which asks the hub for its rows and states and turns the rows into keys. The hub reads
 * and also changes that record, and the draw of new pieces depends on what UnlockManager holds as
 * bought. After buying pieces a test therefore calls ReInit on the draw before using it again.
 */
#include "flow/FlowTest.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "room/hub/P000_MainScene.h"
#include "room/offers/BuildRandomTool.h"
#include "tables/BuildTemplate.h"

namespace velmora {
namespace {

// The two roots are the covers of the second and third rooms; the first room has none.
constexpr const char* hubJson = R"({"name": "PBase", "P000_MainScene": {"roomDirtyRoots": ["Cover2", "Cover3"]},
    "children": [{"name": "Cover2"}, {"name": "Cover3"}]})";

class RoomHubTest : public FlowTest {
protected:
    void SetUp() override {
        hub = Spawn(hubJson).Get<P000_MainScene>();
        Step();
    }

    PlayerDataAsset& Record() const { return *GlobalManager::Instance().GetManager<PlayerManager>().playerData(); }

    // Keeps the hub's order and writes "none" for a null row, so a missing row shows up in a
    // comparison instead of crashing. Despite being const it can alter the player's record, as the
    // hub clears the first-time flag during the call.
    std::vector<std::string> Offers(std::vector<ItemState>* states = nullptr) const {
        std::vector<const BuildTemplate*> rows;
        std::vector<ItemState> itemStates;
        hub->GetBuildChooseData(rows, itemStates);
        if (states)
            *states = itemStates;
        std::vector<std::string> keys;
        for (const BuildTemplate* row : rows)
            keys.push_back(row ? row->key : "none");
        return keys;
    }

    // The first-time flag is cleared because a new player would get the fixed offers instead of
    // these. States are stored as numbers: 3 reads back as Gold and 2 as GetFree.
    void Store(std::vector<std::string> keys, std::vector<int> states) const {
        Record().isFirstInitBuildChoose = false;
        Record().buildChooseKey = std::move(keys);
        Record().buildChooseState = std::move(states);
    }

    P000_MainScene* hub = nullptr;
};

using States = std::vector<ItemState>;
constexpr ItemState Gold = ItemState::Gold;
constexpr ItemState Free = ItemState::GetFree;

TEST_F(RoomHubTest, ANewPlayerGetsTheThreeFixedOffersForCoinsOnce) {
    States states;
    EXPECT_EQ(Offers(&states), (std::vector<std::string>{"MenuPlate_02", "SpecialCake_02", "Table_Chair_02"}));
    EXPECT_EQ(states, (States{Gold, Gold, Gold}));
    EXPECT_FALSE(Record().isFirstInitBuildChoose);
}

TEST_F(RoomHubTest, AfterAFullPassStoredOffersStayAndEmptyOnesAreDrawnAnew) {
    // With a completed pass on record, offers are kept whatever their level. The key "null" marks
    // an empty slot: the middle one is drawn anew, must not repeat its neighbours, and keeps its
    // stored state 3, so it is for coins.
    Record().completeCount = 1;
    Store({"Carpet_02", "null", "Oven_01"}, {3, 3, 2});
    States states;
    const auto offers = Offers(&states);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0], "Carpet_02");
    EXPECT_EQ(offers[2], "Oven_01");
    EXPECT_NE(offers[1], "Carpet_02");
    EXPECT_NE(offers[1], "Oven_01");
    EXPECT_NE(offers[1], "none");
    EXPECT_EQ(states, (States{Gold, Gold, Free}));
}

TEST_F(RoomHubTest, DuringTheFirstPassAnOfferAboveTheLevelGivesWayOnlyToOneWithinIt) {
    // At 1001 the pieces of that level are drawn first, and one of them replaces the oven.
    Store({"Oven_01", "Carpet_02", "Bar_02"}, {3, 3, 3});
    const auto replaced = Offers();
    // The draw may pick any piece of that level, so the level is checked and not the key.
    EXPECT_EQ(BuildTemplate::Tem(replaced[0])->unlockLevel, 1001) << replaced[0];
    // With those bought, the next draw is of a later level, and the oven stays.
    for (const char* key : {"Table_Chair_02", "MenuPlate_02", "SpecialCake_02"})
        UnlockManager::Instance().SetPermanentUnlock(key, false);
    // Makes the draw take note of the purchases just made.
    BuildRandomTool::Instance().ReInit();
    EXPECT_EQ(Offers()[0], "Oven_01");
}

TEST_F(RoomHubTest, ShortStoredListsAreRefilledWithOneFreeOfferWhenNoneIsFree) {
    // The refill adds a free offer only if none is stored. With {3, 3} the third slot becomes
    // free; with {3, 2} the second already is, so the third is for coins; with {2} both new ones
    // are for coins.
    const std::pair<std::vector<int>, States> cases[] = {
        {{3, 3}, {Gold, Gold, Free}},
        {{3, 2}, {Gold, Free, Gold}},
        {{2}, {Free, Gold, Gold}},
    };
    for (const auto& [stored, expected] : cases) {
        Store({"Carpet_02", "Bar_02"}, stored);
        // Cuts the keys to the number of states, so both lists are equally short.
        Record().buildChooseKey.resize(stored.size());
        States states;
        const auto offers = Offers(&states);
        EXPECT_EQ(states, expected) << stored.size();
        EXPECT_EQ(offers.size(), 3u);
        EXPECT_TRUE(errors.Take("装修数据出错，存储数据不足"));
    }
}

TEST_F(RoomHubTest, AStoredOfferWithoutAStateIsForCoins) {
    Record().completeCount = 1;
    // All three keys are present, so nothing is refilled, and the two missing states count as
    // Gold.
    Store({"Carpet_02", "Bar_02", "Oven_01"}, {2});
    States states;
    EXPECT_EQ(Offers(&states), (std::vector<std::string>{"Carpet_02", "Bar_02", "Oven_01"}));
    EXPECT_EQ(states, (States{Free, Gold, Gold}));
}

TEST_F(RoomHubTest, OpenRoomsLoseTheirCoversAndNoCountReachesBelowTheSecondRoom) {
    // Counts 0 and 1 give the same result, with both covers still on; 3 takes both away.
    const std::pair<int, std::pair<bool, bool>> cases[] = {{0, {true, true}}, {1, {true, true}}, {3, {false, false}}};
    for (const auto& [count, covers] : cases) {
        // The covers are switched on again because an earlier case may have removed them.
        hub->Object().Find("Cover2")->SetActive(true);
        hub->Object().Find("Cover3")->SetActive(true);
        Record().roomUnlockCount = count;
        hub->UnlockRoomByData();
        EXPECT_EQ(hub->Object().Find("Cover2")->IsActiveSelf(), covers.first) << count;
        EXPECT_EQ(hub->Object().Find("Cover3")->IsActiveSelf(), covers.second) << count;
    }
    // There are covers for rooms 2 and 3 only, so asking for room 4 reports an error.
    hub->UnlockRoom(4, true);
    EXPECT_TRUE(errors.Take("解锁房间出错，解锁第4个房间"));
}

TEST_F(RoomHubTest, TheDrawTakesReachablePiecesFirstThenLaterOnesByLevelAndAnswersNullWhenAllAreBought) {
    BuildRandomTool& draw = BuildRandomTool::Instance();
    std::vector<std::string> reachable = draw.CanLock();
    // Sorted because the order of the candidates is not part of what is checked.
    std::sort(reachable.begin(), reachable.end());
    EXPECT_EQ(reachable, (std::vector<std::string>{"MenuPlate_02", "SpecialCake_02", "Table_Chair_02"}));
    // Avoiding the reachable three, the draw goes on to the lowest later level.
    EXPECT_EQ(BuildTemplate::Tem(draw.RandomBuildItem(reachable, 1001))->unlockLevel, 1002);
    for (const BuildTemplate& row : BuildTemplate::Dic())
        UnlockManager::Instance().SetPermanentUnlock(row.key, false);
    draw.ReInit();
    // When nothing is left the answer is the string "null", the same mark that an empty stored
    // slot carries.
    EXPECT_EQ(draw.RandomBuildItem({}, 1001), "null");
}

} // namespace
} // namespace velmora
