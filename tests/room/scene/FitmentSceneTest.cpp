/*
 * Checks that the authored room, its clips, prefabs and tables fit the assumptions the room's code
 * makes. The fixture loads the real scene, and the tests measure it: distances and limits of the
 * camera, ways across the walking mesh, sizes of the guests' volumes, and assets named by table
 * rows. Reach answers the questions about walking by sending a probe agent and measuring the
 * distance left. A failure here can therefore come from edited content as well as from code.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "room/camera/CameraControl.h"
#include "room/decoration/BuildingManager.h"
#include "room/decoration/EffectSound.h"
#include "room/guests/GuestControl.h"
#include "room/guests/GuestManager.h"
#include "room/guests/PluggableTrigger.h"
#include "room/menu/MainSceneMenuViewModel.h"
#include "support/EngineTest.h"
#include "tables/BuildTemplate.h"
#include "tables/CharactersTemplate.h"
#include "tables/ScrollItemTemplate.h"

#include <fmt/format.h>

#include <set>

namespace velmora {
namespace {

// Drops the height, so the result's y holds the world's z. Comparisons on y further down are about
// depth in the room.
Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

/// The authored room, as the room's code needs it to be.
class FitmentSceneTest : public EngineTest {
protected:
    void SetUp() override {
        World::LoadScene("FitmentScene");
        Step();
        queue = World::FindComponent<GuestManager>();
        menu = MainSceneMenuViewModel::Instance();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use both pointers without checking them again.
        ASSERT_TRUE(queue && menu);
    }

    // Nothing is drawn here, so the order bubble's picture comes out empty.
    void TearDown() override { errors.Take("a texture needs a size"); }

    SceneObject& Find(const char* path) const {
        SceneObject* found = World::Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    /// Walks a probe from one point towards another and tells how near it came.
    float Reach(Vec3 from, Vec3 to) {
        // At speed 6 for at most 12 seconds the probe can cover about 72 units. Running out of
        // time is no failure here: the distance left is returned, and the caller decides whether
        // near or far is the right answer.
        SceneObject& probe = Spawn(R"({"name": "Probe", "NavMeshAgent": {"radius": 0.25, "speed": 6}})");
        probe.SetPosition(from);
        NavMeshAgent& agent = *probe.Get<NavMeshAgent>();
        Step();
        agent.SetDestination(to);
        (void)StepUntil([&] { return glm::distance(Flat(probe.Position()), Flat(to)) < 0.15f; }, 12.f);
        const float left = glm::distance(Flat(probe.Position()), Flat(to));
        // Removed at once, so that this probe does not stand in the way of the next one.
        probe.DestroyNow();
        return left;
    }

    GuestManager* queue = nullptr;
    MainSceneMenuViewModel* menu = nullptr;
};

TEST_F(FitmentSceneTest, TheCameraTurnsOnARigAtTheOriginAndKeepsItsDistanceBetweenTheViews) {
    SceneObject& rig = Find("CameraRig");
    SceneObject& camera = Find("CameraRig/Main Camera");
    // The clips' keys are positions relative to the rig. With the rig at the origin, the length of
    // a key is also the camera's distance from the room's centre point.
    EXPECT_LT(glm::length(rig.Position()), 1e-4f);
    const CameraControl& control = *camera.Get<CameraControl>();
    EXPECT_EQ(control.guestxRange, Vec2(0.f));
    EXPECT_EQ(control.guestzRange, Vec2(0.f));
    // The range stays inside one turn, strictly between -180 and 180, so an angle in it has a
    // single reading.
    EXPECT_TRUE(control.buildangleRange.y < 180.f && control.buildangleRange.x > -180.f);
    EXPECT_TRUE(control.buildangleRange.x < control.buildangleRange.y);
    EXPECT_GT(camera.Position().z, 3.f) << "beyond the counter, on +Z";
    for (const char* name : {"Anim/Room/GuestToBuild", "Anim/Room/BuildToGuest"}) {
        const AssetRef<AnimationClip> clip = Assets::TryLoad<AnimationClip>(name);
        ASSERT_TRUE(clip);
        // The menu keeps one length of its own for both directions, so an edit to either clip has
        // to be matched there.
        EXPECT_FLOAT_EQ(clip->length, menu->guestToBuildAnimLength) << name;
        for (const AnimationCurve& curve : clip->curves) {
            EXPECT_EQ(curve.path, "Main Camera") << "the camera moves, not the rig";
            if (curve.property != "position")
                continue;
            // A key holds the time first and then x, y and z. A key at (0, 3, 4), for example,
            // would lie at distance 5. That distance has to match the camera's resting one and
            // stay within the zoom limits, or the view would jump when the clip hands over.
            for (const auto& key : curve.keys) {
                const float distance = glm::length(Vec3(key[1], key[2], key[3]));
                EXPECT_NEAR(distance, glm::length(camera.LocalPosition()), 1e-3f) << name << " at " << key[0];
                EXPECT_GE(distance, control.buildminDistance);
                EXPECT_LE(distance, control.buildmaxDistance);
            }
        }
    }
}

TEST_F(FitmentSceneTest, TheQueueRunsFromTheCounterAwayFromTheCameraAndEveryPlaceIsReachable) {
    // Standing guests block the way, as they should; the places themselves are what is tried here.
    for (size_t place = 1; place < queue->guestWaitPoints.size(); ++place)
        EXPECT_LT(queue->guestWaitPoints[place]->Position().z, queue->guestWaitPoints[place - 1]->Position().z);
    // Place 0 is the counter; the loop above makes sure that the later places lie further and
    // further back along -Z.
    const Vec3 counter = queue->guestWaitPoints[0]->Position();
    for (const auto& spawn : queue->randomSpawnPoints) {
        EXPECT_GE(glm::distance(Flat(spawn->Position()), Flat(counter)), 5.f);
        for (const auto& place : queue->guestWaitPoints)
            if (place != queue->guestWaitPoints[0] && place != queue->guestWaitPoints[1])
                EXPECT_LT(Reach(spawn->Position(), place->Position()), 0.15f) << place->name;
        for (const auto& record : queue->giveWayPoints)
            for (const auto& aside : record.giveWayRandom)
                EXPECT_LT(Reach(spawn->Position(), aside->Position()), 0.15f) << aside->name;
    }
    // Exits are tried from the fourth place, so the queue needs at least four wait points.
    for (const auto& exit : queue->randomLeavePoints)
        EXPECT_LT(Reach(queue->guestWaitPoints[3]->Position(), exit->Position()), 0.15f) << exit->name;
    // The first two places are taken by the guests standing there: back from build mode, new ones walk onto them.
    menu->BuildButton()->Execute();
    StepSeconds(1.5f);
    menu->ClickBackToGuest();
    // The new guests have to walk in from their spawn points, hence the long limit.
    EXPECT_TRUE(StepUntil([this] { return menu->ShowStartButton(); }, 30.f));
}

TEST_F(FitmentSceneTest, TheMeshLeavesOutTheCounterAndEveryFootprint) {
    // Guests block the probe too. One left standing at the start point could stop it there, and
    // the test would pass without the mesh leaving anything out.
    queue->ClearGuests();
    const Vec3 start = queue->guestWaitPoints[1]->Position();
    std::vector<SceneObject*> blocked{&Find("Colliders/Counter")};
    for (const auto& footprint : Find("Footprints").Children())
        blocked.push_back(footprint.get());
    for (SceneObject* solid : blocked) {
        const Vec3 centre = solid->Position();
        // This is twice the 0.15 that counts as arrived, so a probe that just fell short does not
        // pass as blocked.
        EXPECT_GT(Reach(start, centre), 0.3f) << solid->name;
    }
}

TEST_F(FitmentSceneTest, TheGuestsVolumesHoldTheVipAtTheCounterWhileTheyStandAside) {
    SceneObject& guest = Spawn(R"({"name": "Guest", "template": "Prefabs/Guest/GuestControl"})");
    const GuestControl& control = *guest.Get<GuestControl>();
    const Vec3 giveWay = control.giveWayTrigger->Object().Get<BoxCollider>()->size.value();
    const Vec3 leave = control.leaveTrigger->Object().Get<BoxCollider>()->size.value();
    // The leave volume is the larger one in both directions. Half its diagonal stays below 5, the
    // least distance between a spawn point and the counter, so such a volume centred on the
    // counter place would not reach a spawn point.
    EXPECT_GT(leave.x, giveWay.x);
    EXPECT_GT(leave.z, giveWay.z);
    EXPECT_LT(glm::length(Vec2(leave.x, leave.z)) / 2.f, 5.f);
    // A cutting-in VIP finds the normal guests on the first two places at most.
    for (size_t place = 0; place < 2; ++place)
        for (const auto& aside : queue->giveWayPoints[place].giveWayRandom) {
            // The distance is taken per axis and held against half the box's size, as for an
            // unturned box around the guest who stands aside.
            const Vec2 offset = glm::abs(Flat(queue->guestWaitPoints[0]->Position()) - Flat(aside->Position()));
            EXPECT_LT(offset.x, leave.x / 2.f) << aside->name;
            EXPECT_LT(offset.y, leave.z / 2.f) << aside->name;
        }
    // A speed of zero anywhere along the curve would leave a guest stuck in mid-walk, so it is
    // sampled in steps of 0.05.
    for (float time = 0.f; time <= 1.f; time += 0.05f)
        EXPECT_GT(control.walkSpeedCurve.Evaluate(time), 0.f);
}

TEST_F(FitmentSceneTest, EveryGuestHasAHeadIconAndAModelThatWalksForOneSecondOnItsSecondLayer) {
    // Being a set, it counts an icon shared by two rows once, which makes the final count fall
    // short of eight.
    std::set<std::string> icons;
    for (const CharactersTemplate& row : CharactersTemplate::Rows()) {
        EXPECT_TRUE(Assets::TryLoad<Texture>(row.HeadIconPath)) << row.key;
        icons.insert(row.HeadIconPath);
        SceneObject& model = Spawn(fmt::format(R"({{"name": "Model", "template": "{}"}})", row.ModelPath));
        Animator* animator = model.GetInChildren<Animator>();
        ASSERT_NE(animator, nullptr) << row.key;
        animator->SetBool("Walk", true);
        // Half a second lets the animator get into the walk before its state is read.
        StepSeconds(0.5f);
        const AnimatorStateInfo walk = animator->CurrentStateInfo(GuestControl::walkLayer);
        EXPECT_TRUE(walk.IsName("Walk")) << row.key;
        EXPECT_FLOAT_EQ(walk.length, 1.f) << row.key;
        model.DestroyNow();
    }
    EXPECT_EQ(icons.size(), 8u) << "each guest is known by a head of its own";
}

TEST_F(FitmentSceneTest, EverySlotHasItsPieceWithIconAndAShortEffectThatPlaysItsOwnSounds) {
    const BuildingManager& building = *Find("BuildingManager").Get<BuildingManager>();
    std::set<std::string> slots;
    for (const auto& slot : building.buildingRoot->Children())
        slots.insert(slot->name);
    // The names are collected in a set, so two slots with the same name would bring the count
    // below 21.
    EXPECT_EQ(slots.size(), 21u);
    for (const BuildTemplate& row : BuildTemplate::Rows()) {
        // The build row leads to its item row, and that one names the rest: Type is the slot,
        // ResUrl the piece and ParticalResUrl the effect. A broken link anywhere in this chain
        // fails with the row's key.
        const ScrollItemTemplate* item = ScrollItemTemplate::Tem(row.ItemID);
        ASSERT_NE(item, nullptr) << row.key;
        EXPECT_TRUE(slots.contains(item->Type)) << row.key;
        EXPECT_TRUE(Assets::TryLoad<ObjectTemplate>(item->ResUrl)) << row.key;
        EXPECT_TRUE(Assets::TryLoad<Texture>(row.icon)) << row.key;
        SceneObject& effect = Spawn(fmt::format(R"({{"name": "Effect", "template": "{}"}})", item->ParticalResUrl));
        std::set<std::string> sounds;
        for (const EffectSound::Cue& cue : effect.Get<EffectSound>()->sounds)
            sounds.insert(cue.key);
        EXPECT_EQ(sounds, (std::set<std::string>{"P002:010", "P002:011"})) << item->ParticalResUrl;
        // The sum is the latest moment a particle can still be seen: the longest delay, the
        // emitting time and the longest life. A delay of 0.5, a duration of 1 and a life of 1.5
        // would just fit into the 3 seconds.
        for (ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>())
            EXPECT_LE(system->startDelay.max + system->duration + system->startLifetime.max, 3.f)
                << item->ParticalResUrl;
        effect.DestroyNow();
    }
}

} // namespace
} // namespace velmora
