/*
 * Draws random scroll items from locked and unlocked pools and checks which keys may come out and
 * which errors are logged when a pool cannot serve. Randomness is met by repeating a draw, and
 * expected errors are taken from the log by their text.
 */
#include "flow/items/RandomTool.h"
#include "flow/FlowTest.h"
#include "tables/ScrollItemTemplate.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using RandomToolTest = FlowTest;

TEST_F(RandomToolTest, ADrawAvoidsUsedKeysUntilItGivesUp) {
    const std::vector<std::string> used = {"S5_Wave_S_Rainbow_LV1", "S5_Wave_Orange_01", "S5_Wave_Purple_01"};
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_THAT(used, testing::Not(testing::Contains(*RandomTool::RandomScrollItemKey("A", false, &used, 0))));

    // With every key of the pool used, the draw still returns one of them and logs an error, so
    // callers get a repeat instead of nothing. A pool without data gives no key at all.
    const std::vector<std::string> all = {"S5_Wave_S_Rainbow_LV1", "S5_Wave_Orange_01", "S5_Wave_Purple_01",
                                          "S5_Wave_Red_01",        "S5_Wave_Yellow_01", "S5_Wave_Orange_02",
                                          "S5_Wave_Purple_03"};
    EXPECT_THAT(RandomTool::RandomScrollItemKey("A", false, &all, 0).value_or("none"), testing::StartsWith("S5_Wave_"));
    EXPECT_TRUE(errors.Take("随机无法获取，检查scroll表,type:A  isUnlock:False usedkeys"));

    EXPECT_EQ(RandomTool::RandomScrollItemKey("K", true, nullptr, 0), std::nullopt);
    EXPECT_TRUE(errors.Take("类型K没有数据，检查scroll表"));
}

TEST_F(RandomToolTest, AnItemMovedToTheUnlockedPoolIsDrawnFromThere) {
    // Builds the pools, in which the unlocked side of A starts out empty.
    RandomTool::Init();
    EXPECT_EQ(RandomTool::RandomScrollItemKey("A", true, nullptr, 0), std::nullopt);
    EXPECT_TRUE(errors.Take("类型A没有数据，检查scroll表"));
    RandomTool::LockItemToUnlock("S5_Wave_Orange_01");
    EXPECT_EQ(RandomTool::RandomScrollItemKey("A", true, nullptr, 0), "S5_Wave_Orange_01");
    // The first call took the item out of the locked pool, so the second finds nothing to move and
    // reports it.
    RandomTool::LockItemToUnlock("S5_Wave_Orange_01");
    EXPECT_TRUE(errors.Take("传入的解锁物品不存在池子中:S5_Wave_Orange_01"));
    for (int draw = 0; draw < 10; ++draw) {
        const ScrollItemTemplate* item =
            ScrollItemTemplate::Tem(*RandomTool::RandomScrollItemKey("", true, nullptr, 0));
        EXPECT_TRUE(item->PoolType.empty() && !item->IsLocked) << item->key << ": items without a pool share one";
    }
}

} // namespace
} // namespace velmora
