/*
 * Moves tagged capsules into and out of a door's trigger box and checks when the door opens and
 * shuts. SetUp puts the door at the origin with one leaf that slides from x = 0 to x = 1.5. Walker
 * creates a body outside the box, and MoveTo places it inside at z = 0 or beyond at z = 5, then
 * lets time pass before the test looks at the door.
 */
#include "room/guests/GuestSceneDoor.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class GuestSceneDoorTest : public EngineTest {
protected:
    void SetUp() override {
        door = &Spawn(R"({"name": "Door", "BoxCollider": {"isTrigger": true, "size": [2, 2, 2], "center": [0, 1, 0]},
            "GuestSceneDoor": {"doors": ["Leaf"], "defaultStatePositions": [[0, 0, 0]],
                               "switchStatePositions": [[1.5, 0, 0]]},
            "children": [{"name": "Leaf"}]})")
                    .Get<GuestSceneDoor>()[0];
        leaf = door->Object().Find("Leaf");
    }

    SceneObject& Walker(const char* tag) {
        SceneObject& walker = Spawn(R"({"name": "walker", "position": [0, 0, -5],
            "CapsuleCollider": {"radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]}})");
        walker.tag = tag;
        return walker;
    }

    // The box reaches from z = -1 to 1, so a capsule of radius 0.3 is well clear of it at 5. The
    // second that follows covers both the trigger events and the slide of the leaf.
    void MoveTo(SceneObject& walker, float z) {
        walker.SetPosition({0, 0, z});
        StepSeconds(1.f);
    }

    GuestSceneDoor* door = nullptr;
    SceneObject* leaf = nullptr;
};

TEST_F(GuestSceneDoorTest, OpensForTheFirstGuestAndShutsOnlyAfterTheLast) {
    SceneObject* guests[] = {&Walker("Guest"), &Walker("Guest"), &Walker("Guest")};
    Step();
    for (SceneObject* guest : guests) {
        MoveTo(*guest, 0.f);
        EXPECT_TRUE(door->IsOpen());
        EXPECT_NEAR(leaf->LocalPosition().x, 1.5f, 1e-3f);
    }
    MoveTo(*guests[0], 5.f);
    MoveTo(*guests[1], 5.f);
    // One of the three is still inside, and that is enough to keep the door open.
    EXPECT_TRUE(door->IsOpen());
    EXPECT_NEAR(leaf->LocalPosition().x, 1.5f, 1e-3f);
    MoveTo(*guests[2], 5.f);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_NEAR(leaf->LocalPosition().x, 0.f, 1e-3f);
}

TEST_F(GuestSceneDoorTest, IgnoresOthersAndForgetsAGuestDestroyedInside) {
    SceneObject& stranger = Walker("Untagged");
    SceneObject& lost = Walker("Guest");
    SceneObject& guest = Walker("Guest");
    Step();
    MoveTo(stranger, 0.f);
    EXPECT_FALSE(door->IsOpen());
    MoveTo(lost, 0.f);
    lost.DestroyNow();
    Step();
    // Destroying the guest does not shut the door by itself; it stays open until another guest
    // passes.
    EXPECT_TRUE(door->IsOpen());
    // The next guest through finds the lost one gone, and shuts the door behind it.
    MoveTo(guest, 0.f);
    MoveTo(guest, 5.f);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_NEAR(leaf->LocalPosition().x, 0.f, 1e-3f);
}

} // namespace
} // namespace velmora
