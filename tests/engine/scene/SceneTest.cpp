/*
 * Checks the life of scene objects: hook order, destruction, cloning, templates, poses, scene
 * loading and shared assets. Most tests build their objects from JSON, step the engine and then
 * look at the objects or at the calls list. Witness is the probe: its hooks and its command add
 * their object's name and the event to that list, and its fields cover references, assets and
 * scene calls. Recipe is a small asset with a number, an enum and a curve. Destruction and scene
 * loads are completed by a step, so tests often check both before and after one.
 */
#include "engine/core/Curve.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneCall.h"
#include "engine/scene/World.h"
#include "support/DrawingTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

// Returns the notes and leaves the list empty, so each check sees only what happened since the one
// before. Tests also call it just to drop the notes of their setup.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

enum class Flavour { Plain, Lemon };

struct Recipe : Asset {
    void Describe(Fields& fields) override {
        fields("eggs", eggs);
        fields("flavour", flavour);
        fields("rise", rise);
    }

    // These values stand when neither the file nor its base names the field.
    int eggs = 1;
    Flavour flavour = Flavour::Plain;
    Curve rise;
};

class Witness : public Component {
public:
    void Describe(Fields& fields) override {
        fields("partner", partner);
        fields("others", others);
        fields("recipe", recipe);
        fields("call", call);
        // Makes the note reachable by name, so that a SceneCall from a scene file can run it.
        fields.Command("Wave", [this] { Note("wave"); });
    }

    Ref<Witness> partner;
    std::vector<Ref<SceneObject>> others;
    AssetRef<Recipe> recipe;
    SceneCall call;
    // Lets a test run its own code within the update hook; empty, the hook does nothing.
    std::function<void()> onUpdate;

private:
    void Note(std::string_view what) const { calls.push_back(Object().name + " " + std::string(what)); }
    // Telling the two cases apart shows that references are already filled in when the create hook
    // runs, even to an object further down the scene.
    void OnCreate() override { Note(partner ? "create with partner" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
VELMORA_COMPONENT(Witness);

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksRunInSceneOrderAndWaitForActivation) {
    SceneObject& root = Spawn(R"({"name": "a", "Witness": {"partner": "b"}, "children": [
        {"name": "b", "Witness": {}}, {"name": "c", "active": false, "Witness": {}}]})");
    // Each object is created and enabled before its child's turn comes, and the inactive c gets no
    // hook at all.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create with partner", "a enable", "b create", "b enable"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start"));

    root.SetActive(false);
    root.SetActive(true);
    Step();
    // Switching off and on repeats the enable hook but not the start hook, even though a step
    // follows.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a enable", "b enable"));

    const Ref<Witness> witness = root.Get<Witness>();
    root.Destroy();
    // Destroy only marks the object; the reference stays valid until the step has ended the frame.
    EXPECT_TRUE(witness);
    Step();
    EXPECT_FALSE(witness);
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a destroy", "b disable", "b destroy"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndANullReferenceOnlyEndsTheHook) {
    auto& first = SceneObject::Create("first").Add<Witness>();
    auto& second = SceneObject::Create("second").Add<Witness>();
    second.partner = first;
    // The object vanishes from searches at once, yet its memory must last until the running hook
    // returns, since the hook still reads its name.
    first.onUpdate = [&] {
        first.Object().DestroyNow();
        EXPECT_EQ(first.Object().name, "first");
        EXPECT_EQ(World::Find("first"), nullptr);
    };
    // Runs after first's update in the same step, so partner is null by now. Using it reports an
    // error and ends this hook, while the step itself goes on.
    second.onUpdate = [&] { second.partner->SetEnabled(false); };
    Step();
    EXPECT_TRUE(errors.Take("a missing or destroyed Witness"));
}

TEST_F(SceneTest, CopiesRemapInnerReferencesAndKeepOuterOnes) {
    SceneObject& root = Spawn(R"({"children": [{"name": "outside"}, {"name": "item",
        "Witness": {"partner": "inner", "others": ["outside", "."], "recipe": {"eggs": 3}},
        "children": [{"name": "inner", "Witness": {"enabled": false}}]}]})");
    SceneObject& copy = root.Find("item")->Clone(&root);
    const Witness& witness = *copy.Get<Witness>();
    // The partner lies within the copied part, so the copy points to its own inner object. The
    // outside object is not copied, so that reference stays as it was, and "." follows the copy
    // itself.
    EXPECT_EQ(&witness.partner->Object(), copy.Find("inner"));
    EXPECT_FALSE(witness.partner->IsEnabled());
    EXPECT_EQ(witness.others[0], root.Find("outside"));
    EXPECT_EQ(witness.others[1], &copy);
    // The recipe is an asset, so the copy shares it instead of getting one of its own.
    EXPECT_EQ(witness.recipe, root.Find("item")->Get<Witness>()->recipe);
}

