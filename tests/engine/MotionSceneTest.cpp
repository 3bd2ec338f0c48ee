/*
 * Runs physics, navigation, animation and drawing together in one small scene and checks both the
 * objects and the picture. The fixture writes the scene and its clip as content, and Paint then
 * gives the loaded objects their blocks, from which the box colliders take their sizes. That fixes
 * the order: load, paint, step, build the navigation mesh, and only then send the walker off.
 * After five seconds the walker, the door and the crates must have reached their ends.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

// Picture repeats these numbers in the rectangle it reads, so the two must change together.
constexpr Vec2i pictureSize{270, 480};

/// A block about its centre, each face with its own normal, so that the key light shows its form.
AssetRef<Mesh> Block(Vec3 size) {
    AssetRef<Mesh> mesh = Mesh::Create("Block");
    std::vector<uint32_t> indices;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            Vec3 normal;
            normal[axis] = side;
            Vec3 u;
            u[(axis + 1) % 3] = 1.f;
            // The normal, u and v stand at right angles. For the +x face the normal is (1, 0, 0),
            // u is (0, 1, 0) and v is (0, 0, 1).
            Vec3 v = glm::cross(normal, u);
            // Corners are not shared between faces, because each face needs its own normal. A
            // block has 6 × 4 = 24 vertices, and first is where this face begins.
            const auto first = static_cast<uint32_t>(mesh->positions.size());
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
                mesh->positions.push_back((normal + u * corner.x + v * corner.y) * size * 0.5f);
                mesh->normals.push_back(normal);
            }
            // Front faces are those whose (b − a) × (c − a) points outward.
            const Vec3 turn = glm::cross(mesh->positions[first + 1] - mesh->positions[first],
                                         mesh->positions[first + 2] - mesh->positions[first]);
            // The order of the corners is measured rather than assumed. For the +x face of a unit
            // block, b − a is (0, 0, 1) and c − a is (0, 1, 1), whose product (-1, 0, 0) points
            // inward, so the second and third corners are swapped.
            if (glm::dot(turn, normal) > 0.f)
                indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            else
                indices.insert(indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
        }
    }
    mesh->colors.assign(mesh->positions.size(), Color::white);
    mesh->SetSubmeshCount(1);
    mesh->SetTriangles(0, std::move(indices));
    mesh->Apply();
    return mesh;
}

class MotionSceneTest : public DrawingTest {
protected:
    MotionSceneTest() {
        WriteContent("Motion.json", R"({
            "Swing": {"length": 1, "curves": [{"path": "Leaf", "property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}]},
            "Door": {"parameters": [{"name": "Open", "type": "Trigger"}], "layers": [{"name": "Base",
                "states": [{"name": "Shut"}, {"name": "Opening", "clip": "Motion/Swing"}],
                "transitions": [{"from": "Shut", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"}]}]}]}
        })");
        // With the blocks painted below, the floor's top lies at height 0 and the wall covers z
        // from -1.5 to 1.5. The walker's straight line at z = -1.5 would touch the wall's end, so
        // it has to go round. Panel sits half its width from Leaf, which makes the door turn about
        // its edge.
        WriteContent("Scenes/Motion.json", R"({"objects": [
            {"name": "Camera", "tag": "MainCamera", "position": [0, 6, -7.5], "rotation": [38, 0, 0], "Camera": {}},
            {"name": "Sun", "rotation": [50, 30, 0], "Light": {}},
            {"name": "Floor", "position": [0, -0.25, 0], "BoxCollider": {}, "NavMeshSurface": {}},
            {"name": "Wall", "position": [0, 0.5, 0], "BoxCollider": {}, "NavMeshArea": {"area": "Not Walkable"}},
            {"name": "Crate", "position": [-1.6, 2.5, 1.8], "rotation": [20, 30, 10], "BoxCollider": {},
             "Rigidbody": {}},
            {"name": "Crate", "position": [-1.4, 4, 1.8], "rotation": [0, 60, 40], "BoxCollider": {}, "Rigidbody": {}},
            {"name": "Crate", "position": [1.8, 3, 2.2], "BoxCollider": {}, "Rigidbody": {"mass": 3}},
            {"name": "Walker", "position": [-2.5, 0.5, -1.5], "NavMeshAgent": {"speed": 1.5, "radius": 0.3}},
            {"name": "Door", "position": [2.2, 0, -1], "Animator": {"controller": "Motion/Door"},
             "children": [{"name": "Leaf", "children": [{"name": "Panel", "position": [0.6, 0.75, 0]}]}]}
        ]})");
    }

    /// Gives every object of the name a block to draw, in one colour.
    void Paint(std::string_view name, Vec3 size, Color color) {
        const AssetRef<Material> material = Material::Create("Lit");
        material->SetColor("_Color", color);
        // One mesh and one material serve all objects of the name, so a change to either would
        // show on each of them.
        const AssetRef<Mesh> mesh = Block(size);
        World::Stage().Walk([&](SceneObject& object) {
            if (object.name != name)
                return;
            MeshRenderer& renderer = object.GetOrAdd<MeshRenderer>();
            renderer.mesh = mesh;
            renderer.materials = {material};
        });
    }

    Image Picture(std::string_view name) {
        // A frame must be drawn first, or the texture would still hold the picture from before the
        // latest changes.
        Step();
        const Image image = Graphics::ReadPixels(World::FindComponent<Camera>()->targetTexture, {0, 0, 270, 480});
        Keep(image, name);
        return image;
    }
};

TEST_F(MotionSceneTest, BoxesFallAndRestAWalkerGoesRoundTheWallAndTheDoorSwings) {
    World::LoadScene("Motion");
    Step();
    World::FindComponent<Camera>()->targetTexture =
        RenderTexture::Create({pictureSize.x, pictureSize.y, TextureFormat::Rgba8, true, 4});
    // The blocks are drawn at the sizes that their box colliders take from them.
    Paint("Floor", {8, 0.5f, 8}, {1.f, 0.965f, 0.914f, 1.f});
    Paint("Wall", {0.3f, 1, 3}, {0.45f, 0.3f, 0.22f, 1.f});
    Paint("Crate", Vec3(0.7f), {1.f, 0.5f, 0.65f, 1.f});
    Paint("Walker", {0.5f, 1, 0.5f}, {0.4f, 0.75f, 1.f, 1.f});
    Paint("Panel", {1.2f, 1.5f, 0.1f}, {0.55f, 0.9f, 0.7f, 1.f});
    // The colliders take their sizes from the blocks at the next step, and the ground is measured again.
    Step();
    World::FindComponent<NavMeshSurface>()->Build();
    NavMeshAgent& walker = *World::FindComponent<NavMeshAgent>();
    // The path is asked for only after Build, so that it is found on ground that knows the wall at
    // its painted size.
    ASSERT_TRUE(walker.SetDestination({2.5f, 0, -1.5f}));
    World::Find("Door")->Get<Animator>()->SetTrigger("Open");
    Picture("MotionStart");

    // The walker has about 5 units to go at 1.5 a second, some 3.4 seconds, and the door's clip
    // lasts 1 second.
    StepSeconds(5.f);
    const Image end = Picture("MotionEnd");
    const Camera& camera = *World::FindComponent<Camera>();
    // Height is left out: the goal lies on the ground at 0, while the walker was placed at 0.5.
    EXPECT_LT(glm::distance(Vec2(walker.Object().Position().x, walker.Object().Position().z), Vec2(2.5f, -1.5f)), 0.1f);
    EXPECT_NEAR(World::Find("Door/Leaf")->LocalEuler().y, 90.f, 0.5f);
    int resting = 0;
    World::Stage().Walk([&](SceneObject& object) {
        if (object.name == "Crate") {
            EXPECT_LT(glm::length(object.Get<Rigidbody>()->Velocity()), 0.05f);
            // A crate 0.7 high rests with its centre at about 0.35 on the floor, or 1.05 on top of
            // another, and the range takes in both. The second crate starts above the first and
            // may land on it.
            resting += object.Position().y > 0.3f && object.Position().y < 1.2f;
            // Each crate is drawn where it came to rest.
            const Vec3 seen = camera.WorldToScreenPoint(object.Position());
            const Color shown = end.GetPixel(RoundToInt(seen.x), RoundToInt(seen.y));
            // These limits tell the pink of the crates from the cream floor, whose green is 0.965,
            // and from the wall and the walker, whose red stays below 0.5.
            EXPECT_TRUE(shown.r > 0.8f && shown.g < 0.7f) << shown.ToHex();
        }
    });
    EXPECT_EQ(resting, 3);
}

} // namespace
} // namespace velmora
