/*
 * Builds small cakes from levels made in code and checks the timing, geometry and clean-up of
 * CakeRoot and its neighbours. A build is a routine started on the root, so the tests advance
 * frames by hand and read the root's state in between. Builds from different roots share one
 * static queue, where a build holds a ticket until it ends or its object is destroyed. The hooks
 * on CakeRoot and FinishedCakeReplay are static as well, so a test that sets one puts it back to
 * null at its end.
 */
#include "cake/body/DishRoot.h"
#include "cake/body/FinishedCakeReplay.h"
#include "cake/lines/FreeLoftingGenerator.h"
#include "cake/lines/PlacementGenerator.h"
#include "engine/core/Time.h"
#include "flow/settings/GameConfig.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class CakeRootTest : public EngineTest {
protected:
    // The target cuts radius 1 down to 0.6 at an unchanged height of 0.5, so a radius read back
    // from a body tells which outline it was built from. The single cakeLayer entry splits the
    // height into two tiers, hence the two materials and two submeshes expected further down.
    static AssetRef<LevelDefineAsset> Level(int steps = 1) {
        auto level = MakeAsset<LevelDefineAsset>();
        level->name = "Level_Test";
        level->cakeName = "1001";
        level->originShape = {{1.f, 0.5f}, {1.f, 0.f}};
        level->targetShape = {{0.6f, 0.5f}, {0.6f, 0.f}};
        level->cakeLayer = {0.25f};
        level->cakeMateial = Material::Create("Shader Graphs/Cake");
        level->steps.resize(static_cast<size_t>(steps));
        return level;
    }
    CakeRoot& Root(std::string name = "Cake") { return SceneObject::Create(std::move(name)).Add<CakeRoot>(); }
    // The routine runs up to its first wait inside StartRoutine, so the queue and the generated
    // object can be read right after this call, before a frame has passed.
    static RoutineHandle Build(CakeRoot& root, const AssetRef<LevelDefineAsset>& level, bool finished) {
        return root.StartRoutine(root.GenerateCake(level, finished));
    }
    /// Frames until the build ends, the one that started it counted as the first.
    int FramesOf(const RoutineHandle& build) {
        // Starting at 1 makes a build that ends without waiting count as one frame. The limit of
        // 100 turns a build that never gets its turn into a failed comparison instead of an
        // endless loop.
        int frames = 1;
        while (build.IsRunning() && frames < 100) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(CakeRootTest, BuildsRunOneAtATimeInTheOrderOfTheirTickets) {
    CakeRoot& first = Root("First");
    CakeRoot& second = Root("Second");
    const auto level = Level();
    const RoutineHandle a = Build(first, level, false);
    const RoutineHandle b = Build(second, level, false);
    EXPECT_EQ(CakeRoot::GenerateQueue(), (std::deque<int>{0, 1}));
    EXPECT_TRUE(CakeRoot::InGenerateState());
    EXPECT_TRUE(first.GeneratedObject());
    EXPECT_FALSE(second.GeneratedObject()) << "waits for its turn";
    // One step both ends the first build and lets the second make its body, so handing over the
    // turn costs no empty frame.
    Step();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(second.GeneratedObject());
    Step();
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(CakeRoot::GenerateQueue().empty());
    EXPECT_FALSE(CakeRoot::InGenerateState());
    EXPECT_EQ(first.CakeData(), level);
}

TEST_F(CakeRootTest, ABuildStoppedWithItsCakeGivesItsTurnBack) {
    // Destroying the running cake tests the ticket at the front of the queue; destroying the
    // waiting one tests a ticket behind it. Either one left behind would keep the later build
    // waiting until FramesOf gives up.
    for (const bool stopTheRunningOne : {true, false}) {
        CakeRoot& running = Root("Running");
        CakeRoot& waiting = Root("Waiting");
        CakeRoot& later = Root("Later");
        const auto level = Level();
        Build(running, level, false);
        Build(waiting, level, false);
        (stopTheRunningOne ? running : waiting).Object().Destroy();
        Step();
        const RoutineHandle last = Build(later, level, false);
        EXPECT_LT(FramesOf(last), 6) << stopTheRunningOne;
        EXPECT_TRUE(later.GeneratedObject());
        EXPECT_TRUE(CakeRoot::GenerateQueue().empty());
        EXPECT_FALSE(CakeRoot::InGenerateState());
    }
}

TEST_F(CakeRootTest, AFinishedBuildSpendsAFramePerStepAndSkipsALevelItHolds) {
    // At 2048 the tiers get the Cake_NormalNone shader in place of the level's own, which stays in
    // use at 8192. The choice is read from the hook while building, so it has to be set before the
    // build starts.
    CakeRoot::systemMemorySize = [] { return 2048; };
    CakeRoot& root = Root();
    const auto level = Level(4);
    EXPECT_EQ(FramesOf(Build(root, level, true)), 6) << "the body, four steps, and one frame more";
    ASSERT_TRUE(root.BodyRenderer());
    EXPECT_EQ(root.BodyRenderer()->materials.size(), 2u) << "two tiers";
    EXPECT_TRUE(root.BodyRenderer()->materials[0]->GetShader()->resource.ends_with("Cake_NormalNone"));
    EXPECT_NEAR(root.Body().controlPositions[3].z, 0.6f, 1e-5f) << "built from the target";

    SceneObject* body = root.GeneratedObject();
    // Asking again for the finished level the root already holds ends inside StartRoutine, hence
    // one frame, and leaves neither a new body nor a ticket behind.
    EXPECT_EQ(FramesOf(Build(root, level, true)), 1);
    EXPECT_EQ(root.GeneratedObject(), body);
    EXPECT_TRUE(CakeRoot::GenerateQueue().empty());
    CakeRoot::systemMemorySize = [] { return 8192; };
    FramesOf(Build(root, level, false));
    EXPECT_NE(root.GeneratedObject(), body);
    EXPECT_TRUE(root.BodyRenderer()->materials[0]->GetShader()->resource.ends_with("Shader Graphs/Cake"));
    CakeRoot::systemMemorySize = nullptr;
}

TEST_F(CakeRootTest, CutsWorkInTheWorldWhereverTheCakeStands) {
    CakeRoot& root = Root();
    // With this offset and quarter turn a world point differs from its local one on all three
    // axes, so a conversion left out of CutCake or GetSurfacePos shows in the results.
    root.Object().SetLocalPosition({2.f, 1.f, 0.f});
    root.Object().SetLocalEuler({0.f, 90.f, 0.f});
    FramesOf(Build(root, Level(), false));
    const Vec3 local(0.f, 0.1f, 0.8f);
    const float share = root.CutCake(root.Object().PointToWorld(local));
    EXPECT_LT(share, 1.f);
    EXPECT_NEAR(root.Body().controlPositions[4].z, 0.8f, 1e-5f);
    EXPECT_EQ(root.CakeMesh()->positions, root.Body().cakeVertices);
    // The probe lies inside the cake, at radius 0.2 and the height of the cut. The answer is moved
    // out to the surface, so it comes back at the radius just cut, 0.8.
    const Vec3 surface = root.Object().PointToLocal(root.GetSurfacePos(root.Object().PointToWorld({0.f, 0.1f, 0.2f})));
    EXPECT_NEAR(glm::distance(surface, local), 0.f, 1e-4f);
    root.CutCakeAll();
    EXPECT_EQ(root.CutCake(root.Object().PointToWorld({0.f, 0.2f, 0.f})), 0.f);
    EXPECT_EQ(root.CakeMesh()->normals, root.Body().cakeNormals);

    // The layout has to be taken after the cuts: its widest ring is then 2π · 0.6, about 3.77,
    // where the uncut radius of 1 would give about 6.28.
    const CakeUVGenerator& layout = root.CakeUVGeneratInfo();
    EXPECT_EQ(&root.CakeUVGeneratInfo(), &layout);
    EXPECT_EQ(root.CakeMesh()->uv0.size(), root.CakeMesh()->positions.size());
    EXPECT_NEAR(layout.Layout().maxControlPointCirc, 2.f * pi * 0.6f, 1e-4f) << "laid out as cut";
}

TEST_F(CakeRootTest, AFinishedCakeGrowsEveryLineWithItsPreferredItem) {
    auto level = Level(4);
    auto section = MakeAsset<SectionDefineAsset>();
    section->pointInfos = {{{0.05f, 0.f, 0.f}, {}, 1.f}, {{0.f, 0.05f, 0.f}, {}, 0.7f}, {{-0.05f, 0.f, 0.f}, {}, 1.f}};
    auto cream = MakeAsset<SqueezeDefineAsset>();
    cream->vertextColors.resize(1);
    StepDefine& piping = level->steps[1];
    piping.stepType = StepType::Squeeze;
    piping.sectionDefineAsset = section;
    piping.squeezes = {cream};
    piping.lines.resize(2);
    piping.lines[0].startPos = {0.f, 0.05f, 1.f};
    // A height of 0.2 in layers of 0.1 makes two lines out of this one entry, which gives the
    // marks (0, 0) and (0, 1).
    piping.lines[0].height = 0.2f;
    piping.lines[0].layerHeight = 0.1f;
    piping.lines[1].lineTpye = LineTpye::Vertical;
    piping.lines[1].height = 0.3f;
    piping.lines[1].placementSpacing = 1.4f; // three stripes round 2π · 0.7
    StepDefine& placing = level->steps[2];
    placing.stepType = StepType::Placement;
    placing.objectPrefabs = {MakeAsset<ObjectTemplate>(std::make_unique<SceneObject>("Pearl"))};
    placing.placements = {MakeAsset<PlacementDefineAsset>()};
    placing.placements[0]->materials = {Material::Create("Lit")};
    placing.lines.resize(1);
    placing.lines[0].startPos = {0.f, 0.4f, 1.f};
    placing.lines[0].height = 0.05f;
    StepDefine& sprinkling = level->steps[3];
    sprinkling.stepType = StepType::Sprinkle;
    sprinkling.sprinkeles = {MakeAsset<SprinkleDefineAsset>()};
    sprinkling.sprinkeles[0]->objectPrefabs = {MakeAsset<ObjectTemplate>(std::make_unique<SceneObject>("Dot"))};

    CakeRoot& root = Root();
    FramesOf(Build(root, level, true));
    SceneObject& body = *root.GeneratedObject();
    std::vector<std::pair<int, int>> marks;
    // Tubes are numbered without gaps across both entries of piping.lines, so the first missing
    // name ends the loop. A mark pairs the index of the entry with the number of the line grown
    // from it: two layers of entry 0, then three stripes of entry 1.
    for (int x = 0;; ++x) {
        SceneObject* tube = body.Find("Lofting" + std::to_string(x));
        if (!tube)
            break;
        const auto& line = *tube->Get<FreeLoftingGenerator>()->lineInfo;
        marks.emplace_back(line.elementIndex, line.lineIndex);
        EXPECT_TRUE(tube->Get<FreeLoftingGenerator>()->finished);
    }
    EXPECT_EQ(marks, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}}));
    SceneObject* row = body.Find("Placement0");
    ASSERT_TRUE(row);
    EXPECT_GT(row->ChildCount(), 10);
    EXPECT_TRUE(body.Find("candyRoot"));
    int sprinkles = 0;
    for (const auto& child : body.Children())
        sprinkles += child->name == "Dot" ? 1 : 0;
    EXPECT_EQ(sprinkles, 100) << "on the body itself, not in the candy root";
}

