/*
 * Checks the level catalogue: the order of the normal levels, the VIP levels offered beside them,
 * and the loading of level definitions. Normal levels carry the ids 1001 to 1030 and wrap around
 * at the end, while VIP levels 2001 to 2006 hang on the normal level that is their slot. Whether a
 * VIP level was served is kept through the UnlockManager, so it outlasts a Restart() until
 * ClearVIP() resets it.
 */
#include "flow/FlowTest.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "tables/LevelTemplate.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

class DataManagerTest : public FlowTest {
protected:
    // Looked up afresh at each call, so a test can go on using it after Restart() without holding
    // a reference from the run before.
    DataManager& Catalogue() { return GlobalManager::Instance().GetManager<DataManager>(false); }
};

TEST_F(DataManagerTest, NormalLevelsRunInIdOrderAndVipLevelsAreCountedApart) {
    DataManager& catalogue = Catalogue();
    EXPECT_EQ(catalogue.TotalLevelCount(), 30);
    EXPECT_EQ(catalogue.NormalLevelCount, 30);
    EXPECT_EQ(catalogue.VipLevelCount, 6);
    ASSERT_EQ(catalogue.normalLevelIDList.size(), 30u);
    for (int index = 0; index < 30; ++index)
        EXPECT_EQ(catalogue.normalLevelIDList[static_cast<size_t>(index)], 1001 + index);
    catalogue.ReloadLevelData();
    EXPECT_EQ(catalogue.NormalLevelCount, 30) << "a reload counts nothing again";
    EXPECT_EQ(catalogue.TotalLevelCount(), 30);
    EXPECT_EQ(catalogue.VipLevelCount, 6);
}

TEST_F(DataManagerTest, TheNextLevelWrapsAroundAndAVipLevelCountsAsItsSlot) {
    // 2001 is offered at slot 1004, so the level after it is 1004 + 1 = 1005; in the same way 2006
    // at slot 1023 leads to 1024. Ids outside the table, such as 999 and 0, lead to the first
    // level.
    const std::pair<int, int> cases[] = {{1001, 1002}, {1029, 1030}, {1030, 1001}, {2001, 1005},
                                         {2006, 1024}, {999, 1001},  {0, 1001}};
    for (const auto& [level, next] : cases)
        EXPECT_EQ(Catalogue().GetNextLevelID(level), next) << level;
    EXPECT_TRUE(Catalogue().IsLastLevel(1030));
    EXPECT_FALSE(Catalogue().IsLastLevel(2006));
    EXPECT_EQ(Catalogue().GetLevelIndex(1005), 4);
    EXPECT_EQ(Catalogue().GetLevelIndex(2001), -1);
}

TEST_F(DataManagerTest, ALevelIndexCountsRoundTheNormalLevels) {
    // Indexes past the end wrap, so 30 is the first level again and 31 the second. Negative ones
    // do not count backwards: -1 and -5 both give the last level.
    const std::pair<int, const char*> cases[] = {
        {0, "Levels/Level_01"},    {1, "Levels/B_Level_02"}, {29, "Levels/Level_30"}, {30, "Levels/Level_01"},
        {31, "Levels/B_Level_02"}, {-1, "Levels/Level_30"},  {-5, "Levels/Level_30"},
    };
    for (const auto& [index, path] : cases)
        EXPECT_EQ(PathOf(Catalogue().GetLevelByIndex(index)), path) << index;
}