TEST_F(SceneTest, ATemplateIsOverriddenByNameAndReferencesFindTheNearest) {
    WriteContent("Cup.json", R"({"scale": 2, "Witness": {"partner": "Handle"},
        "children": [{"name": "Handle", "position": [1, 0, 0], "Witness": {}}]})");
    SceneObject& root = Spawn(R"({"layer": "Shelf", "children": [{"template": "Cup"},
        {"name": "Second", "template": "Cup", "Witness": {"call": {"target": "Handle", "command": "Wave"}},
         "children": [{"name": "Handle", "rotation": [0, 90, 0]}, {"name": "Lid"}]}]})");
    SceneObject& handle = *root.Find("Second/Handle");
    const Witness& second = *root.Find("Second")->Get<Witness>();
    EXPECT_EQ(root.Child(0).name, "Cup");
    // Handle is matched by name with the template's child and merged into it, and Lid is new,
    // which makes two children and not three.
    EXPECT_EQ(root.Find("Second")->ChildCount(), 2);
    // The override gives only a rotation, so the template's position (1, 0, 0) remains, and the
    // template's scale of 2 makes it (2, 0, 0).
    EXPECT_EQ(handle.Position(), Vec3(2, 0, 0));
    EXPECT_NEAR(handle.Forward().x, 1.f, 1e-6f);
    EXPECT_EQ(handle.layer, Layer("Shelf"));
    // Both cups have a Handle; the one under the same cup must win over the one in the first cup.
    EXPECT_EQ(&second.partner->Object(), &handle);
    EXPECT_EQ(second.call.target, &handle);

    TakeCalls();
    second.call.Run();
    EXPECT_THAT(TakeCalls(), ElementsAre("Handle wave"));
}

TEST_F(SceneTest, PosesFollowTheirParents) {
    SceneObject& parent = Spawn(R"({"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& child = Spawn(R"({"position": [3, 0, 0]})");
    child.SetParentKeepingWorldPose(&parent);
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    // The offset from the parent is (3, -1, 0). Undoing the quarter turn gives (0, -1, 3), and
    // halving it for the scale gives (0, -0.5, 1.5).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, -0.5f, 1.5f)), 1e-5f);
    parent.SetLocalEuler({});
    // With the turn gone, the local position is doubled to (0, -1, 3) and the parent's (0, 1, 0)
    // added.
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 0, 3)), 1e-5f);
}

TEST_F(SceneTest, LoadsHappenAtTheFramesEndAndSpareKeptObjects) {
    WriteContent("Scenes/Next.json", R"({"objects": [{"name": "new", "Witness": {}}]})");
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    World::LoadScene("Next");
    EXPECT_TRUE(old);
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(World::SceneName(), "Next");

    TakeCalls();
    const auto load = World::LoadSceneInBackground("Next");
    load->allowActivation = false;
    Step(10);
    // A load that may not yet activate is held at 0.9, however many frames pass.
    EXPECT_EQ(load->progress, 0.9f);
    // The first scene opened at the end of its frame, after that frame's start hooks, so its
    // object starts only now. For the same reason the final list below has no start.
    EXPECT_THAT(TakeCalls(), ElementsAre("new start"));
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done);
    EXPECT_THAT(TakeCalls(), ElementsAre("new disable", "new destroy", "new create", "new enable"));
}

TEST_F(SceneTest, TheFramesThatReadOrOpenASceneAreMarkedAsLoads) {
    WriteContent("Scenes/Next.json", R"({"objects": [{"name": "new"}]})");
    // Reads the timing anew at each call, so it speaks of the frame just stepped.
    const auto loading = [this] { return engine->LastFrameTiming().loadedScene; };
    Step();
    EXPECT_FALSE(loading());
    World::LoadScene("Next");
    Step();
    EXPECT_TRUE(loading()) << "read and opened at once";
    Step();
    EXPECT_FALSE(loading());

    const auto load = World::LoadSceneInBackground("Next");
    load->allowActivation = false;
    // A background load marks two separate frames, the one that reads and the one that opens; the
    // frames held between them count as ordinary.
    Step();
    EXPECT_TRUE(loading()) << "read";
    Step(3);
    EXPECT_FALSE(loading()) << "waiting";
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(loading()) << "opened";
    Step();
    EXPECT_FALSE(loading());
}