TEST_F(CakeRootTest, AFinishedCreamStepWithoutItsCrossSectionIsReportedAndLeftOut) {
    auto level = Level(3);
    auto cream = MakeAsset<SqueezeDefineAsset>();
    cream->vertextColors.resize(1);
    StepDefine& piping = level->steps[1];
    piping.stepType = StepType::Squeeze;
    piping.squeezes = {cream};
    piping.lines.resize(1);
    piping.lines[0].startPos = {0.f, 0.05f, 1.f};
    StepDefine& sprinkling = level->steps[2];
    sprinkling.stepType = StepType::Sprinkle;
    sprinkling.sprinkeles = {MakeAsset<SprinkleDefineAsset>()};
    sprinkling.sprinkeles[0]->objectPrefabs = {MakeAsset<ObjectTemplate>(std::make_unique<SceneObject>("Dot"))};

    CakeRoot& root = Root();
    const RoutineHandle build = Build(root, level, true);
    // Five frames are the body, three steps and one more, so the step that is left out still takes
    // its frame.
    EXPECT_EQ(FramesOf(build), 5);
    EXPECT_TRUE(errors.Take("sectionDefineAsset"));
    EXPECT_FALSE(root.GeneratedObject()->Find("Lofting0"));
    EXPECT_TRUE(root.GeneratedObject()->Find("Dot")) << "the later steps are still replayed";
}