TEST_F(DataManagerTest, VipLevelsAreKeyedByTheLevelDuringWhoseTurnTheyAreOffered) {
    DataManager& catalogue = Catalogue();
    const std::pair<int, const char*> offers[] = {{1004, "2001"}, {1008, "2002"}, {1011, "2003"},
                                                  {1013, "2004"}, {1016, "2005"}, {1023, "2006"}};
    for (const auto& [slot, vip] : offers) {
        ASSERT_NE(catalogue.GetSlotVIPLevelTemplateData(slot), nullptr) << slot;
        EXPECT_EQ(catalogue.GetSlotVIPLevelTemplateData(slot)->key, vip);
    }
    EXPECT_EQ(catalogue.GetSlotVIPLevelTemplateData(1005), nullptr);
    // The lookup goes one way, from slot to VIP level; a VIP id is not itself a slot.
    EXPECT_EQ(catalogue.GetSlotVIPLevelTemplateData(2001), nullptr);
    EXPECT_EQ(PathOf(catalogue.GetSlotVIPLevel(1008)), "Levels/Level_VIP_02");
    EXPECT_EQ(PathOf(catalogue.GetSlotVIPLevel(1009)), "none");

    // A slot such as 1004 answers true here although it is a normal level, because a VIP level is
    // offered on it.
    const std::pair<int, bool> vipLevels[] = {{1004, true}, {2001, true}, {1005, false}, {999, false}};
    for (const auto& [level, vip] : vipLevels)
        EXPECT_EQ(catalogue.IsVIPLevel(level), vip) << level;

    EXPECT_EQ(catalogue.CurrentGameStateType(), GameStateType::None);
    catalogue.SetCurrentLevelKey(2003);
    EXPECT_EQ(catalogue.CurrentGameStateType(), GameStateType::Start);
    EXPECT_TRUE(catalogue.CurrentLevelIsVIP());
    // CurrentLevelIsVIP() is stricter than IsVIPLevel(): 1011 is the slot of 2003 but does not
    // count as VIP itself.
    catalogue.SetCurrentLevelKey(1011);
    EXPECT_FALSE(catalogue.CurrentLevelIsVIP());
    catalogue.SetCurrentLevelKey(0);
    EXPECT_FALSE(catalogue.CurrentLevelIsVIP());
}

TEST_F(DataManagerTest, AServedVipLevelStaysServedUntilAPassIsComplete) {
    std::vector<std::string> unlocked;
    UnlockManager::Instance().OnUnlockedCallBack.Add(&errors, [&](const std::string& key) { unlocked.push_back(key); });
    EXPECT_TRUE(Catalogue().VIPValid(2001));
    Catalogue().SetVIPInvalid(2001);
    EXPECT_FALSE(Catalogue().VIPValid(2001));
    EXPECT_TRUE(Catalogue().VIPValid(2002));

    Restart();
    EXPECT_FALSE(Catalogue().VIPValid(2001));
    // The double underscore comes from joining the prefix "_UnlockItem_" to the key
    // "_VIPLevel_2001".
    EXPECT_EQ(Preferences::GetInt("_UnlockItem__VIPLevel_2001", -1), 1);

    Catalogue().ClearVIP();
    Restart();
    for (int vip = 2001; vip <= 2006; ++vip) {
        EXPECT_TRUE(Catalogue().VIPValid(vip)) << vip;
        // ClearVIP() writes 0 instead of deleting the preference; a deleted one would read -1
        // here.
        EXPECT_EQ(Preferences::GetInt("_UnlockItem__VIPLevel_" + std::to_string(vip), -1), 0) << vip;
    }
    Catalogue().SetVIPInvalid(2001);
    // Announced twice because the reset made the key unlockable again; the reset itself announces
    // nothing.
    EXPECT_THAT(unlocked, testing::ElementsAre("_VIPLevel_2001", "_VIPLevel_2001"));
}

TEST_F(DataManagerTest, DefinitionsLoadOnceAndAMissingOneIsReportedOnEveryRequest) {
    missingLevels = {"Levels/Level_05"};
    loads = 0;
    DataManager& catalogue = Catalogue();
    const AssetRef<LevelDefineAsset> first = catalogue.GetLevel(1001);
    EXPECT_EQ(catalogue.GetLevel(1001), first);
    EXPECT_EQ(catalogue.GetLevelDefineData(1001), first);
    EXPECT_EQ(loads, 1);
    for (int request = 0; request < 2; ++request) {
        EXPECT_FALSE(catalogue.GetLevel(1005));
        EXPECT_TRUE(errors.Take("加载关卡不存在，地址Levels/Level_05"));
    }
    // One load for 1001, which was then cached, and two for 1005: a failed load is not remembered,
    // so it is tried and reported again.
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(catalogue.GetLevel(1031)) << "quietly";
    EXPECT_EQ(catalogue.GetLevelTemplateData(1031), nullptr);
    EXPECT_TRUE(errors.Take("1031  Level表中不存在"));
    catalogue.ReloadLevelData();
    EXPECT_NE(catalogue.GetLevel(1001), first) << "a reload empties the cache";
    missingLevels.clear();
}

} // namespace
} // namespace velmora