using DrawnSceneTest = DrawingTest;

TEST_F(DrawnSceneTest, EachScenesFirstDrawnFrameIsLoggedOnceWithTheTimeSinceTheStart) {
    WriteContent("Scenes/Next.json", R"({"objects": [{"name": "new"}]})");
    std::vector<std::string> lines;
    Log::OnMessage().Add(&errors, [&](Log::Level /*level*/, std::string_view text) {
        if (text.starts_with("the first frame"))
            lines.emplace_back(text);
    });
    Step(2);
    World::LoadScene("Next");
    Step(3);
    // Other opens while drawing is off, so it has no first drawn frame to log.
    engine->drawFrames = false;
    World::LoadScene("Other");
    WriteContent("Scenes/Other.json", R"({"objects": []})");
    Step(2);
    ASSERT_EQ(lines.size(), 1u) << "none before a scene, and none for a frame that is not drawn";
    EXPECT_TRUE(lines[0].starts_with("the first frame of Next is drawn ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" s after the start")) << lines[0];
}

TEST_F(SceneTest, ABadSceneNamesItsFileAndFieldAndLeavesTheOpenOne) {
    // Pairs a faulty scene with the message it must give. The first three are valid JSON with a
    // wrong field, and the last breaks off in the middle and fails in the parser.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": [{"name": "a", "Witness": {"others": 3}}]})", "Bad.json: /a.Witness.others: expected a list"},
        {R"({"objects": [{"name": "a", "Nonsense": {}}]})", "Bad.json: /a.Nonsense: there is no such component"},
        {R"({"objects": [{"name": "a", "position": [1, 2]}]})", "Bad.json: /a.position: expected 3 numbers"},
        {R"({"objects": [{"name": )", "Bad.json: parse error"},
    };
    const Ref<SceneObject> open = SceneObject::Create("open");
    for (const auto& [text, message] : cases) {
        WriteContent("Scenes/Bad.json", text);
        World::LoadScene("Bad");
        // The load is carried out in the step, so the error appears only after it, and the open
        // scene must not have been torn down by then.
        Step();
        EXPECT_TRUE(errors.Take(message)) << message;
        EXPECT_TRUE(open);
    }
}

TEST_F(SceneTest, AssetsAreSharedUntilUnusedAndNullOnceDestroyed) {
    WriteContent("Recipes.json", R"({"Sponge": {"eggs": 4, "rise": [[0, 0], [1, 2]]},
        "Lemon": {"base": "Recipes/Sponge", "flavour": "Lemon"}, "Loop": {"base": "Recipes/Loop"}})");
    AssetRef<Recipe> lemon = Assets::Load<Recipe>("Recipes/Lemon");
    EXPECT_EQ(lemon->name, "Lemon");
    EXPECT_EQ(lemon->flavour, Flavour::Lemon);
    // Lemon takes its curve from Sponge; a quarter of the way from (0, 0) to (1, 2) is 0.5.
    EXPECT_FLOAT_EQ(lemon->rise.Evaluate(0.25f), 0.5f);

    // Marks the loaded instance with a value that no file holds. As long as lemon refers to it,
    // unloading spares it; once released, a new load reads the 4 of Sponge again.
    lemon->eggs = 9;
    Assets::UnloadUnused();
    EXPECT_EQ(Assets::Load<Recipe>("Recipes/Lemon"), lemon);
    lemon = nullptr;
    Assets::UnloadUnused();
    lemon = Assets::Load<Recipe>("Recipes/Lemon");
    EXPECT_EQ(lemon->eggs, 4);
    lemon->Destroy();
    EXPECT_FALSE(lemon);

    EXPECT_FALSE(Assets::TryLoad<Recipe>("Recipes/Loop"));
    EXPECT_TRUE(errors.Take("circle"));
    // Both paths lead to a recipe that exists, but they leave the content folder or start from the
    // file system's root, and an asset name may do neither.
    EXPECT_FALSE(Assets::TryLoad<Recipe>("../content/Recipes/Sponge"));
    EXPECT_FALSE(Assets::TryLoad<Recipe>((folder / "content/Recipes/Sponge").string()));
}

} // namespace
} // namespace velmora
