/*
 * Walks agents over a navigation mesh and measures the way they took. Most scenes share one floor,
 * with a wall, guest or post placed near the line z = 0 along which the agents cross from one side
 * to the other. WalkTo sets the goal, steps frames until the agent has arrived and come to rest,
 * and returns its widest detour, from which a test tells whether something was walked round. Each
 * scene is stepped at least once before an agent gets its first goal, so that the mesh is there.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// A floor of 12 × 12 with its top at y = 0, made into a navigation mesh.
constexpr const char* floorJson = R"({"name": "floor", "position": [0, -0.5, 0],
    "BoxCollider": {"size": [12, 1, 12]}, "NavMeshSurface": {"obstacleLayers": ["Furniture"]}})";

/// Notes who comes into and goes out of its trigger volume.
class Noticer : public Component, public ContactReceiver {
public:
    // Entries stay in the order in which they happened, each a direction followed by the other
    // object's tag.
    std::vector<std::string> noticed;

private:
    void OnTriggerEnter(Collider& other) override { noticed.push_back("in " + other.Object().tag); }
    void OnTriggerExit(Collider& other) override { noticed.push_back("out " + other.Object().tag); }
};
// Makes the component known by name, so that a scene's JSON can ask for "Noticer".
VELMORA_COMPONENT(Noticer);

// Distance on the ground, leaving out height, so that a small difference in y does not count
// against an arrival.
float Across(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

class NavigationTest : public EngineTest {
protected:
    /// Walks the agent to the goal, and tells how far from the middle line (x = 0) it strayed sideways at most.
    float WalkTo(NavMeshAgent& agent, Vec3 goal, const std::function<void()>& checkEachFrame = {}) {
        EXPECT_TRUE(agent.SetDestination(goal));
        float widest = 0.f;
        const bool arrived = StepUntil(
            [&] {
                // The walks run mainly along x, so the distance from z = 0 is the sideways one.
                widest = std::max(widest, std::abs(agent.Object().Position().z));
                if (checkEachFrame)
                    checkEachFrame();
                // Both conditions are needed: a moving agent may still be close to its goal, and
                // one that has not set off yet has no speed either.
                return agent.RemainingDistance() < 0.1f && glm::length(agent.Velocity()) < 0.05f;
            },
            30.f);
        EXPECT_TRUE(arrived);
        EXPECT_LT(Across(agent.Object().Position(), goal), 0.1f);
        return widest;
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndStopsWithinATenthOfItsGoal) {
    // A wall across the straight way, from z = −3 to 3.
    const char* walls[] = {
        R"({"name": "wall", "NavMeshObstacle": {"size": [1, 1, 6]}})",
        R"({"name": "wall", "layer": "Furniture", "position": [0, 0.5, 0], "BoxCollider": {"size": [1, 1, 6]}})",
        R"({"name": "wall", "position": [0, 0.5, 0], "BoxCollider": {"size": [1, 1, 6]},
            "NavMeshArea": {"area": "Not Walkable"}})",
    };
    // The three walls block in different ways: as an obstacle component, as a collider on a layer
    // that the floor's surface lists, and as a collider whose area is marked not walkable. All
    // must give the same detour.
    for (const char* wallJson : walls) {
        SceneObject& floor = Spawn(floorJson);
        SceneObject& wall = Spawn(wallJson);
        SceneObject& walker = Spawn(R"({"name": "walker", "position": [-3, 0, 0], "NavMeshAgent": {"speed": 2,
            "radius": 0.3}})");
        Step();
        auto& agent = *walker.Get<NavMeshAgent>();
        ASSERT_TRUE(agent.IsOnNavMesh()) << wallJson;
        const auto outsideTheWall = [&] {
            const Vec3 at = walker.Position();
            // A failed fatal assertion leaves only this lambda, so the walk itself goes on to its
            // end.
            ASSERT_FALSE(std::abs(at.x) < 0.5f && std::abs(at.z) < 3.f) << at.x << ", " << at.z;
        };
        // The wall reaches to 3 on either side, so a detour wider than that shows the agent went
        // round an end.
        EXPECT_GT(WalkTo(agent, {3, 0, 0}, outsideTheWall), 3.f) << wallJson;
        // Stays for another 60 frames to show that the agent does not drift off after arriving.
        Step(60);
        EXPECT_LT(Across(walker.Position(), {3, 0, 0}), 0.1f);
        EXPECT_NEAR(walker.Position().y, 0.f, 0.1f);
        // All three go before the next round, which would otherwise have two floors and two walls.
        floor.DestroyNow();
        wall.DestroyNow();
        walker.DestroyNow();
    }
}

TEST_F(NavigationTest, FurniturePlacedLaterIsWalkedRoundAndTakenAwayIsNot) {
    Spawn(floorJson);
    auto& agent =
        Spawn(R"({"position": [-3, 0, 0], "NavMeshAgent": {"speed": 3, "radius": 0.3}})").Get<NavMeshAgent>()[0];
    Step();
    // Placed after the floor has already been stepped without it, so the walk succeeds only if the
    // mesh takes in later changes.
    SceneObject& wall = Spawn(R"({"layer": "Furniture", "position": [0, 0.5, 0], "BoxCollider": {"size": [1, 1, 6]}})");
    EXPECT_GT(WalkTo(agent, {3, 0, 0}), 3.f);
    wall.DestroyNow();
    // With the wall gone, the way back must be nearly straight; a mesh that still held it would
    // force a detour beyond 3.
    EXPECT_LT(WalkTo(agent, {-3, 0, 0}), 0.5f);
}

TEST_F(NavigationTest, AStandingGuestsVolumeNoticesAWalkerPassing) {
    Spawn(floorJson);
    // The guest stands at z = 1 and its volume is 3 deep, so it covers z from −0.5 to 2.5 and the
    // walker on z = 0 passes through. The guest's own agent is switched off, so it stays where it
    // is.
    SceneObject& guest = Spawn(R"({"name": "guest", "position": [0, 0, 1], "NavMeshAgent": {"enabled": false},
        "children": [{"name": "GiveWay", "BoxCollider": {"isTrigger": true, "size": [1, 2, 3]}, "Noticer": {}}]})");
    SceneObject& vip = Spawn(R"({"name": "vip", "tag": "Guest", "position": [-3, 0, 0], "NavMeshAgent": {"speed": 2},
        "CapsuleCollider": {"radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]}})");
    Step();
    WalkTo(*vip.Get<NavMeshAgent>(), {3, 0, 0});
    // One entry and one exit, with no repeats while the walker is inside.
    EXPECT_EQ(guest.Find("GiveWay")->Get<Noticer>()->noticed, (std::vector<std::string>{"in Guest", "out Guest"}));
}

TEST_F(NavigationTest, ADrawnFloorThatIsMarkedIsGroundToo) {
    // A square of 12 × 12 at y = 0, facing up.
    const AssetRef<Mesh> square = Mesh::Create();
    square->positions = {{-6, 0, -6}, {-6, 0, 6}, {6, 0, 6}, {6, 0, -6}};
    square->SetSubmeshCount(1);
    // The corners run along +Z and then +X, which makes the cross product of the edges point to
    // +Y, so both triangles face up.
    square->SetTriangles(0, {0, 1, 2, 0, 2, 3});
    square->Apply();
    SceneObject& floor = Spawn(R"({"name": "floor", "NavMeshArea": {}, "NavMeshSurface": {}})");
    // The floor has no collider, so the ground can only come from this drawn mesh. It is attached
    // before the first step.
    floor.Add<MeshRenderer>().mesh = square;
    auto& agent = Spawn(R"({"position": [-3, 0, 0], "NavMeshAgent": {"speed": 3}})").Get<NavMeshAgent>()[0];
    Step();
    ASSERT_TRUE(agent.IsOnNavMesh());
    // The goal itself lies 2 to the side, so the bound leaves just 0.1 for straying.
    EXPECT_LT(WalkTo(agent, {3, 0, 2}), 2.1f);
}

TEST_F(NavigationTest, AnIdleGuestBlocksThePathUntilItWalksOn) {
    Spawn(floorJson);
    SceneObject& guest = Spawn(R"({"name": "guest", "NavMeshObstacle": {"size": [1, 2, 6]}})");
    auto& agent =
        Spawn(R"({"position": [-3, 0, 0], "NavMeshAgent": {"speed": 3, "radius": 0.3}})").Get<NavMeshAgent>()[0];
    Step();
    EXPECT_GT(WalkTo(agent, {3, 0, 0}), 3.f);
    guest.Get<NavMeshObstacle>()->SetEnabled(false);
    EXPECT_LT(WalkTo(agent, {-3, 0, 0}), 0.5f);
    guest.Get<NavMeshObstacle>()->SetEnabled(true);
    // Moved by 2, the obstacle now covers z from −1 to 5, which opens a short way past its lower
    // end. A blocked patch left in the old place would push the detour beyond 3.
    guest.SetPosition({0, 0, 2});
    EXPECT_LT(WalkTo(agent, {3, 0, -2}), 2.f);
}

TEST_F(NavigationTest, AGuestThatStopsBlockingWalksOnFromWhereItStood) {
    Spawn(floorJson);
    SceneObject& guest = Spawn(R"({"name": "guest", "position": [1, 0, 1], "NavMeshAgent": {"enabled": false},
        "NavMeshObstacle": {"shape": "Capsule", "radius": 0.4}})");
    Step(2);
    auto& agent = *guest.Get<NavMeshAgent>();
    // Switched off before the agent is switched on, since otherwise the agent would begin inside
    // the patch that its own obstacle blocks.
    guest.Get<NavMeshObstacle>()->SetEnabled(false);
    agent.SetEnabled(true);
    ASSERT_TRUE(agent.SetDestination({-3, 0, 1}));
    float largestStep = 0.f;
    Vec3 last = guest.Position();
    WalkTo(agent, {-3, 0, 1}, [&] {
        // Keeps the longest move between two frames. Being shifted to another spot on the mesh
        // when the agent is enabled would show up here as a jump.
        largestStep = std::max(largestStep, glm::distance(last, guest.Position())), last = guest.Position();
    });
    EXPECT_LT(largestStep, 0.1f);
}

TEST_F(NavigationTest, AgentsSteerClearOfStandingObstaclesAndOfEachOther) {
    Spawn(floorJson);
    // Without carving, the post leaves the mesh whole and the path runs straight through it, so
    // only steering keeps the agent away.
    SceneObject& post = Spawn(R"({"name": "post", "NavMeshObstacle": {"shape": "Capsule", "radius": 0.4,
        "carving": false}})");
    auto& agent =
        Spawn(R"({"position": [-3, 0, 0.05], "NavMeshAgent": {"speed": 2, "radius": 0.3}})").Get<NavMeshAgent>()[0];
    Step();
    float nearest = 10.f;
    WalkTo(agent, {3, 0, 0}, [&] { nearest = std::min(nearest, Across(agent.Object().Position(), post.Position())); });
    // Measured between centres, where the radii of 0.4 and 0.3 add up to 0.7.
    EXPECT_GT(nearest, 0.5f);

    post.DestroyNow();
    auto& other =
        Spawn(R"({"position": [-3, 0, 0], "NavMeshAgent": {"speed": 2, "radius": 0.3}})").Get<NavMeshAgent>()[0];
    Step();
    // The two agents now head for each other's starting side along nearly the same line. WalkTo
    // waits for the first alone, so the other's arrival is checked separately at the end.
    ASSERT_TRUE(other.SetDestination({3, 0, 0}));
    nearest = 10.f;
    WalkTo(agent, {-3, 0, 0},
           [&] { nearest = std::min(nearest, Across(agent.Object().Position(), other.Object().Position())); });
    EXPECT_GT(nearest, 0.5f);
    EXPECT_LT(Across(other.Object().Position(), {3, 0, 0}), 0.1f);
}

TEST_F(NavigationTest, AStoppedAgentHoldsItsPlaceAndOneWithAStoppingDistanceStopsShort) {
    Spawn(floorJson);
    SceneObject& walker = Spawn(R"({"position": [-4, 0, 0], "NavMeshAgent": {"speed": 2, "updateRotation": false}})");
    auto& agent = *walker.Get<NavMeshAgent>();
    Step();
    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    StepSeconds(1.f);
    EXPECT_GT(walker.Position().x, -3.f);
    // With updateRotation off, the walk along +X must leave the facing untouched, hence the exact
    // comparison.
    EXPECT_EQ(walker.Forward(), axisZ);
    agent.isStopped = true;
    // Leaves a second for slowing down before the place is noted.
    StepSeconds(1.f);
    const Vec3 held = walker.Position();
    StepSeconds(1.f);
    EXPECT_LT(glm::distance(walker.Position(), held), 1e-3f);
    // Stopping keeps the goal, so the agent can go on later without a new SetDestination.
    EXPECT_GT(agent.RemainingDistance(), 4.f);

    agent.isStopped = false;
    agent.stoppingDistance = 1.f;
    // The check on x keeps the wait from ending at once, while the agent still stands from its
    // stop.
    ASSERT_TRUE(StepUntil([&] { return glm::length(agent.Velocity()) < 0.01f && walker.Position().x > 0.f; }));
    // The goal at 4 less the stopping distance of 1.
    EXPECT_NEAR(walker.Position().x, 3.f, 0.1f);
    // The floor ends at x = 6, so a goal at 40 is refused.
    EXPECT_FALSE(agent.SetDestination({40, 0, 0}));
}

} // namespace
} // namespace velmora
