/*
 * Checks how furniture is placed into the room's named slots, remembered and restored, and how the
 * camera rig moves to a slot. Each test spawns a small room whose slots differ in what they hold,
 * then changes a slot through the manager. The results are read from the slot's children and from
 * the stored preference, which holds the piece's key under the slot's name. That preference is
 * what links one start of the room to the next.
 */
#include "room/decoration/BuildingManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using Replace = BuildingManager::BuildReplaceType;
using Group = BuildingManager::BuildGruopType;

// The three slots cover different cases: Chair already holds a piece, Carpet is empty, and Pots
// has two sub-slots. Only Chair has a camera point.
constexpr const char* roomJson = R"({"name": "Room", "BuildingManager": {"buildingRoot": "Slots",
      "buildingCameraRoot": "CameraPoints", "mCameraControl": "Rig"},
    "children": [
      {"name": "Slots", "children": [
        {"name": "Chair", "children": [{"name": "Authored"}]},
        {"name": "Carpet"},
        {"name": "Pots", "children": [{"name": "Left"}, {"name": "Right"}]}]},
      {"name": "CameraPoints", "children": [{"name": "Chair", "position": [1, 2, 3], "rotation": [0, 90, 0]}]},
      {"name": "Rig"}]})";

class BuildingManagerTest : public EngineTest {
protected:
    // The templates are written before the room is spawned, so they exist by the time a test
    // places a piece.
    void SetUp() override {
        WriteContent("Bulid/Prefab/Table_Chair_02.json", R"({"name": "Table_Chair_02"})");
        WriteContent("Particles/MainChange_Middle.json", R"({"name": "Puff"})");
        room = &Spawn(roomJson);
        manager = room->Get<BuildingManager>();
        Step();
    }

    // Dereferences the lookup, so it may be used only for slots that the room has.
    SceneObject& Slot(const char* name) const { return *room->Find("Slots")->Find(name); }
    void Take(const char* slot, Replace replace = Replace::create, Group group = Group::single,
              bool effect = true) const {
        manager->ChangeBuild(slot, "Bulid/Prefab/Table_Chair_02", "Table_Chair_02", replace, group, effect,
                             "Particles/MainChange_Middle");
    }

    SceneObject* room = nullptr;
    BuildingManager* manager = nullptr;
};

TEST_F(BuildingManagerTest, ATakenPieceIsPlacedWithAShortEffectAndComesBackAtTheNextStart) {
    Take("Chair");
    EXPECT_EQ(Preferences::GetString("_buildData_Chair"), "Table_Chair_02");
    SceneObject* chair = Slot("Chair").Find("Table_Chair_02");
    ASSERT_TRUE(chair);
    EXPECT_TRUE(Slot("Chair").Find("Authored"));
    EXPECT_TRUE(chair->Find("Puff"));
    // The effect goes after three real seconds, even with the game paused.
    Time::SetScale(0.f);
    // With the scale at 0 game time stands still, so only a timer on real time can remove the
    // effect between 2.9 and 3.1 seconds.
    StepSeconds(2.9f);
    EXPECT_TRUE(chair->Find("Puff"));
    StepSeconds(0.2f);
    EXPECT_FALSE(chair->Find("Puff"));
    Time::SetScale(1.f);

    // The old room goes completely, so the stored key is all that the new one can restore the
    // piece from. The restored piece comes without the effect.
    room->DestroyNow();
    room = &Spawn(roomJson);
    manager = room->Get<BuildingManager>();
    Step();
    manager->SetBuildByData();
    ASSERT_TRUE(Slot("Chair").Find("Table_Chair_02"));
    EXPECT_FALSE(Slot("Chair").Find("Table_Chair_02")->Find("Puff"));
    EXPECT_EQ(Preferences::GetString("_buildData_Chair"), "Table_Chair_02");
}

// An unknown key is neither applied nor erased: the authored child stays, and the preference keeps
// its value.
TEST_F(BuildingManagerTest, AStoredKeyWithoutARowLeavesTheSlotAsTheSceneBuiltIt) {
    Preferences::SetString("_buildData_Chair", "Sofa_99");
    manager->SetBuildByData();
    EXPECT_EQ(Slot("Chair").ChildCount(), 1);
    EXPECT_EQ(Preferences::GetString("_buildData_Chair"), "Sofa_99");
}

TEST_F(BuildingManagerTest, ReplacingEmptiesTheMountAndMultiplePlacesOneInEverySubSlot) {
    struct Case {
        const char* slot;
        Replace replace;
        Group group;
        std::vector<std::string> mounts; ///< Where a copy must land.
        int childrenOfSlot;
    };
    // The cases share one room and depend on their order. Replacing first clears Chair down to one
    // piece, and creating then adds a second. In Pots the copies land inside Left and Right, so
    // the slot still has two children. Carpet has no sub-slots, so nothing is placed there, yet
    // its key is stored.
    const Case cases[] = {
        {"Chair", Replace::replace, Group::single, {"Chair"}, 1},
        {"Chair", Replace::create, Group::single, {"Chair"}, 2},
        {"Pots", Replace::create, Group::multiple, {"Left", "Right"}, 2},
        {"Carpet", Replace::create, Group::multiple, {}, 0},
    };
    for (const Case& placement : cases) {
        Take(placement.slot, placement.replace, placement.group, false);
        Step();
        EXPECT_EQ(Slot(placement.slot).ChildCount(), placement.childrenOfSlot) << placement.slot;
        for (const std::string& mount : placement.mounts) {
            // A mount with the slot's own name means the slot itself; other names are its
            // sub-slots.
            SceneObject& at = mount == placement.slot ? Slot(placement.slot) : *Slot(placement.slot).Find(mount);
            EXPECT_TRUE(at.Find("Table_Chair_02")) << placement.slot << " " << mount;
        }
        EXPECT_EQ(Preferences::GetString(std::string("_buildData_") + placement.slot), "Table_Chair_02");
    }
    EXPECT_FALSE(Slot("Chair").Find("Authored"));
}

// Storing the key does not depend on the placing: it is written both when the slot is missing and
// when the template cannot be loaded.
TEST_F(BuildingManagerTest, AMissingSlotOrTemplateIsLoggedAndTheKeyStillStored) {
    Take("Window");
    EXPECT_TRUE(errors.Take("装饰不存在节点:Window"));
    EXPECT_EQ(Preferences::GetString("_buildData_Window"), "Table_Chair_02");
    manager->ChangeBuild("Carpet", "Bulid/Prefab/None", "Carpet_02", Replace::create, Group::single, true, "");
    EXPECT_TRUE(errors.Take("加载的物品不存在:Bulid/Prefab/None"));
    EXPECT_EQ(Slot("Carpet").ChildCount(), 0);
    EXPECT_EQ(Preferences::GetString("_buildData_Carpet"), "Carpet_02");
}

TEST_F(BuildingManagerTest, TheRigGlidesToASlotsCameraPoint) {
    manager->ChangeBuildMoveCamera("Chair");
    // The glide must be over within 0.6 seconds, with both the position and the turn of the camera
    // point taken over.
    StepSeconds(0.6f);
    SceneObject& rig = *room->Find("Rig");
    EXPECT_LT(glm::distance(rig.Position(), Vec3(1, 2, 3)), 1e-3f);
    EXPECT_NEAR(rig.WorldEuler().y, 90.f, 0.1f);
}

} // namespace
} // namespace velmora
