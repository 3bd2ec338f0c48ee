/*
 * Plays the room as a whole: the menu directs the guest queue, the wanderers, the camera and the
 * input block, and the tests act through its buttons. SetUp writes the guest and wanderer prefabs,
 * and EnterShop sets the player's level and spawns the shop, which brings in the guests without
 * further calls. From then on the tests step time and watch the menu's mode and flags, the guest
 * list and whether input is blocked.
 */
#include "engine/scene/World.h"
#include "flow/FlowTest.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "framework/input/InputBloker.h"
#include "room/guests/GuestControl.h"
#include "room/guests/GuestManager.h"
#include "room/menu/MainSceneMenuViewModel.h"
#include "room/wanderers/NavMoveControl.h"
#include "room/wanderers/NavMoveItemManager.h"

#include <fmt/format.h>

namespace velmora {
namespace {

// A model is written for each of these keys, so whichever guest is chosen finds a simple body to
// load.
constexpr const char* characters[] = {"man_01",   "man_03",   "man_05",   "man_06",
                                      "woman_02", "woman_05", "woman_06", "woman_08"};

// The GiveWay box reaches 1.5 units to each side and the Leave box 3, so a guest coming nearer
// enters the larger one first.
constexpr const char* guestBody = R"({"name": "Guest", "tag": "Guest",
    "CapsuleCollider": {"radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]},
    "NavMeshAgent": {"enabled": false, "radius": 0.3},
    "NavMeshObstacle": {"enabled": false, "shape": "Capsule", "radius": 0.35},
    "GuestControl": {"giveWayTrigger": "GiveWay", "leaveTrigger": "Leave", "walkSpeedCurve": [[0, 1], [1, 1]]},
    "children": [
      {"name": "GiveWay", "BoxCollider": {"isTrigger": true, "size": [3, 2, 3], "center": [0, 1, 0]},
       "PluggableTrigger": {}},
      {"name": "Leave", "BoxCollider": {"isTrigger": true, "size": [6, 2, 6], "center": [0, 1, 0]},
       "PluggableTrigger": {}}]})";

/// A shop with everything the room menu directs, but no screens: the queue, the wanderers and the camera.
constexpr const char* shopJson = R"({"name": "Shop", "InputBloker": {}, "children": [
    {"name": "floor", "position": [0, -0.5, -2], "BoxCollider": {"size": [16, 1, 16]}, "NavMeshSurface": {}},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, 6], "Camera": {}},
    {"name": "PBase", "P000_MainScene": {}},
    {"name": "Rig", "children": [{"name": "ArtCamera", "position": [0, 3, -4]}, {"name": "Touch"},
      {"name": "Control", "CameraControl": {"mCameraControl": "Rig", "mArtCamera": "ArtCamera",
        "mMainTouch": "Touch", "buildxRange": [-2, 2], "buildzRange": [-2, 2], "buildminDistance": 3,
        "buildmaxDistance": 8, "guestminDistance": 5, "guestmaxDistance": 5}}]},
    {"name": "Wanderers", "NavMoveItemManager": {"config": [{"speed": 2, "points": ["W1", "W2"],
        "randomPrefabs": ["Prefabs/Wanderers/Loner"], "randomCountRange": [1, 1]}]},
     "children": [{"name": "W1", "position": [-4, 0, 4]}, {"name": "W2", "position": [4, 0, 4]}]},
    {"name": "Queue", "GuestManager": {"guestControlPrefab": "Prefabs/Guest/GuestControl",
        "randomSpawnPoints": ["Spawn"], "randomLeavePoints": ["Exit"], "guestWaitPoints": ["Q0", "Q1", "Q2", "Q3"],
        "giveWayPoints": [{"giveWayRandom": ["A0"]}, {"giveWayRandom": ["A1"]}, {"giveWayRandom": ["A2"]},
                          {"giveWayRandom": ["A3"]}]},
     "children": [{"name": "Spawn", "position": [-5, 0, -6]}, {"name": "Exit", "position": [5, 0, -6]},
       {"name": "Q0"}, {"name": "Q1", "position": [0, 0, -1.5]}, {"name": "Q2", "position": [0, 0, -3]},
       {"name": "Q3", "position": [0, 0, -4.5]}, {"name": "A0", "position": [1.6, 0, 0]},
       {"name": "A1", "position": [1.6, 0, -1.5]}, {"name": "A2", "position": [1.6, 0, -3]},
       {"name": "A3", "position": [1.6, 0, -4.5]}]},
    {"name": "Menu", "MainSceneMenuViewModel": {"navItemManager": "Wanderers", "guestViewModel": "Queue",
        "cameraControl": "Control"}}]})";

