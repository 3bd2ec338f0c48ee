/*
 * Reads a small game definition from JSON and checks both the values given and the defaults that
 * fill in for omitted fields.
 */
#include "flow/items/GameDefineAsset.h"
#include "cake/level/LevelDefineAsset.h"
#include "engine/scene/Assets.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using GameDefineAssetTest = EngineTest;

TEST_F(GameDefineAssetTest, ListsNormalAndVipLevelsWithTheirDefaults) {
    // Each list has one empty entry, which must still count and take the defaults: level 1001 with
    // no predecessor, shown as -1, and 2001 for `BKLevelID`.
    WriteContent("Data/Game.json", R"({"levelDefines": [{}, {"levelID": 1002, "unlockedAfter": 1001}],
        "vipLevelDefines": [{"levelID": 2003, "BKLevelID": 2103}, {}]})");
    const AssetRef<GameDefineAsset> game = Assets::Load<GameDefineAsset>("Data/Game");
    ASSERT_TRUE(game);
    ASSERT_EQ(game->levelDefines.size(), 2u);
    EXPECT_EQ(game->levelDefines[0].levelID, 1001);
    EXPECT_EQ(game->levelDefines[0].unlockedAfter, -1);
    EXPECT_EQ(game->levelDefines[1].unlockedAfter, 1001);
    ASSERT_EQ(game->vipLevelDefines.size(), 2u);
    EXPECT_EQ(game->vipLevelDefines[0].BKLevelID, 2103);
    EXPECT_EQ(game->vipLevelDefines[1].BKLevelID, 2001);
    EXPECT_FALSE(game->vipLevelDefines[1].levelDefineAsset);
}

} // namespace
} // namespace velmora