TEST_F(CakeRootTest, PaintWaitsForTheStencilToLeaveAndEveryPassSharesOneTexture) {
    // The hooks are lambdas without captures and can reach these lists only because they are
    // static.
    static std::vector<std::string> calls;
    static std::vector<const Texture*> textures;
    calls.clear();
    textures.clear();
    FinishedCakeReplay::generateFinishedPaint = [](CakeRoot&, const PaintDefineAsset& paint,
                                                   AssetRef<Texture>& shared) {
        if (!shared)
            shared = Texture::Create(4, 4);
        calls.push_back("paint " + paint.name);
        textures.push_back(shared.Get());
    };
    FinishedCakeReplay::generateFinishedDecal = [](CakeRoot&, const DecalDefineAsset& decal,
                                                   const PaintDefineAsset& paint, AssetRef<Texture>& shared) {
        calls.push_back("stencil " + decal.name + " with " + paint.name);
        textures.push_back(shared.Get());
    };
    const auto step = [](StepType type, std::string item) {
        StepDefine made;
        made.stepType = type;
        if (type == StepType::Paint) {
            made.paintColors = {MakeAsset<PaintDefineAsset>()};
            made.paintColors[0]->name = std::move(item);
        } else if (type == StepType::MaskDecal_Enter) {
            made.decals = {MakeAsset<DecalDefineAsset>()};
            made.decals[0]->name = std::move(item);
        }
        return made;
    };
    struct Case {
        std::vector<StepDefine> steps;
        std::vector<std::string> calls;
    };
    // Paint outside a stencil is passed on as it comes. Between enter and exit it is held back and
    // comes out as one stencil call, with no paint call of its own. In the last case the exit
    // finds no paint to pair with, and the paint after it meets no further exit, so neither hook
    // is called.
    const std::vector<Case> cases{
        {{step(StepType::Paint, "pink"), step(StepType::Paint, "blue")}, {"paint pink", "paint blue"}},
        {{step(StepType::MaskDecal_Enter, "star"), step(StepType::Paint, "gold"), step(StepType::MaskDecal_Exit, "")},
         {"stencil star with gold"}},
        {{step(StepType::MaskDecal_Enter, "star"), step(StepType::MaskDecal_Exit, ""), step(StepType::Paint, "late")},
         {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        textures.clear();
        auto level = Level();
        level->steps = c.steps;
        CakeRoot& root = Root();
        FramesOf(Build(root, level, true));
        EXPECT_EQ(calls, c.calls);
        for (const Texture* texture : textures)
            EXPECT_EQ(texture, textures.front()) << "one texture for the whole replay";
    }
    FinishedCakeReplay::generateFinishedPaint = nullptr;
    FinishedCakeReplay::generateFinishedDecal = nullptr;
}

TEST_F(CakeRootTest, TheTurntableTurnsTheCakeAndSlowsFarFromTheAxis) {
    SceneObject& table = SceneObject::Create("Dish");
    CakeRoot& root = SceneObject::Create("Cake", &table).Add<CakeRoot>();
    DishRoot& dish = table.Add<DishRoot>();
    dish.cakeRoot = root;
    StepSeconds(1.f);
    EXPECT_NEAR(root.Object().LocalEuler().y, 60.f, 1.5f);
    struct Case {
        float radius;
        float speed;
    };
    // The radii above zero fit 30 + 22.5 / radius: 30 + 15 = 45 at 1.5, 30 + 30 = 60 at 0.75 and
    // 30 + 60 = 90 at 0.375. That has no value at radius 0, where 60 is expected.
    for (const Case& c : {Case{1.5f, 45.f}, Case{0.75f, 60.f}, Case{0.375f, 90.f}, Case{0.f, 60.f}}) {
        dish.SetSpeedWithRadius(c.radius);
        EXPECT_FLOAT_EQ(dish.rotateSpeed, c.speed) << c.radius;
    }
    dish.rotateSpeed = 0.f;
    const float still = root.Object().LocalEuler().y;
    Step(10);
    EXPECT_EQ(root.Object().LocalEuler().y, still);

    // From 300 degrees the front is 60 further on, and half of the 0.5 seconds covers half of
    // that, hence 330.
    root.Object().SetLocalEuler({0.f, 300.f, 0.f});
    dish.orginSpeed = 0.f;
    const RoutineHandle turning = dish.StartRoutine(dish.AccountShow(0.5f, 1));
    StepSeconds(0.25f);
    EXPECT_NEAR(root.Object().LocalEuler().y, 330.f, 1.f);
    StepSeconds(0.3f);
    EXPECT_FALSE(turning.IsRunning());
    // The angle may end just below 360 or just above 0. Adding 1 before the remainder brings both
    // near 1: 359.8 becomes 0.8 and 0.2 becomes 1.2.
    EXPECT_NEAR(std::fmod(root.Object().LocalEuler().y + 1.f, 360.f), 1.f, 0.5f) << "back at the front";

    const RoutineHandle build = dish.StartRoutine(dish.GenerateCakeAt(Level(), 90.f, false));
    // The table is turned before the routine first waits, so its angle can be read without a step.
    EXPECT_NEAR(table.LocalEuler().y, 90.f, 1e-3f);
    EXPECT_TRUE(StepUntil([&] { return !build.IsRunning(); }, 1.f));
    EXPECT_TRUE(root.GeneratedObject());

    dish.orginSpeed = 60.f;
    const RoutineHandle show = dish.StartRoutine(dish.Showcase());
    StepSeconds(2.f);
    EXPECT_NEAR(dish.rotateSpeed, 300.f, 5.f) << "five times the base speed";
    StepSeconds(1.1f);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_FLOAT_EQ(dish.rotateSpeed, 60.f);
}

TEST_F(CakeRootTest, TheBodyIsAMeshNamedAfterTheLevelWithAPartPerTierOnTheObjectsRenderer) {
    const auto level = Level();
    SceneObject& object = SceneObject::Create("Body");
    const CakeBodyMesh built = CakeMeshGenerator::Generate(object, *level, level->targetShape);
    const MeshRenderer* renderer = object.Get<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    EXPECT_EQ(renderer->mesh->name, "1001");
    EXPECT_EQ(renderer->mesh->SubmeshCount(), 2);
    EXPECT_EQ(renderer->mesh->positions, built.vertices);
    EXPECT_EQ(renderer->mesh->uv1, built.heightUV);
    EXPECT_TRUE(renderer->mesh->uv0.empty()) << "the paint layout writes the first set later";
    EXPECT_NEAR(built.controlPositions.front().z, 0.6f, 1e-6f) << "radii from the outline given";
    EXPECT_NEAR(built.controlPositions.back().y, 0.5f, 1e-6f) << "height from the uncut outline";

    // The mesh the root hands out must be the very one on the renderer, or cuts would change a
    // mesh that is not drawn.
    CakeRoot& root = Root();
    FramesOf(Build(root, level, false));
    EXPECT_EQ(root.BodyRenderer()->mesh, root.CakeMesh());
    EXPECT_EQ(root.CakeMesh()->name, "1001");
}

} // namespace
} // namespace velmora