class RoomLoopTest : public FlowTest {
protected:
    // The prefabs are written here, ahead of EnterShop, because guests are created as soon as the
    // shop starts.
    void SetUp() override {
        WriteContent("Prefabs/Guest/GuestControl.json", guestBody);
        for (const char* key : characters)
            WriteContent(fmt::format("Prefabs/Guest/{}.json", key), fmt::format(R"({{"name": "{}"}})", key));
        WriteContent("Prefabs/Wanderers/Loner.json", R"({"name": "Loner"})");
    }

    // The level is stored before the shop is spawned, since the menu decides from it whether a VIP
    // comes: 1001 brings two ordinary guests, while 1004 brings a VIP with level 2001.
    void EnterShop(int nextLevel) {
        GlobalManager::Instance().GetManager<PlayerManager>().playerData()->currentLevel = nextLevel;
        shop = &Spawn(shopJson);
        menu = shop->Find("Menu")->Get<MainSceneMenuViewModel>();
        queue = shop->Find("Queue")->Get<GuestManager>();
        wanderer = shop->Find("Wanderers")->Get<NavMoveItemManager>();
        Step();
    }

    // Any value other than zero counts as blocked, whoever set it.
    bool Blocked() const { return shop->Get<InputBloker>()->inputBlockState != 0; }
    bool HeadIn(const char* state) const {
        return !queue->Guests().empty() && queue->Guests().front()->HSM()->In(std::string(state));
    }

    // These stay null until EnterShop has run, and the scene owns what they point to.
    SceneObject* shop = nullptr;
    MainSceneMenuViewModel* menu = nullptr;
    GuestManager* queue = nullptr;
    NavMoveItemManager* wanderer = nullptr;
};

using States = GuestControl::GuestControlState;

TEST_F(RoomLoopTest, GuestsQueueAndOrderThenBuildModeClearsThemAndBackFromItTheyWalkIn) {
    EnterShop(1001);
    EXPECT_EQ(menu->Mode(), MainSceneState::guest);
    EXPECT_EQ(queue->Guests().size(), 2u);
    // Input stays blocked while the guests are coming and is released by the time the start button
    // shows.
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(StepUntil([&] { return menu->ShowStartButton(); }));
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(menu->ShowVIP());
    // The count range [1, 1] yields one wanderer, so front() is the whole crowd. It is hidden in
    // guest mode and shown in build mode.
    EXPECT_FALSE(wanderer->MoveItems().front()->Object().IsActiveSelf());

    menu->BuildButton()->Execute();
    EXPECT_EQ(menu->Mode(), MainSceneState::build);
    // Build mode empties the queue within the call, before another step is taken.
    EXPECT_TRUE(queue->Guests().empty());
    EXPECT_TRUE(wanderer->MoveItems().front()->Object().IsActiveSelf());
    EXPECT_TRUE(Blocked());
    // The change of mode blocks input for a time: it is still blocked after 1.2 seconds and free
    // after 1.4.
    StepSeconds(1.2f);
    EXPECT_TRUE(Blocked());
    StepSeconds(0.2f);
    EXPECT_FALSE(Blocked());

    menu->ClickBackToGuest();
    EXPECT_EQ(menu->Mode(), MainSceneState::guest);
    EXPECT_FALSE(wanderer->MoveItems().front()->Object().IsActiveSelf());
    ASSERT_EQ(queue->Guests().size(), 2u);
    Step();
    // Coming back, the guests enter from the spawn point, unlike on first entry to the shop, when
    // they start close to their places.
    EXPECT_LT(glm::distance(queue->Guests().front()->Object().Position(), shop->Find("Queue/Spawn")->Position()), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return menu->ShowStartButton(); }));
    // Going to build mode and back must not move the player on to another level.
    EXPECT_EQ(menu->NextLevelKey(), 1001);
}

TEST_F(RoomLoopTest, ASkippedVipIsServedAndLeavesAndTheNextGuestOrders) {
    EnterShop(1004);
    EXPECT_EQ(menu->VipLevelKey(), 2001);
    ASSERT_TRUE(queue->HasVIP());
    ASSERT_TRUE(StepUntil([&] { return menu->ShowVIP(); }));
    EXPECT_FALSE(menu->ShowStartButton());
    menu->SkipVIPButton()->Execute();
    // Skipping uses up the VIP's level at once, before the VIP has left the queue.
    EXPECT_FALSE(GlobalManager::Instance().GetManager<DataManager>().VIPValid(2001));
    // The flag and the list are awaited together, since the VIP has to be gone from both before
    // the next guest can order.
    ASSERT_TRUE(StepUntil([&] { return !menu->ShowVIP() && !queue->HasVIP(); }));
    ASSERT_TRUE(StepUntil([&] { return menu->ShowStartButton(); }));
    // As in the queue's own tests, the bubble may come one step after the start button.
    Step();
    EXPECT_TRUE(menu->ShowBubbleImage());
}

} // namespace
} // namespace velmora
