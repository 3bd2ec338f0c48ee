/*
 * Checks how items are drawn from pools of locked items and how unlocking moves them to the
 * unlocked lists. A request is a string of parts joined by "|", where a part names a pool, the
 * unlocked items of a pool, or a single item. The pools are built on first use of the instance and
 * afterwards follow the unlock manager, so whether a test unlocks before or after that moment
 * decides which path it covers. The helpers wrap the calls that fill a result list and read the
 * item table directly for the expected keys.
 */
#include "flow/items/SelectableItemRandom.h"
#include "engine/core/Random.h"
#include "flow/FlowTest.h"
#include "flow/items/UnlockManager.h"
#include "tables/ScrollItemTemplate.h"

#include <gmock/gmock.h>

#include <set>

namespace velmora {
namespace {

using testing::ElementsAre;

class SelectableItemRandomTest : public FlowTest {
protected:
    static SelectableItemRandom& Pools() { return SelectableItemRandom::Instance(); }

    static std::vector<std::string> Draw(const std::string& pools, bool fixed = false,
                                         const std::vector<std::string>* ignore = nullptr) {
        std::vector<std::string> results;
        Pools().RandomSelectableItems(pools, results, ignore, fixed);
        return results;
    }
    static std::vector<std::string> Unlocked(const std::string& pools) {
        std::vector<std::string> results;
        Pools().GetPoolsUnlockedItemList(pools, results);
        return results;
    }
    // Keeps the order of the table and ignores the lock state. Tests rely on that order to know
    // which candidate is last.
    static std::vector<std::string> PoolOf(const std::string& pool) {
        std::vector<std::string> keys;
        for (const ScrollItemTemplate& item : ScrollItemTemplate::Dic())
            if (item.PoolType == pool)
                keys.push_back(item.key);
        return keys;
    }
    static void UnlockAll(const std::string& pool) {
        for (const std::string& key : PoolOf(pool))
            UnlockManager::Instance().SetPermanentUnlock(*ScrollItemTemplate::Tem(key), false);
    }
};

TEST_F(SelectableItemRandomTest, AFreshPlayerGetsDifferentLockedItemsOnePerPoolKey) {
    // G is named twice, so a draw takes two different items from it and then one from A, in the
    // order of the request.
    EXPECT_TRUE(Unlocked("G|G|A").empty());
    const std::vector<std::string> greens = PoolOf("G"), creams = PoolOf("A");
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // Twenty fixed seeds vary the draws yet keep a failure repeatable.
        Random::Seed(seed);
        const auto drawn = Draw("G|G|A");
        ASSERT_EQ(drawn.size(), 3u) << seed;
        EXPECT_NE(drawn[0], drawn[1]);
        EXPECT_THAT(greens, testing::Contains(drawn[0]));
        EXPECT_THAT(greens, testing::Contains(drawn[1]));
        EXPECT_THAT(creams, testing::Contains(drawn[2]));
        EXPECT_NE(drawn[2], creams.back()) << "the last candidate is skipped";
    }
}

TEST_F(SelectableItemRandomTest, TheDrawSkipsTheLastCandidateUnlessItIsTheOnlyOne) {
    const std::vector<std::string> ears = PoolOf("I");
    ASSERT_THAT(ears, ElementsAre("S5_CatEars_Pink_01", "S5_Catears_Blue_01", "S5_Catears_Blue_02"));
    Random::Seed(7);
    std::set<std::string> seen;
    for (int draw = 0; draw < 40; ++draw)
        seen.insert(Draw("I").at(0));
    // Of three candidates only the first two can come up, and forty draws are enough to see both.
    EXPECT_EQ(seen, (std::set<std::string>{"S5_CatEars_Pink_01", "S5_Catears_Blue_01"}));

    UnlockManager::Instance().SetPermanentUnlock("Pink_01", false);
    UnlockManager::Instance().SetPermanentUnlock("Blue_01", false);
    // With two of the three unlocked, one candidate is left, and then the last one is drawn after
    // all.
    EXPECT_THAT(Draw("I"), ElementsAre("S5_Catears_Blue_02"));
    EXPECT_THAT(Unlocked("I"), ElementsAre("S5_CatEars_Pink_01", "S5_Catears_Blue_01"));
}

TEST_F(SelectableItemRandomTest, AnUnlockMovesTheItemAtOnceAndOnlyOnce) {
    // Builds the pools before the unlocks, so that the items have to be moved by the manager's
    // notification and not by the initial sorting.
    Pools();
    UnlockManager::Instance().SetPermanentUnlock(*ScrollItemTemplate::Tem("S5_WaveRoll_S_Pink_02"), false);
    UnlockManager::Instance().SetPermanentUnlock(*ScrollItemTemplate::Tem("S5_Wave_S_Purple_01"), false);
    EXPECT_THAT(Unlocked("G"), ElementsAre("S5_WaveRoll_S_Pink_02", "S5_Wave_S_Purple_01"));
    // Unlocking again, or raising the event by hand, must not list an item a second time.
    UnlockManager::Instance().SetTemporaryUnlock("S5_WaveRoll_S_Pink_02");
    UnlockManager::Instance().OnUnlockedCallBack.Raise("S5_Wave_S_Purple_01");
    EXPECT_THAT(Unlocked("G"), ElementsAre("S5_WaveRoll_S_Pink_02", "S5_Wave_S_Purple_01"));
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_THAT(Draw("G"),
                    testing::Not(testing::Contains(testing::AnyOf("S5_WaveRoll_S_Pink_02", "S5_Wave_S_Purple_01"))));
}

TEST_F(SelectableItemRandomTest, ItemsUnlockedBeforeThePoolsAreBuiltStartUnlocked) {
    UnlockManager::Instance().SetPermanentUnlock("Blue_03", false);
    EXPECT_THAT(Unlocked("C|I|J|C"), ElementsAre("S5_Paper_Blue_02", "S5_Catears_Blue_02", "S5_Wool_Blue_02"));
}

TEST_F(SelectableItemRandomTest, AnEmptyLockedPoolEndsTheWholeRequest) {
    UnlockAll("G");
    EXPECT_EQ(Unlocked("G|G|A"), PoolOf("G")) << "G is named twice and listed once";
    // G has no locked item left, and that empties the entire result, including what A could have
    // given.
    EXPECT_TRUE(Draw("G|G|A").empty()) << "not even A";
    // The `fixed` flag lifts this: G then gives one of its items although all are unlocked.
    const auto fallback = Draw("G|A", true);
    ASSERT_EQ(fallback.size(), 2u);
    EXPECT_THAT(PoolOf("G"), testing::Contains(fallback[0]));
    EXPECT_THAT(PoolOf("A"), testing::Contains(fallback[1]));
}

TEST_F(SelectableItemRandomTest, PoolKeysMayNameAnItemOrTheUnlockedItems) {
    // Nothing in G is unlocked yet, so that part adds nothing, but unlike an empty locked pool it
    // does not cancel the rest.
    EXPECT_THAT(Draw("Wave_Pink_01|Unlock_G"), ElementsAre("Wave_Pink_01"));
    UnlockManager::Instance().SetPermanentUnlock(*ScrollItemTemplate::Tem("S5_WaveRoll_S_Pink_01"), false);
    UnlockManager::Instance().SetPermanentUnlock(*ScrollItemTemplate::Tem("S5_WaveRoll_S_Pink_02"), false);
    // The result is certain without a seed: two items of G are unlocked, the last candidate is
    // skipped, and so only S5_WaveRoll_S_Pink_01 can be drawn.
    EXPECT_THAT(Draw("Unlock_G|Wave_Pink_01|S5_WaveRoll_S_Pink_01"),
                ElementsAre("S5_WaveRoll_S_Pink_01", "Wave_Pink_01", "S5_WaveRoll_S_Pink_01"))
        << "an item key is taken as it is, even twice";
    EXPECT_THAT(Draw("Any_Unlock_G"), testing::SizeIs(1)) << "only a first part of Unlock draws the unlocked";
    EXPECT_TRUE(Draw("K").empty());
}

TEST_F(SelectableItemRandomTest, ADrawWhoseCandidatesAreAllIgnoredGivesNothing) {
    const std::vector<std::string> ears = PoolOf("I");
    EXPECT_TRUE(Draw("I", false, &ears).empty());
    const std::vector<std::string> twoOfThem(ears.begin(), ears.begin() + 2);
    // Ignored keys are removed before the last candidate is skipped. One of three remains here,
    // and as the only one it is drawn; the other order would leave nothing.
    EXPECT_THAT(Draw("I", false, &twoOfThem), ElementsAre("S5_Catears_Blue_02"));
}

} // namespace
} // namespace velmora
