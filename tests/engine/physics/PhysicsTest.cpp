/*
 * Steps the engine frame by frame and checks its physics from outside: what rays meet, where
 * bodies come to rest, how pushes change speed and which contacts are reported. Scenes are built
 * from JSON or in code, and the results are read from positions, ray hits and two helper
 * components, one that logs contacts and one that turns its object in the physics step. Tests that
 * build their objects anew for each case destroy them at its end, so that nothing left over takes
 * part in the next.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

/// Writes down what its object touches, by the other object's name.
class ContactLog : public Component, public ContactReceiver {
public:
    // Empties the log as it returns it, so a later check sees only what came after.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

private:
    void Note(std::string_view what, const Collider& other) {
        // A touch that lasts is noted once, so that the log reads as a story.
        const std::string line = std::string(what) + " " + other.Object().name;
        // Only a "stay" equal to the line just before it is dropped. A doubled "enter" or "exit"
        // would still show up and fail the test.
        if (what != "stay" || log.empty() || log.back() != line)
            log.push_back(line);
    }
    void OnCollisionEnter(const Collision& collision) override { Note("touch", collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.collider); }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    std::vector<std::string> log;
};
VELMORA_COMPONENT(ContactLog);

/// Turns its object about +Y in every physics step, as a turntable does.
class Spinner : public Component {
public:
    float degreesPerStep = 1.f;

private:
    void OnPhysicsStep() override {
        // The new turn is multiplied on the left, so it goes about the parent's Y axis whatever
        // the object's present rotation.
        Object().SetLocalRotation(AngleAxis(degreesPerStep, axisY) * Object().LocalRotation());
    }
};
VELMORA_COMPONENT(Spinner);

/// A square of 2 × 2 in the XY plane, facing −Z, with its texture's origin at the bottom left corner.
MeshTriangles Quad() {
    // Both triangles share the diagonal from (−1, −1) to (1, 1). A texture coordinate is (position
    // + 1) / 2, so x = −0.5 gives u = 0.25.
    return {{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 0, 2, 3}};
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ARayReportsTheTextureCoordinateOfTheQuadThatItHits) {
    SceneObject& quad = Spawn(R"({"name": "quad", "position": [0, 0, 5], "MeshCollider": {}})");
    quad.Get<MeshCollider>()->SetTriangles(Quad());
    struct Case {
        Vec3 from;
        Vec2 textureCoord;
    };
    // The first ray strikes the diagonal that both triangles share and the last one the very
    // corner; both must count as hits.
    const Case cases[] = {{{0, 0, 0}, {0.5f, 0.5f}},
                          {{-0.5f, 0.5f, 0}, {0.25f, 0.75f}},
                          {{0.9f, -0.8f, 0}, {0.95f, 0.1f}},
                          {{-1.f, -1.f, 0}, {0.f, 0.f}}};
    for (const auto& [from, textureCoord] : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({from, axisZ}, hit)) << from.x << ", " << from.y;
        EXPECT_NEAR(hit.distance, 5.f, 1e-4f);
        EXPECT_LT(glm::distance(hit.point, from + Vec3(0, 0, 5)), 1e-4f);
        EXPECT_LT(glm::distance(hit.normal, -axisZ), 1e-4f);
        EXPECT_LT(glm::distance(hit.textureCoord, textureCoord), 1e-4f) << from.x << ", " << from.y;
        EXPECT_EQ(hit.collider.Get(), quad.Get<MeshCollider>());
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({{1.5f, 0, 0}, axisZ}, hit));
    // The quad is 5 away, so a ray of length 4.9 ends just short of it.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, axisZ}, hit, 4.9f));
}

TEST_F(PhysicsTest, RaysAndShapesWithoutMeasureGiveNoNonsense) {
    SceneObject& flat = Spawn(R"({"name": "flat", "scale": [1, 0, 1], "BoxCollider": {}, "Rigidbody": {}})");
    Spawn(R"({"position": [0, -1, 0], "BoxCollider": {"size": [-4, 1, 4]}})");
    const float nothing = std::numeric_limits<float>::quiet_NaN();
    // A NaN in the origin, direction or length, a direction of zero, and lengths of zero and
    // below: each must give no hit. The last three rays point straight down at the shapes, so only
    // the length can rule them out.
    const std::pair<Ray, float> rays[] = {{{{nothing, 0, 0}, -axisY}, unlimited},
                                          {{{0, 5, 0}, {nothing, -1, 0}}, unlimited},
                                          {{{0, 5, 0}, {}}, unlimited},
                                          {{{0, 5, 0}, -axisY}, 0.f},
                                          {{{0, 5, 0}, -axisY}, -1.f},
                                          {{{0, 5, 0}, -axisY}, nothing}};
    for (const auto& [ray, length] : rays) {
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(ray, hit, length));
    }
    StepSeconds(1.f);
    // Flattened to nothing, the body still lands on the floor, whose negative size counts as its measure.
    EXPECT_NEAR(flat.Position().y, -0.5f, 0.01f);
}

TEST_F(PhysicsTest, ALayerMaskAndTheTriggerSwitchChooseWhatARayMeets) {
    Spawn(R"({"name": "trigger", "position": [0, 0, 2], "BoxCollider": {"isTrigger": true}})");
    Spawn(R"({"name": "candy", "layer": "Candy", "position": [0, 0, 4], "BoxCollider": {}})");
    Spawn(R"({"name": "wall", "position": [0, 0, 6], "BoxCollider": {}})");
    struct Case {
        LayerMask mask;
        QueryTriggers triggers;
        const char* nearest;
    };
    // From near to far stand the trigger at 2, the candy at 4 and the wall at 6. The default mask
    // lets the ray meet the candy's layer, so the candy comes first once triggers are ignored. An
    // empty name means that no hit is expected.
    const Case cases[] = {{LayerMask(), QueryTriggers::Ignore, "candy"},
                          {LayerMask::Of({"Default"}), QueryTriggers::Ignore, "wall"},
                          {LayerMask::Of({"Default"}), QueryTriggers::Collide, "trigger"},
                          {LayerMask::Of({"Candy"}), QueryTriggers::Collide, "candy"},
                          {LayerMask::Of({"Nothing"}), QueryTriggers::Collide, ""}};
    for (const auto& [mask, triggers, nearest] : cases) {
        RaycastHit hit;
        const bool met = Physics::Raycast({{}, axisZ}, hit, unlimited, mask, triggers);
        EXPECT_EQ(met ? hit.collider->Object().name : "", nearest);
    }
    RaycastHit hit;
    // Asking one collider leaves the others out, so the candy in front doesn't block the ray. The
    // wall's near face is at 6 − 0.5 = 5.5.
    ASSERT_TRUE(World::Find("wall")->Get<Collider>()->Raycast({{}, axisZ}, hit));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
}

TEST_F(PhysicsTest, ABoxColliderWithoutASizeWrapsTheDrawnMesh) {
    // A block from (−0.25, 0, −0.5) to (0.25, 0.5, 0.5), drawn by an object that is scaled by 2.
    const AssetRef<Mesh> block = Mesh::Create();
    // The three bits of the index choose the side on x, y and z: corner 5 is binary 101 and gives
    // (0.25, 0, 0.5).
    for (int corner = 0; corner < 8; ++corner)
        block->positions.emplace_back(corner & 1 ? 0.25f : -0.25f, corner & 2 ? 0.5f : 0.f, corner & 4 ? 0.5f : -0.5f);
    block->SetSubmeshCount(1);
    // This one triangle lies wholly in the plane z = −0.5. The rays at z = 0 below can hit only if
    // the box spans all the positions and not just the triangles.
    block->SetTriangles(0, {0, 1, 2});
    block->Apply();
    SceneObject& object = SceneObject::Create("block");
    object.SetLocalScale(2.f);
    object.Add<MeshRenderer>().mesh = block;
    object.Add<BoxCollider>();
    struct Case {
        Ray ray;
        float distance;
    };
    // With the scale of 2 the top is at y = 1, the side at x = 0.5 and the front at z = −1, so the
    // rays travel 5 − 1 = 4, 5 − 0.5 = 4.5 and 5 − 1 = 4.
    const Case cases[] = {{{{0, 5, 0}, -axisY}, 4.f}, {{{5, 0.5f, 0}, -axisX}, 4.5f}, {{{0, 0.5f, -5}, axisZ}, 4.f}};
    for (const auto& [ray, distance] : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, hit));
        EXPECT_NEAR(hit.distance, distance, 1e-3f);
    }
}

TEST_F(PhysicsTest, ABoxFallsToRestOnTheFloorUnlessTheirLayersPassThrough) {
    Physics::SetLayersCollide(Layer("Ghost"), Layer("Default"), false);
    struct Case {
        const char* layer;
        float restingHeight;
        std::vector<std::string> log;
    };
    // A negative height marks the case that falls through: the box must then be below it, not near
    // it. The floor's top is at 0, so a resting box of size 1 has its centre at 0.5.
    const Case cases[] = {{"Default", 0.5f, {"touch floor", "part floor"}}, {"Ghost", -1.f, {}}};
    for (const auto& [layer, restingHeight, log] : cases) {
        SceneObject& floor =
            Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "BoxCollider": {"size": [10, 1, 10]}})");
        // The text passes through fmt, so doubled braces become single ones in the JSON and the
        // lone pair takes the layer's name.
        SceneObject& box = Spawn(fmt::format(R"({{"name": "box", "layer": "{}", "position": [0, 3, 0],
            "rotation": [0, 30, 0], "BoxCollider": {{}}, "Rigidbody": {{"mass": 2}}, "ContactLog": {{}}}})",
                                             layer));
        StepSeconds(1.f);
        if (restingHeight < 0.f) {
            EXPECT_LT(box.Position().y, restingHeight) << layer;
        } else {
            StepSeconds(2.f);
            EXPECT_NEAR(box.Position().y, restingHeight, 0.02f) << layer;
            EXPECT_NEAR(box.WorldEuler().y, 30.f, 0.5f);
            EXPECT_LT(glm::length(box.Get<Rigidbody>()->Velocity()), 0.01f);
            // Changing the layer of a body at rest must take effect too: the box drops through the
            // floor, and this is where the log's "part floor" comes from.
            box.layer = Layer("Ghost");
            StepSeconds(1.f);
            EXPECT_LT(box.Position().y, -1.f);
        }
        EXPECT_EQ(box.Get<ContactLog>()->TakeLog(), log) << layer;
        box.DestroyNow();
        floor.DestroyNow();
    }
}

TEST_F(PhysicsTest, DragSlowsABodyAndEachKindOfPushAddsItsOwnSpeed) {
    // A body of 2 kg, without gravity, that starts at 6 m/s along +X; 61 steps later.
    struct Case {
        float drag;
        ForceMode mode;
        float push;
        float speed;
    };
    const float step = Time::physicsStep;
    // Drag divides the speed by 1 + drag × step in each step; at 60 steps a second, 61 of them
    // bring 6 m/s down to about 2.19. Force and impulse are divided by the mass of 2, so a push of
    // 6 adds 3 × step or 3 m/s. Acceleration and velocity change ignore the mass and add 6 × step
    // or 6 m/s.
    const Case cases[] = {{0.f, ForceMode::Force, 0.f, 6.f},
                          {1.f, ForceMode::Force, 0.f, 6.f / std::pow(1.f + step, 61.f)},
                          {0.f, ForceMode::Force, 6.f, 6.f + 3.f * step},
                          {0.f, ForceMode::Acceleration, 6.f, 6.f + 6.f * step},
                          {0.f, ForceMode::Impulse, 6.f, 9.f},
                          {0.f, ForceMode::VelocityChange, 6.f, 12.f}};
    for (const auto& [drag, mode, push, speed] : cases) {
        SceneObject& object = SceneObject::Create("body");
        auto& body = object.Add<Rigidbody>();
        body.mass = 2.f;
        body.drag = drag;
        body.useGravity = false;
        body.SetVelocity({6, 0, 0});
        object.Add<SphereCollider>();
        Step();
        // Applied once, so a force or an acceleration acts for a single step. The smaller gain, 3
        // × step = 0.05 at 60 steps a second, still stands clear of the tolerance of 0.02.
        body.AddForce({push, 0, 0}, mode);
        StepSeconds(1.f);
        EXPECT_NEAR(body.Velocity().x, speed, 0.02f) << drag << " " << EnumName(mode);
        object.DestroyNow();
    }
}

TEST_F(PhysicsTest, BodiesInAClosedCageRattleButNeverLeakWhileItShakes) {
    // Thick walls, as in the tubes: a wall that jumps by most of its thickness in one step must still push outward.
    constexpr float inside = 0.3f;
    constexpr float wall = 0.5f;
    constexpr float candy = 0.06f;
    // The pieces are tried both as children of the cage, which its moves carry along, and as
    // objects without a parent.
    for (const bool candiesInsideCage : {true, false}) {
        SceneObject& cage = SceneObject::Create("cage");
        const Vec3 rest(0, 3, 0);
        cage.SetPosition(rest);
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.f, 1.f}) {
                SceneObject& plate = SceneObject::Create("wall", &cage);
                plate.SetLocalPosition(Vec3(0.f) +
                                       (inside + wall / 2.f) * side * Vec3(axis == 0, axis == 1, axis == 2));
                // Each plate is as wide as the whole cage with its walls, 2 × 0.8 = 1.6, so that
                // neighbours overlap at the edges and leave no gap.
                Vec3 size(2.f * (inside + wall));
                size[axis] = wall;
                plate.Add<BoxCollider>().size = size;
            }
        }
        std::vector<Ref<SceneObject>> candies;
        for (int index = 0; index < 40; ++index) {
            SceneObject& piece = SceneObject::Create("candy", candiesInsideCage ? &cage : nullptr);
            piece.layer = Layer("Candy");
            // Centres start within 0.24 of the middle. A cube's corner reaches about 0.052 from
            // its centre, so under any rotation the piece begins clear of the walls at 0.3.
            piece.SetPosition(rest + Random::InUnitSphere() * (inside - candy));
            piece.SetLocalEuler({Random::Range(0.f, 180.f), Random::Range(0.f, 180.f), 0.f});
            piece.Add<BoxCollider>().size = Vec3(candy);
            piece.Add<Rigidbody>().collisionDetection = CollisionDetection::Continuous;
            candies.emplace_back(piece);
        }

        float travelled = 0.f;
        float deepest = 0.f;
        for (int frame = 0; frame < 600; ++frame) {
            const Vec3 before = candies[0]->Position();
            // The offset is taken from the resting place and not from the last position, so the
            // cage never drifts away. From one frame to the next it can still jump by up to 0.2
            // along x and y.
            cage.SetPosition(rest + Vec3(Random::Range(-0.1f, 0.1f), Random::Range(-0.1f, 0.1f), 0.f));
            Step();
            travelled += glm::distance(before, candies[0]->Position());
            for (const Ref<SceneObject>& piece : candies) {
                // Measured in the cage's own space, so that the shaking itself doesn't count as
                // depth.
                const Vec3 local = cage.PointToLocal(piece->Position());
                deepest = std::max(deepest, std::max({std::abs(local.x), std::abs(local.y), std::abs(local.z)}));
            }
        }
        // Without this, pieces that hang still would pass the test.
        EXPECT_GT(travelled, 1.f);
        // A piece that sinks past the middle of a wall is pushed out on the far side.
        EXPECT_LT(deepest, inside + wall / 2.f) << (candiesInsideCage ? "held by the cage" : "loose");
        cage.DestroyNow();
        // Pieces that were children went with the cage and their references are now empty; the
        // loose ones still have to be destroyed.
        for (const Ref<SceneObject>& piece : candies)
            if (piece)
                piece->DestroyNow();
    }
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitBetweenScriptMovedBodies) {
    // One round with kinematic bodies and one with bare colliders must give the same logs. The
    // fragment carries its own trailing comma, so the JSON stays valid when it is empty.
    for (const char* body : {R"("Rigidbody": {"isKinematic": true}, )", ""}) {
        SceneObject& gate = Spawn(fmt::format(
            R"({{"name": "gate", {}"BoxCollider": {{"isTrigger": true, "size": [1, 2, 1]}}, "ContactLog": {{}}}})",
            body));
        // A solid post in the guest's way: two solid bodies that scripts move say nothing to each other.
        SceneObject& post = Spawn(fmt::format(
            R"({{"name": "post", "position": [1.5, 0, 0], {}"BoxCollider": {{}}, "ContactLog": {{}}}})", body));
        SceneObject& guest = Spawn(fmt::format(
            R"({{"name": "guest", "position": [-3, 0, 0], {}"BoxCollider": {{"size": 0.5}}, "ContactLog": {{}}}})",
            body));
        Step();
        gate.SetPosition({0, 0, 0.1f});
        // Sixty moves of 0.1 carry the guest from x = −3 to 3. It overlaps the gate while |x| <
        // 0.5 + 0.25 = 0.75, and passes right through the post further on.
        for (int frame = 0; frame < 60; ++frame) {
            guest.SetPosition(guest.Position() + Vec3(0.1f, 0, 0));
            Step();
        }
        EXPECT_THAT(gate.Get<ContactLog>()->TakeLog(), ElementsAre("enter guest", "stay guest", "exit guest")) << body;
        EXPECT_THAT(guest.Get<ContactLog>()->TakeLog(), ElementsAre("enter gate", "stay gate", "exit gate"));
        EXPECT_THAT(post.Get<ContactLog>()->TakeLog(), ElementsAre());
        post.DestroyNow();

        // Back inside the gate for a single step: the first step of an overlap reports "enter" and
        // no "stay" yet.
        guest.SetPosition({});
        Step();
        EXPECT_THAT(gate.Get<ContactLog>()->TakeLog(), ElementsAre("enter guest"));
        // Destroying the guest inside the gate must leave the log empty: neither an "exit" nor a
        // further "stay" arrives.
        guest.DestroyNow();
        Step(2);
        EXPECT_THAT(gate.Get<ContactLog>()->TakeLog(), ElementsAre());
        gate.DestroyNow();
    }
}

TEST_F(PhysicsTest, AMeshColliderFollowsItsTurningObjectWithoutBeingRebuilt) {
    SceneObject& table = Spawn(R"({"name": "table", "Spinner": {}, "children": [
        {"name": "quad", "position": [0, 0, 2], "MeshCollider": {}}]})");
    // The same square as a mesh of two submeshes, one triangle in each.
    const AssetRef<Mesh> mesh = Mesh::Create();
    mesh->positions = Quad().positions;
    mesh->uv0 = Quad().uvs;
    mesh->SetSubmeshCount(2);
    // The triangles match those of Quad(), but in separate submeshes, so the triangle index
    // checked below has to count on across submeshes.
    mesh->SetTriangles(0, {0, 1, 2});
    mesh->SetTriangles(1, {0, 2, 3});
    mesh->Apply();
    auto& collider = *table.Find("quad")->Get<MeshCollider>();
    collider.SetMesh(mesh);
    table.Get<Spinner>()->degreesPerStep = 3.f;
    // A ray toward the axis from beyond the quad's resting place meets it after each quarter turn.
    const Vec3 toward[] = {-axisZ, -axisX, axisZ, axisX};
    for (int quarter = 0; quarter < 8; ++quarter) {
        const Vec3 direction = toward[quarter % 4];
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({Vec3(0, 0.5f, 0) - direction * 5.f, direction}, hit)) << quarter;
        EXPECT_NEAR(hit.distance, 3.f, 1e-3f) << quarter;
        EXPECT_LT(glm::distance(hit.textureCoord, Vec2(0.5f, 0.75f)), 1e-3f) << quarter;
        EXPECT_EQ(hit.triangleIndex, 0);
        // 30 steps of 3 degrees make a quarter turn. Eight quarters are two full turns, so the
        // table is back in its first orientation for the check that follows the loop.
        Step(30);
    }
    table.SetLocalScale(2.f);
    RaycastHit hit;
    // Scaling the table by 2 moves the quad to z = 4, so the distance is 10 + 4 = 14. The point
    // (1.5, 1) is (0.75, 0.5) on the mesh, which gives u = 0.875 and v = 0.75 and lies below the
    // diagonal, in the second triangle.
    ASSERT_TRUE(Physics::Raycast({{1.5f, 1.f, -10.f}, axisZ}, hit));
    EXPECT_NEAR(hit.distance, 14.f, 1e-3f);
    EXPECT_LT(glm::distance(hit.textureCoord, Vec2(0.875f, 0.75f)), 1e-3f);
    EXPECT_EQ(hit.triangleIndex, 1);
    // The one build comes from SetMesh; neither the turning nor the scaling may add another.
    EXPECT_EQ(collider.BuildCount(), 1);
}

} // namespace
} // namespace velmora
