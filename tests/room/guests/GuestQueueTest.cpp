/*
 * Runs a guest queue in a small navigable shop and checks where guests stand, which state their
 * state machines are in and what the room menu shows. BuildShop writes the prefab files, then
 * spawns floor, camera, menu and queue. A test starts the line with StartGuestTimeLine, whose
 * first flag makes the guests walk in from the spawn point and whose second asks for a VIP. It
 * then steps the world until the guests reach a state, and compares places, list and menu flags.
 * Guests are addressed by their index in the queue's current list, so an index means another guest
 * once somebody has left.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "flow/FlowTest.h"
#include "room/guests/GuestControl.h"
#include "room/guests/GuestManager.h"
#include "room/menu/MainSceneMenuViewModel.h"

#include <fmt/format.h>

namespace velmora {
namespace {

using States = GuestControl::GuestControlState;

// The two VIP keys below are in this list too, so spoiling man_06 and woman_06 still leaves six
// models that load.
constexpr const char* allCharacters[] = {"man_01",   "man_03",   "man_05",   "man_06",
                                         "woman_02", "woman_05", "woman_06", "woman_08"};
// The VIP's key may be either of these, so the test looks it up here rather than expecting one.
constexpr const char* vipCharacters[] = {"man_06", "woman_06"};

/// A guest body with the two volumes: the give-way one round it, the leave one enclosing that and reaching 3 units.
constexpr const char* guestBody = R"({"name": "Guest", "tag": "Guest",
    "CapsuleCollider": {"radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]},
    "NavMeshAgent": {"enabled": false, "radius": 0.3},
    "NavMeshObstacle": {"enabled": false, "shape": "Capsule", "radius": 0.35},
    "GuestControl": {"bubblePosNodeName": "Head", "bubblePosOffset": [0, 0.5, 0], "giveWayTrigger": "GiveWay",
                     "leaveTrigger": "Leave", "walkSpeedCurve": [[0, 1], [1, 1]]},
    "children": [
      {"name": "Head", "position": [0, 1.5, 0]},
      {"name": "GiveWay", "BoxCollider": {"isTrigger": true, "size": [3, 2, 3], "center": [0, 1, 0]},
       "PluggableTrigger": {}},
      {"name": "Leave", "BoxCollider": {"isTrigger": true, "size": [6, 2, 6], "center": [0, 1, 0]},
       "PluggableTrigger": {}}]})";

/// A shop floor with the queue along −Z in front of the counter at the origin, and the camera beyond it on +Z.
constexpr const char* queueJson = R"({"name": "Queue", "GuestManager": {
      "guestControlPrefab": "Prefabs/Guest/GuestControl",
      "randomSpawnPoints": ["Spawn"], "randomLeavePoints": ["Exit"],
      "guestWaitPoints": ["Wait0", "Wait1", "Wait2", "Wait3"],
      "giveWayPoints": [{"giveWayRandom": ["Aside0"]}, {"giveWayRandom": ["Aside1"]},
                        {"giveWayRandom": ["Aside2"]}, {"giveWayRandom": ["Aside3"]}]},
    "children": [
      {"name": "Spawn", "position": [-5, 0, -6]}, {"name": "Exit", "position": [5, 0, -6]},
      {"name": "Wait0", "position": [0, 0, 0]}, {"name": "Wait1", "position": [0, 0, -1.5]},
      {"name": "Wait2", "position": [0, 0, -3]}, {"name": "Wait3", "position": [0, 0, -4.5]},
      {"name": "Aside0", "position": [1.6, 0, 0]}, {"name": "Aside1", "position": [1.6, 0, -1.5]},
      {"name": "Aside2", "position": [1.6, 0, -3]}, {"name": "Aside3", "position": [1.6, 0, -4.5]}]})";

// The menu and queue pointers are null until BuildShop has run, and the helpers use them
// unchecked, so a test calls BuildShop before anything else.
class GuestQueueTest : public FlowTest {
protected:
    /// Writes a model for each character, and one that cannot be loaded for those left out, so that the game's own
    /// models do not show through.
    void BuildShop(std::initializer_list<std::string_view> missingModels = {}) {
        // The path has to match guestControlPrefab in queueJson, which leaves out the extension.
        WriteContent("Prefabs/Guest/GuestControl.json", guestBody);
        for (const char* key : allCharacters) {
            // A key in missingModels gets an empty array instead of an object, so its template
            // fails to load.
            const bool missing = std::find(missingModels.begin(), missingModels.end(), key) != missingModels.end();
            WriteContent(fmt::format("Prefabs/Guest/{}.json", key),
                         missing ? std::string("[]") : fmt::format(R"({{"name": "{}"}})", key));
        }
        // The box is one unit thick and centred at y = -0.5, so its top lies at y = 0, level with
        // the wait points. In z it runs from -10 to 6, which takes in the spawn and exit points at
        // z = -6.
        Spawn(R"({"name": "floor", "position": [0, -0.5, -2], "BoxCollider": {"size": [16, 1, 16]},
                  "NavMeshSurface": {}})");
        Spawn(R"({"name": "camera", "position": [0, 3, 6], "Camera": {}})");
        menu = &Spawn(R"({"name": "Menu", "MainSceneMenuViewModel": {}})").Get<MainSceneMenuViewModel>()[0];
        queue = &Spawn(queueJson).Get<GuestManager>()[0];
        Step();
    }

    // at() throws for an index past the end, and a negative one becomes huge and throws as well,
    // so a guest who is gone fails the test instead of being read out of bounds.
    GuestControl& Guest(int index) const { return *queue->Guests().at(static_cast<size_t>(index)); }
    bool In(int index, const char* state) const { return Guest(index).HSM()->In(std::string(state)); }
    // The name must be one of the children in queueJson, since the result of Find is used
    // unchecked.
    Vec3 Place(const char* name) const { return queue->Object().Find(name)->Position(); }
    // Uses the guests' own arrival check, so the tolerance is the one they stop by and no second
    // value has to be kept in step here.
    bool StandsAt(const GuestControl& guest, const char* place) const {
        return GuestControl::CheckReachTarget(guest.Object().Position(), Place(place));
    }
    // The list is read afresh at each step, so guests who leave meanwhile no longer count. An
    // empty list passes at once, because all_of holds for an empty range; the number of guests has
    // to be checked separately.
    [[nodiscard]] bool AllIdle() {
        return StepUntil([&] {
            return std::all_of(queue->Guests().begin(), queue->Guests().end(),
                               [](const auto& guest) { return guest->HSM()->In(std::string(States::IdleState)); });
        });
    }

    MainSceneMenuViewModel* menu = nullptr;
    GuestManager* queue = nullptr;
};

TEST_F(GuestQueueTest, ArrivingInTheRoomTwoGuestsStepOntoTheirPlacesAndTheHeadOrders) {
    BuildShop();
    queue->StartGuestTimeLine(false, false);
    ASSERT_EQ(queue->Guests().size(), 2u);
    EXPECT_FALSE(queue->HasVIP());
    // The body prefab brings three children, Head, GiveWay and Leave, and the model is attached
    // after them, so the last child is the model. Its name equals the key because BuildShop writes
    // it that way.
    EXPECT_EQ(menu->normalCharacterKey, Guest(0).Object().Child(Guest(0).Object().ChildCount() - 1).name);
    // Without walking in, a guest starts one unit behind its place: Wait1 is at z = -1.5, so this
    // one begins at -2.5.
    EXPECT_NEAR(Guest(1).Object().Position().z, Place("Wait1").z - 1.f, 1e-4f);
    Step(2);
    EXPECT_TRUE(In(0, States::EnterQueueState));
    EXPECT_FLOAT_EQ(Guest(0).Agent()->speed, GuestControl::speedUpSpeed);
    EXPECT_FALSE(menu->ShowBubbleImage());

    ASSERT_TRUE(AllIdle());
    EXPECT_TRUE(StandsAt(Guest(0), "Wait0"));
    EXPECT_TRUE(StandsAt(Guest(1), "Wait1"));
    EXPECT_TRUE(menu->ShowStartButton());
    EXPECT_FALSE(menu->ShowVIP());
    // The start button is already on when the guests idle, but the bubble is given one more step
    // to appear.
    Step();
    EXPECT_TRUE(menu->ShowBubbleImage());
    // The Head child is 1.5 above the guest's origin and bubblePosOffset adds 0.5, which makes 2.
    EXPECT_NEAR(glm::distance(queue->GetBubbleTargetPosition(), Guest(0).Object().Position()), 2.f, 1e-3f);
    // Turned to the camera beyond the counter.
    EXPECT_GT(Guest(0).Object().Forward().z, 0.9f);

    queue->ClearGuests();
    Step();
    // With nobody in the list the bubble target falls back to the zero vector.
    EXPECT_EQ(queue->GetBubbleTargetPosition(), Vec3(0.f));
    EXPECT_FALSE(menu->ShowBubbleImage());
}

TEST_F(GuestQueueTest, AVipWalkingInTakesTheCounterAndTheOthersFollowItIntoTheLine) {
    BuildShop();
    // With both flags set the list holds the VIP at index 0 and two ordinary guests behind it.
    queue->StartGuestTimeLine(true, true);
    ASSERT_EQ(queue->Guests().size(), 3u);
    EXPECT_TRUE(Guest(0).IsVIP());
    EXPECT_NE(std::find(std::begin(vipCharacters), std::end(vipCharacters), menu->vipCharacterKey),
              std::end(vipCharacters));
    // The ordinary guest must not wear the same model as the VIP, although both keys come from the
    // same eight.
    EXPECT_NE(menu->normalCharacterKey, menu->vipCharacterKey);
    Step(2);
    EXPECT_TRUE(In(0, States::EnterQueueState));
    // The guests set off one after another, so after two steps the second has not started yet.
    EXPECT_TRUE(In(1, States::NormalState));

    ASSERT_TRUE(AllIdle());
    EXPECT_TRUE(StandsAt(Guest(0), "Wait0"));
    EXPECT_TRUE(StandsAt(Guest(1), "Wait1"));
    EXPECT_TRUE(StandsAt(Guest(2), "Wait2"));
    EXPECT_TRUE(menu->ShowVIP());
    EXPECT_FALSE(menu->ShowStartButton());
    EXPECT_FALSE(menu->ShowBubbleImage());

    GuestControl* vip = &Guest(0);
    // A Ref turns false when its object is destroyed. It shows that the VIP drops out of the list
    // first and its body goes on existing for a while, which a raw pointer could not tell.
    const Ref<SceneObject> vipObject = &vip->Object();
    queue->VIPGoAway();
    Step(2);
    EXPECT_FALSE(menu->ShowVIP());
    ASSERT_EQ(queue->Guests().size(), 2u);
    EXPECT_TRUE(vipObject);
    ASSERT_TRUE(StepUntil([&] { return !vipObject; }));
    ASSERT_TRUE(AllIdle());
    // The indices have moved up: this is the guest who was Guest(1) while the VIP was there.
    EXPECT_TRUE(StandsAt(Guest(0), "Wait0"));
    EXPECT_TRUE(StandsAt(Guest(1), "Wait1"));
    EXPECT_TRUE(menu->ShowStartButton());
    Step();
    EXPECT_TRUE(menu->ShowBubbleImage());
}

TEST_F(GuestQueueTest, AVipCuttingInMakesTheGuestAtTheCounterStepAsideAndReturnWhenItLeaves) {
    BuildShop();
    // Here the VIP cuts in on a line already in the room, so there is one ordinary guest, not two.
    // The VIP still takes index 0.
    queue->StartGuestTimeLine(false, true);
    ASSERT_EQ(queue->Guests().size(), 2u);
    EXPECT_TRUE(queue->JumpQueue());
    // Index 1 would normally mean Wait1, but while the queue is being jumped the ordinary guest
    // keeps the counter as its place.
    EXPECT_EQ(queue->GetQueueTF(Guest(1)), queue->Object().Find("Wait0"));

    // Waiting for this state first proves that the guest really gave way, before both are expected
    // to idle.
    ASSERT_TRUE(StepUntil([&] { return In(1, States::GiveWayState); }));
    ASSERT_TRUE(StepUntil([&] { return In(0, States::IdleState) && In(1, States::IdleState); }));
    EXPECT_TRUE(StandsAt(Guest(0), "Wait0"));
    // Aside0 is the first entry of giveWayPoints and so belongs to Wait0, the first wait point.
    EXPECT_TRUE(StandsAt(Guest(1), "Aside0"));
    EXPECT_TRUE(menu->ShowVIP());
    EXPECT_FALSE(menu->ShowStartButton());

    queue->VIPGoAway();
    Step(2);
    ASSERT_EQ(queue->Guests().size(), 1u);
    EXPECT_FALSE(queue->JumpQueue());
    // The guest may still be idling at Aside0, and then AllIdle would pass at once. Seeing it
    // enter the queue first makes the next wait cover the way back.
    ASSERT_TRUE(StepUntil([&] { return In(0, States::EnterQueueState); }));
    ASSERT_TRUE(AllIdle());
    EXPECT_TRUE(StandsAt(Guest(0), "Wait0"));
    EXPECT_TRUE(menu->ShowStartButton());
    Step();
    EXPECT_TRUE(menu->ShowBubbleImage());
}

TEST_F(GuestQueueTest, AGuestAlreadyAtTheCounterWhenTheVipIsSentAwayOrders) {
    BuildShop();
    queue->StartGuestTimeLine(false, true);
    ASSERT_EQ(queue->Guests().size(), 2u);
    // The guest at the counter idles there before the VIP comes near.
    ASSERT_TRUE(StepUntil([&] { return In(1, States::IdleState); }));
    ASSERT_TRUE(StandsAt(Guest(1), "Wait0"));
    // An ordinary guest idling at the counter does not bring up the start button while a VIP is
    // still expected.
    EXPECT_FALSE(menu->ShowStartButton());
    queue->VIPGoAway();
    ASSERT_TRUE(StepUntil([&] { return queue->Guests().size() == 1u; }));
    // The guest already stands at the counter, so the button has to come on without a new walk to
    // it.
    ASSERT_TRUE(StepUntil([&] { return menu->ShowStartButton(); }));
    EXPECT_TRUE(StandsAt(Guest(0), "Wait0"));
}

TEST_F(GuestQueueTest, AVipWithoutAModelLeavesTheQueueAsWithoutAVip) {
    BuildShop({"man_06", "woman_06"});
    for (const bool showEnter : {false, true}) {
        queue->StartGuestTimeLine(showEnter, true);
        // Two ordinary guests are expected in both modes. With a VIP that loads and showEnter
        // false there would be one, so the count shows that the line was filled as if no VIP had
        // been asked for.
        ASSERT_EQ(queue->Guests().size(), 2u) << showEnter;
        EXPECT_FALSE(queue->HasVIP());
        EXPECT_FALSE(queue->JumpQueue());
        EXPECT_EQ(queue->GetQueueTF(Guest(0)), queue->Object().Find("Wait0"));
        ASSERT_TRUE(AllIdle()) << showEnter;
        Step();
        EXPECT_TRUE(menu->ShowBubbleImage());
        EXPECT_TRUE(menu->ShowStartButton());
        queue->ClearGuests();
        // The menu lives on into the second pass, so the button is switched off by hand; left on,
        // it would satisfy that pass's check without the guests doing anything.
        menu->SetShowStartButton(false);
    }
    EXPECT_TRUE(errors.Take("cannot load ObjectTemplate"));
}

TEST_F(GuestQueueTest, WalkingInTheGuestsComeOneAfterAnotherFromTheSpawnPoint) {
    BuildShop();
    queue->StartGuestTimeLine(true, false);
    ASSERT_EQ(queue->Guests().size(), 2u);
    Step();
    EXPECT_LT(glm::distance(Guest(0).Object().Position(), Place("Spawn")), 0.1f);
    Step();
    EXPECT_TRUE(In(0, States::EnterQueueState));
    // The second waits between one and three seconds.
    StepSeconds(0.9f);
    EXPECT_TRUE(In(1, States::NormalState));
    // Together with the 0.9 seconds before, 3.1 seconds have passed, which is beyond the longest
    // wait of three.
    StepSeconds(2.2f);
    EXPECT_FALSE(In(1, States::NormalState));
    ASSERT_TRUE(AllIdle());
    EXPECT_TRUE(StandsAt(Guest(1), "Wait1"));
}

TEST_F(GuestQueueTest, SendingAwayWithoutAVipAndRemovingAStrangerChangeNothing) {
    BuildShop();
    queue->StartGuestTimeLine(false, false);
    ASSERT_TRUE(AllIdle());
    queue->VIPGoAway();
    // It has a GuestControl like the real guests but never joined the list, so its queue ID is -1
    // and removing it must leave both guests in place.
    SceneObject& stranger = Spawn(guestBody);
    queue->RemoveGuest(*stranger.Get<GuestControl>());
    EXPECT_EQ(queue->GetQueueID(*stranger.Get<GuestControl>()), -1);
    // A few steps give an unwanted change of state time to show.
    Step(5);
    ASSERT_EQ(queue->Guests().size(), 2u);
    EXPECT_TRUE(In(0, States::IdleState));
    EXPECT_TRUE(In(1, States::IdleState));
}

} // namespace
} // namespace velmora
