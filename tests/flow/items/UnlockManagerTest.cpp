/*
 * Checks how unlocking one key spreads to the items that share it, which stored values count as
 * unlocked or used, and how the item tables are grouped. The fixture listens to the unlock
 * callback and keeps the announced keys, so a test can compare that list with the preferences
 * behind it. Restart() splits a test into two runs: what still holds afterwards was saved, not
 * just remembered.
 */
#include "flow/items/UnlockManager.h"
#include "flow/FlowTest.h"
#include "flow/items/GameDataSet.h"
#include "tables/ScrollItemTemplate.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

class UnlockManagerTest : public FlowTest {
protected:
    UnlockManagerTest() {
        // Keys are kept in the order of the callbacks, so order is checked as well as content. A
        // test that looks at a second step clears the list first.
        Unlocks().OnUnlockedCallBack.Add(&errors, [this](const std::string& key) { announced.push_back(key); });
    }

    static UnlockManager& Unlocks() { return UnlockManager::Instance(); }
    // The default of -1 keeps a missing preference apart from a stored 0.
    static int Stored(const std::string& key) { return Preferences::GetInt("_UnlockItem_" + key, -1); }

    std::vector<std::string> announced;
};

TEST_F(UnlockManagerTest, ASharedKeyUnlocksEveryItemThatCarriesIt) {
    Unlocks().SetPermanentUnlock("Blue_01", false);
    EXPECT_THAT(announced, ElementsAre("Blue_01", "S5_Rose_Blue_01", "S5_Paper_Blue_01", "S5_Flower_Blue_01",
                                       "S5_Floret_Blue_01", "S5_Catears_Blue_01", "S5_Wool_Blue_01"));
    for (const std::string& key : announced)
        EXPECT_EQ(Stored(key), 1) << key;
    EXPECT_TRUE(Unlocks().IsUnlock(*ScrollItemTemplate::Tem("S5_Paper_Blue_01")));
    EXPECT_FALSE(Unlocks().IsUnlock(*ScrollItemTemplate::Tem("S5_Paper_Blue_02"))) << "that one shares Blue_03";

    Restart();
    EXPECT_TRUE(Unlocks().IsUnlock("S5_Wool_Blue_01")) << "a permanent unlock is saved at once";
}

TEST_F(UnlockManagerTest, AnItemUnlocksWithItsGroupOrAloneAndOnlyOnce) {
    // The item sits in the Pink_01 group despite its own number 02, so the group key is announced
    // first and the item itself comes last, as one of the members.
    Unlocks().SetPermanentUnlock(*ScrollItemTemplate::Tem("S5_Wool_Pink_02"), true);
    EXPECT_THAT(announced, ElementsAre("Pink_01", "S5_Rose_Pink_01", "S5_Paper_Pink_01", "S5_Flower_Pink_01",
                                       "S5_Floret_Pink_01", "S5_CatEars_Pink_01", "S5_Wool_Pink_02"));
    announced.clear();
    Unlocks().SetPermanentUnlock(*ScrollItemTemplate::Tem("Flower_S_Pink_01"), true);
    // This item is the sole member of its own group, yet it is announced once, not once as key and
    // again as member.
    Unlocks().SetPermanentUnlock(*ScrollItemTemplate::Tem("S5_Sugar_Heart_01"), true);
    EXPECT_THAT(announced, ElementsAre("Flower_S_Pink_01", "S5_Sugar_Heart_01"));
    announced.clear();
    Unlocks().SetPermanentUnlock("Pink_01", false);
    Unlocks().SetPermanentUnlock("Flower_S_Pink_01", false);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Stored("Pink_01"), 1);
}

TEST_F(UnlockManagerTest, OnlyAStoredOneOrATemporaryUnlockCounts) {
    // Unlocked means exactly 1: 2 and -1 are nonzero and still count as locked.
    const std::pair<int, bool> stored[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [value, unlocked] : stored) {
        Preferences::SetInt("_UnlockItem_Wave_Pink_01", value);
        EXPECT_EQ(Unlocks().IsUnlock("Wave_Pink_01"), unlocked) << value;
    }
    // The text "1" is not the integer 1, so a preference of the wrong type unlocks nothing.
    Preferences::SetString("_UnlockItem_Wave_Red_01", "1");
    EXPECT_FALSE(Unlocks().IsUnlock("Wave_Red_01"));

    // The loop left -1 stored for this key, so the temporary unlock alone makes it count.
    Unlocks().SetTemporaryUnlock("Wave_Pink_01");
    Unlocks().SetTemporaryUnlock("Wave_Pink_01");
    EXPECT_THAT(announced, ElementsAre("Wave_Pink_01"));
    EXPECT_TRUE(Unlocks().IsUnlock("Wave_Pink_01"));
}

TEST_F(UnlockManagerTest, UsedMarksLastTheRunOrAreReadFromTheirPreference) {
    EXPECT_FALSE(Unlocks().GetUsed("Wave_Blue_01"));
    Unlocks().SetTemporaryUsed("Wave_Blue_01");
    EXPECT_TRUE(Unlocks().GetUsed("Wave_Blue_01"));
    EXPECT_FALSE(Preferences::Has("_UsedItem_Wave_Blue_01"));
    Preferences::SetInt("_UsedItem_Wave_Green_01", 1);
    EXPECT_TRUE(Unlocks().GetUsed("Wave_Green_01"));
    Unlocks().SetPermanentUsed("Wave_Ching_01");
    Restart();
    EXPECT_TRUE(Unlocks().GetUsed("Wave_Ching_01"));
    EXPECT_FALSE(Unlocks().IsUnlock("Wave_Blue_01"));
}

TEST_F(UnlockManagerTest, TheLookupsGroupItemsByUnlockKeyAndGuestsByKind) {
    const std::vector<std::string>* blue = GameDataSet::Instance().GetSameUnlockItems("Blue_01");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->size(), 6u);
    EXPECT_THAT(*GameDataSet::Instance().GetSameUnlockItems("S5_Sugar_Heart_01"), ElementsAre("S5_Sugar_Heart_01"));
    // A key without a group gives null rather than an empty list, so callers have to check before
    // they dereference.
    EXPECT_EQ(GameDataSet::Instance().GetSameUnlockItems("Flower_Gray_01"), nullptr);
    EXPECT_EQ(GameDataSet::Instance().GetSameUnlockItems(""), nullptr);
    EXPECT_THAT(GameDataSet::Instance().vipCharactersDataKeyList, ElementsAre("man_06", "woman_06"));
    EXPECT_THAT(GameDataSet::Instance().normalCharactersDataKeyList,
                ElementsAre("man_01", "man_03", "man_05", "woman_02", "woman_05", "woman_08"));
}

} // namespace
} // namespace velmora
