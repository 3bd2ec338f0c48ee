/*
 * Spawns groups of wanderers on a walkable floor and checks how many a group gets, where they
 * pause and what switching them on and off does. The fixture writes the prefabs, builds the floor,
 * lets a frame pass and then spawns the manager, whose configured points are its own children.
 * Tests read the wanderers back from the manager's list by object name. Visits are found by
 * stepping frames and comparing positions, so they cost game time.
 */
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "flow/FlowTest.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "room/wanderers/NavMoveControl.h"
#include "room/wanderers/NavMoveItemManager.h"

#include <fmt/format.h>

#include <set>

namespace velmora {
namespace {

/// Two groups of one on a floor: a stroller with an animator, three open points and one in the second room, and a
/// wanderer without an animator on points of its own. Wanderers sent to one point at once crowd round it without
/// ever arriving, so each walks alone here.
constexpr const char* wanderersJson = R"({"name": "Wanderers", "NavMoveItemManager": {"config": [
      {"speed": 3, "points": ["A", "B", "C"], "randomPrefabs": ["Prefabs/Wanderers/Stroller"], "randomCountRange": [1, 1],
       "needUnlockPoints": [{"unlockRoomCount": 2, "points": ["Second"]}]},
      {"speed": 3, "points": ["D", "E"], "randomPrefabs": ["Prefabs/Wanderers/Loner"], "randomCountRange": [1, 1]}]},
    "children": [{"name": "A", "position": [-4, 0, 0]}, {"name": "B", "position": [0, 0, 3]},
                 {"name": "C", "position": [4, 0, 0]}, {"name": "Second", "position": [0, 0, -4]},
                 {"name": "D", "position": [4, 0, 5]}, {"name": "E", "position": [-4, 0, 5]}]})";

class WanderersTest : public FlowTest {
protected:
    // The prefabs are written before the manager is spawned, because its config refers to them by
    // path.
    void SetUp() override {
        WriteContent("Prefabs/Wanderers/Stroller.json", R"({"name": "Stroller", "Animator": {"logWarnings": false}})");
        WriteContent("Prefabs/Wanderers/Loner.json", R"({"name": "Loner"})");
        Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "BoxCollider": {"size": [12, 1, 12]},
                  "NavMeshSurface": {}})");
        // The floor gets a frame to itself before the manager and its wanderers are put on it.
        Step();
        manager = Spawn(wanderersJson).Get<NavMoveItemManager>();
    }

    // Matches on the object's name, which each prefab here sets differently for its group. An
    // unknown name gives an empty list, so a caller that uses front() relies on the group having a
    // member.
    std::vector<NavMoveControl*> Group(std::string_view name) const {
        std::vector<NavMoveControl*> members;
        for (const auto& item : manager->MoveItems())
            if (item->Object().name == name)
                members.push_back(item.Get());
        return members;
    }

    /// The points at which the group's members paused over a long walk.
    std::set<std::string> PausesOver(std::string_view group, float seconds) {
        std::set<std::string> visited;
        const float end = Time::Now() + seconds;
        while (Time::Now() < end) {
            Step();
            // A pause counts for a point when the member is within reach of it. Wanderers are
            // skipped among the manager's children, or a pausing member would match its own
            // position and be listed as a point.
            for (NavMoveControl* member : Group(group))
                if (member->IsStaying())
                    for (const auto& point : manager->Object().Children())
                        if (!point->Get<NavMoveControl>() &&
                            NavMoveControl::CheckReachTarget(member->Object().Position(), point->Position()))
                            visited.insert(point->name);
        }
        return visited;
    }

    NavMoveItemManager* manager = nullptr;
};

TEST_F(WanderersTest, AGroupGetsACountFromItsRangeTopIncluded) {
    const std::pair<const char*, std::set<size_t>> cases[] = {
        {"", {2, 3, 4}}, {R"(, "randomCountRange": [3, 3])", {3}}, {R"(, "randomCountRange": [0, 1])", {0, 1}}};
    for (const auto& [range, counts] : cases) {
        std::set<size_t> seen;
        // If the counts are equally likely, thirty runs miss one of three with a chance of about 3
        // * (2/3)^30, or 1 in 64,000.
        for (int run = 0; run < 30; ++run) {
            // Doubled braces are literal ones for fmt; the single pair takes the range text.
            SceneObject& crowd = Spawn(fmt::format(R"({{"NavMoveItemManager": {{"config": [{{"points": ["P", "Q"],
                "randomPrefabs": ["Prefabs/Wanderers/Loner"]{}}}]}}, "children": [{{"name": "P"}},
                {{"name": "Q", "position": [1, 0, 0]}}]}})",
                                                   range));
            seen.insert(crowd.Get<NavMoveItemManager>()->MoveItems().size());
            crowd.DestroyNow();
        }
        EXPECT_EQ(seen, counts) << range;
    }
}

TEST_F(WanderersTest, GroupsAreMadeHiddenAndWanderOnlyOverTheOpenPointsOnceSwitchedOn) {
    // One member each is what the range [1, 1] must give.
    ASSERT_EQ(Group("Stroller").size(), 1u);
    ASSERT_EQ(Group("Loner").size(), 1u);
    for (const auto& item : manager->MoveItems())
        EXPECT_FALSE(item->Object().IsActiveSelf());

    manager->SetNavItemsEnable(true);
    for (const auto& item : manager->MoveItems())
        EXPECT_TRUE(item->Object().IsActive());
    // Equality also shows that "Second" stays closed while fewer than two rooms are unlocked.
    EXPECT_EQ(PausesOver("Stroller", 60.f), (std::set<std::string>{"A", "B", "C"}));

    // The count changes while the wanderers are on their way, without switching them off and on,
    // so the new point must be picked up as they go.
    GlobalManager::Instance().GetManager<PlayerManager>().playerData()->roomUnlockCount = 2;
    EXPECT_TRUE(PausesOver("Stroller", 90.f).contains("Second"));
    // The loner's group lists no points to unlock, so its two stay the same at two rooms.
    EXPECT_EQ(PausesOver("Loner", 30.f), (std::set<std::string>{"D", "E"}));

    manager->SetNavItemsEnable(false);
    for (const auto& item : manager->MoveItems())
        EXPECT_FALSE(item->Object().IsActiveSelf());
}

TEST_F(WanderersTest, OnlyAnAnimatedWandererStopsItsAgentWhilePausing) {
    manager->SetNavItemsEnable(true);
    NavMoveControl& stroller = *Group("Stroller").front();
    NavMoveControl& loner = *Group("Loner").front();
    ASSERT_TRUE(StepUntil([&] { return stroller.IsStaying(); }));
    EXPECT_FALSE(stroller.Agent()->IsEnabled());
    ASSERT_TRUE(StepUntil([&] { return loner.IsStaying(); }));
    EXPECT_TRUE(loner.Agent()->IsEnabled());
}

TEST_F(WanderersTest, SwitchingOnTwiceSendsNoOneAnywhereNew) {
    manager->SetNavItemsEnable(true);
    Step();
    std::vector<std::optional<Vec3>> goals;
    // Destinations are kept in list order and compared by index below, which needs the list to
    // stay in the same order.
    for (const auto& item : manager->MoveItems())
        goals.push_back(item->Agent()->Destination());
    manager->SetNavItemsEnable(true);
    for (size_t index = 0; index < goals.size(); ++index)
        EXPECT_EQ(manager->MoveItems()[index]->Agent()->Destination(), goals[index]);
}

} // namespace
} // namespace velmora
