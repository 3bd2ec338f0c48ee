/*
 * Plays the paint step on a small headless cake scene and judges it by reading the paint layer
 * back. A test usually enters the step, aims the nozzle, sprays for some seconds, lifts, then
 * samples the layer at points given in the cake's own space. Other tests interrupt that path with
 * a change of paint, a restart or a return home, and check that the can, the measure and the step
 * order still hold. One builds a finished cake directly, without spraying.
 */
#include "steps/paint/ProjectorPaintState.h"

#include "cake/paint/PaintCommon.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Assets.h"
#include "flow/game/CakeSceneTest.h"
#include "flow/settings/GameConfig.h"
#include "framework/screens/ScreenManager.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr const char* screens = R"({"name": "UI", "ScreenManager": {"startState": "", "screenStates": [
        {"name": "MainMenu", "isFullPanel": true, "panels": ["MainMenu"]},
        {"name": "GameMenu", "isFullPanel": true, "panels": ["GameMenu"]},
        {"name": "StageDetail", "tag": "Temporary", "panels": ["StageDetail"]}]},
    "children": [{"name": "MainMenu", "Canvas": {}}, {"name": "GameMenu", "Canvas": {}},
                 {"name": "StageDetail", "Canvas": {}}]})";

/// A cake of radius 1 and height 0.8 at the origin, a level of paint steps with two paints, the first preferred, then
/// a noted step; the can's nozzle is posed by the test, as a drag would pose it.
class ProjectorPaintStateTest : public CakeSceneTest {
protected:
    // The steps after the paint matter: the tests that finish the step wait for the game to reach
    // the state that follows it.
    explicit ProjectorPaintStateTest(std::vector<StepType> steps = {StepType::Paint, StepType::Shape})
        : CakeSceneTest(std::move(steps), WindowOptions{.size = {72, 128}, .headless = true}) {
        for (StepDefine& define : level->steps)
            if (define.stepType == StepType::Paint)
                define.paintColors = {Assets::Load<PaintDefineAsset>("DefineData/Paint/Paint_S_Pinkching_02"),
                                      Assets::Load<PaintDefineAsset>("DefineData/Paint/Paint_Gray_01")};
        // The test level borrows a table row whose extra items belong to other steps.
        GameConfig::enableAdditionSelect = false;
        level->targetShape = level->originShape;
        Spawn(screens);
        SceneObject& rest = SceneObject::Create("CanRest");
        rest.SetPosition({0.6f, 0.5f, -1.8f});
        SceneObject& canObject = SceneObject::Create("Can", &rest);
        canObject.SetActive(false);
        can = &canObject.Add<ProjectorPaintTool>();
        nozzle = &SceneObject::Create("Nozzle", &canObject);
        can->triggerPos = nozzle;
        paint = &SceneObject::Create("Paint", &Game::instance->Object()).Add<ProjectorPaintState>();
        paint->tool = can;
        paint->sparkleTexture = Assets::Load<Texture>("Particles/Sparkle");
        can->state = paint;
    }

    // The flag is static and outlives the fixture, so it is put back for the tests that run later
    // in the same process.
    ~ProjectorPaintStateTest() override { GameConfig::enableAdditionSelect = true; }

    // Index 0 is the preferred paint, 1 the other. It reads step 0, so the level must begin with a
    // paint step.
    const AssetRef<PaintDefineAsset>& Item(int index) const {
        return level->steps[0].paintColors[static_cast<size_t>(index)];
    }
    // Being the current state is not enough: the can must accept a drag and the "StageDetail"
    // panel must have left the top before a test sprays.
    void EnterPaintStep() {
        ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == paint && can->dragEnable(); }, 10.f));
        ASSERT_TRUE(StepUntil([] { return !ScreenManager::Instance()->IsTopMenu("StageDetail"); }));
    }
    // The two points must differ, since normalizing a zero vector gives no valid direction.
    void Aim(Vec3 from, Vec3 at) const {
        nozzle->SetPosition(from);
        nozzle->SetRotation(LookRotation(glm::normalize(at - from)));
    }
    /// Holds the can on its current aim, as a finger that keeps still.
    void Spray(float seconds) {
        // A drag is begun only if none is under way, so several calls in a row form one stroke
        // until `Lift`.
        PointerEventData pointer;
        if (!can->IsDragging())
            can->OnBeginDrag(pointer);
        const Vec3 from = nozzle->Position();
        const Quat turn = nozzle->Rotation();
        // The pose is put back after each `OnDrag`, so the frame is stepped with the test's aim
        // whatever the drag did to the nozzle. Half a second makes about 30 rounds. The loop stops
        // early once the paint step is left, as when it ends by itself.
        for (float left = seconds; left > 0.f && Game::GetCurrentState() == paint; left -= 1.f / 60.f) {
            can->OnDrag(pointer);
            nozzle->SetPosition(from);
            nozzle->SetRotation(turn);
            Step();
        }
    }
    void Lift() {
        PointerEventData pointer;
        can->OnEndDrag(pointer);
    }
    // Copies the whole texture as it is now; paint laid afterwards does not show in the returned
    // image, so take a new one after each change.
    Image Layer(const AssetRef<RenderTexture>& layer) const {
        return Graphics::ReadPixels(layer, {0, 0, layer->Width(), layer->Height()});
    }
    /// The paint layer's opacity at a cake-space point, as the layout places it.
    float AlphaAt(const Image& layer, Vec3 cakePoint) const {
        // `GetUV` takes a world point, so the cake-space point is converted first and the result
        // holds however far the cake has turned. The pixel is the truncated product: u = 0.25 on a
        // width of 100 reads column 25. A coordinate of exactly 1 would fall one past the last
        // pixel.
        const Vec2 uv = paint->GetUV(dishA->cakeRoot->GeneratedObject()->PointToWorld(cakePoint));
        return layer
            .GetPixel(static_cast<int>(uv.x * static_cast<float>(layer.width)),
                      static_cast<int>(uv.y * static_cast<float>(layer.height)))
            .a;
    }
    // A point on the side of the radius 1 cake, in cake space, with the angle counted from +z
    // towards +x: 0 gives (0, height, 1), 90 gives (1, height, 0) and 180 gives (0, height, -1).
    static Vec3 OnSide(float degrees, float height) {
        return {std::sin(glm::radians(degrees)), height, std::cos(glm::radians(degrees))};
    }
    void StopTurning() const { dishA->SetRotateSpeed(0.f); }

    ProjectorPaintTool* can = nullptr;
    SceneObject* nozzle = nullptr;
    ProjectorPaintState* paint = nullptr;
};

TEST_F(ProjectorPaintStateTest, TheSprayIsACylinderAlongTheNozzleOnTheFacingSideOnly) {
    EnterPaintStep();
    StopTurning();
    Aim({0.f, 0.4f, -2.f}, {0.f, 0.4f, 0.f});
    Spray(1.f);
    Lift();
    const Image layer = Layer(paint->PainTexture());
    const SceneObject& body = *dishA->cakeRoot->GeneratedObject();
    // Takes a world point on the side nearest the nozzle, with z solved from the unit circle: x =
    // 0.1 gives z = -0.995. It is turned into cake space because the dish may have rotated before
    // it was stopped.
    const auto front = [&](float x, float y) { return body.PointToLocal({x, y, -std::sqrt(1.f - x * x)}); };
    EXPECT_GT(AlphaAt(layer, front(0.f, 0.4f)), 0.8f) << "on the nozzle's axis";
    EXPECT_GT(AlphaAt(layer, front(0.1f, 0.4f)), 0.8f) << "inside the inner radius";
    // This point is 0.12 above the axis and must be fully painted, while those 0.3 away, sideways
    // or upwards, must stay exactly at zero.
    EXPECT_GT(AlphaAt(layer, front(0.f, 0.52f)), 0.8f);
    EXPECT_EQ(AlphaAt(layer, front(0.3f, 0.4f)), 0.f) << "beyond the outer radius";
    EXPECT_EQ(AlphaAt(layer, front(0.f, 0.7f)), 0.f);
    EXPECT_EQ(AlphaAt(layer, body.PointToLocal({0.f, 0.4f, 1.f})), 0.f) << "the far side faces away";
}

// The side's seam lies where the ring of the paint square begins and ends; both ends are the same place on the cake.
TEST_F(ProjectorPaintStateTest, PaintOverTheSeamLandsOnBothEndsOfTheRingAlike) {
    EnterPaintStep();
    StopTurning();
    const SceneObject& body = *dishA->cakeRoot->GeneratedObject();
    const Vec3 seam = body.PointToWorld({0.f, 0.4f, 1.f});
    // The vector from the cake's axis to the seam is extended by 1.5 of its length, so the nozzle
    // stands outside the seam and faces it squarely at whatever angle the dish stopped.
    Aim(seam + (seam - body.PointToWorld({0.f, 0.4f, 0.f})) * 1.5f, seam);
    Spray(0.5f);
    Lift();
    const Image layer = Layer(paint->PainTexture());
    // Pairs such as 3 and 357 degrees are mirror images about the seam. On radius 1, 6 degrees is
    // an arc of about 0.1, close enough to the axis to be well painted.
    for (const float degrees : {3.f, 6.f}) {
        const float left = AlphaAt(layer, OnSide(degrees, 0.4f));
        const float right = AlphaAt(layer, OnSide(360.f - degrees, 0.4f));
        EXPECT_GT(left, 0.5f) << degrees;
        EXPECT_NEAR(left, right, 0.06f) << degrees;
    }
}

TEST_F(ProjectorPaintStateTest, TheSprayReachesTheTopAndOnlyTheCakeStopsItsRay) {
    EnterPaintStep();
    StopTurning();
    SceneObject& board = SceneObject::Create("Board");
    // The board lies across the ray: from y = 2.2 down to 0.8 it passes y = 1.3 at about z =
    // -0.41, and the board spans z from -1.2 to 0.8. Paint on the cake therefore shows that this
    // collider was ignored.
    board.SetPosition({0.f, 1.3f, -0.2f});
    board.Add<BoxCollider>().size = Vec3(2.f, 0.02f, 2.f);
    Aim({0.f, 2.2f, -0.6f}, {0.f, 0.8f, -0.3f});
    Spray(1.f);
    Lift();
    const Image layer = Layer(paint->PainTexture());
    const Vec3 hit = dishA->cakeRoot->GeneratedObject()->PointToLocal({0.f, 0.8f, -0.3f});
    EXPECT_GT(AlphaAt(layer, hit), 0.8f);
    const Vec2 uv = paint->GetUV({0.f, 0.8f, -0.3f});
    const CakeUVLayout& layout = dishA->cakeRoot->CakeUVGeneratInfo().Layout();
    EXPECT_GT(uv.x, layout.BandShare()) << "a hit on the top lies in the top's disc";
}

TEST_F(ProjectorPaintStateTest, SprayingTheWholeCakeEndsTheStepWithThePaintLaidEvenly) {
    // The test never calls `NextStep`, so it needs the setting that lets the step end by itself.
    ASSERT_TRUE(GameConfig::enableAutoNextInPaint);
    EnterPaintStep();
    dishA->SetRotateSpeed(120.f);
    // The first four passes cover the side from bottom to top edge, the last four the top at 0.1,
    // 0.45, 0.8 and 0.95 from the axis. At 120 degrees a second, 3.2 seconds turn the cake 384
    // degrees, so each pass can close its ring.
    const struct {
        Vec3 from, at;
    } passes[] = {{{0.f, 0.1f, -2.f}, {0.f, 0.1f, 0.f}},   {{0.f, 0.35f, -2.f}, {0.f, 0.35f, 0.f}},
                  {{0.f, 0.6f, -2.f}, {0.f, 0.6f, 0.f}},   {{0.f, 0.8f, -2.f}, {0.f, 0.75f, 0.f}},
                  {{0.f, 2.f, -0.1f}, {0.f, 0.8f, -0.1f}}, {{0.f, 2.f, -0.45f}, {0.f, 0.8f, -0.45f}},
                  {{0.f, 2.f, -0.8f}, {0.f, 0.8f, -0.8f}}, {{0.f, 2.f, -0.95f}, {0.f, 0.8f, -0.95f}}};
    for (const auto& pass : passes) {
        Aim(pass.from, pass.at);
        Spray(3.2f);
    }
    Lift();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == step; }, 1.f)) << "the step ended by itself";
    EXPECT_TRUE(paint->AutoComplete());
    ASSERT_EQ(menu->CompletedStepList().size(), 1u);
    const Image layer = Layer(paint->PainTexture());
    // Overlapping passes must not build up beyond the paint's own opacity, nor may thin spots
    // remain, so points at the seam, low on the far side and at the top's centre are all compared
    // with that one value.
    const float alpha = Item(0)->paintColors.front().color.a;
    for (const Vec3& point : {OnSide(0.f, 0.4f), OnSide(180.f, 0.1f), Vec3(0.f, 0.8f, 0.f)})
        EXPECT_NEAR(AlphaAt(layer, point), alpha, 0.02f) << "laid in full";
}

// Leaving during the can's change once let the change bring the can back and hand it dragging after the step.
TEST_F(ProjectorPaintStateTest, LeavingDuringAChangeOfPaintKeepsTheCanAway) {
    EnterPaintStep();
    paint->OnSelectSelectableItem(Item(1));
    EXPECT_FALSE(can->dragEnable());
    EXPECT_FALSE(paint->SelectCorrect());
    menu->BackHome();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
    // Gives the interrupted change time to run on, so a can that came back late would be caught by
    // the checks below.
    StepSeconds(1.5f);
    EXPECT_FALSE(can->dragEnable());
    EXPECT_FALSE(can->Object().IsActiveSelf());
}

TEST_F(ProjectorPaintStateTest, RestartClearsThePaintAndTheMeasure) {
    EnterPaintStep();
    Aim({0.f, 0.4f, -2.f}, {0.f, 0.4f, 0.f});
    Spray(2.f);
    Lift();
    // Without some measured paint first, the zero expected after the restart would prove nothing.
    ASSERT_GT(paint->RatioCalculator()->GetPaintRatio(), 0.f);
    paint->RestartState();
    EXPECT_FALSE(menu->ShowNextButton());
    EXPECT_EQ(paint->RatioCalculator()->GetPaintRatio(), 0.f);
    const Image layer = Layer(paint->PainTexture());
    EXPECT_EQ(layer.GetPixel(layer.width / 4, layer.height / 2), ProjectorPaintState::clearColor);
}

// A restart while spraying or while the can changes leaves a step that paints and ends with Next.
TEST_F(ProjectorPaintStateTest, ARestartAtAnyMomentLeavesAStepThatCanBeFinished) {
    EnterPaintStep();
    // The first moment leaves the drag open, the second leaves the can in the middle of its
    // change.
    const std::function<void()> moments[] = {
        [this] {
            Aim({0.f, 0.4f, -2.f}, {0.f, 0.4f, 0.f});
            Spray(0.5f);
        },
        [this] { paint->OnSelectSelectableItem(Item(1)); },
    };
    for (const auto& moment : moments) {
        moment();
        paint->RestartState();
        // Lifting only after the restart delivers the end of the old drag to the restarted step.
        // In the second round no drag was begun, and the call must still do no harm.
        Lift();
        ASSERT_TRUE(StepUntil([this] { return can->dragEnable(); }, 2.f));
        EXPECT_EQ(paint->RatioCalculator()->GetPaintRatio(), 0.f);
    }
    // The second moment chose the other paint, so the preferred one is picked again; the completed
    // step counted at the end depends on it.
    paint->OnSelectSelectableItem(Item(0));
    ASSERT_TRUE(StepUntil([this] { return can->dragEnable(); }, 2.f));
    // 180 degrees a second for 2.2 seconds is 396 degrees, a full turn at each height. Only the
    // side is aimed at, yet that must be enough for the Next button.
    dishA->SetRotateSpeed(180.f);
    for (const float height : {0.15f, 0.4f, 0.65f}) {
        Aim({0.f, height, -2.f}, {0.f, height, 0.f});
        Spray(2.2f);
    }
    Lift();
    ASSERT_TRUE(menu->ShowNextButton());
    menu->NextStep();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == step; }, 2.f));
    EXPECT_EQ(menu->CompletedStepList().size(), 1u) << "sprayed with the preferred paint";
}

TEST_F(ProjectorPaintStateTest, AFinishedCakeWearsThePaintInFull) {
    auto finished = MakeLevel({StepType::Paint});
    finished->steps[0].paintColors = {Item(0), Item(1)};
    CakeRoot& cake = SceneObject::Create("Finished").Add<CakeRoot>();
    // The cake is generated by a routine spread over frames, so its material may be read only
    // after the handle stops running.
    const RoutineHandle build = cake.StartRoutine(cake.GenerateCake(finished, true));
    ASSERT_TRUE(StepUntil([&build] { return !build.IsRunning(); }));
    const AssetRef<Material>& material = cake.BodyRenderer()->materials.front();
    const AssetRef<Texture> painted = material->GetTexture("_PaintTex");
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->Width(), PaintCommon::pixelSize);
    // Two paints are offered but nobody chooses, so the first one's colour is expected.
    EXPECT_TRUE(NearColor(painted->GetPixel(10, 10), Item(0)->paintColors.front().color));
    EXPECT_TRUE(material->GetTexture("_SparklePaintTex")) << "the paint sparkles";
    EXPECT_TRUE(menu->bubbleDynamicEnabled);
}

/// Two paint steps in a row.
class TwoPaintStepsTest : public ProjectorPaintStateTest {
protected:
    // The base constructor gives the same two paints to every paint step, so both steps here are
    // set up alike.
    TwoPaintStepsTest() : ProjectorPaintStateTest({StepType::Paint, StepType::Paint, StepType::Shape}) {}
};

TEST_F(TwoPaintStepsTest, TheSecondStepKeepsTheFirstOnesPaintAndARestartBringsItBack) {
    EnterPaintStep();
    StopTurning();
    Aim({0.f, 0.4f, -2.f}, {0.f, 0.4f, 0.f});
    Spray(1.f);
    Lift();
    const Vec3 front = dishA->cakeRoot->GeneratedObject()->PointToLocal({0.f, 0.4f, -1.f});
    const float sprayed = AlphaAt(Layer(paint->PainTexture()), front);
    ASSERT_GT(sprayed, 0.8f);
    // Moves on without the step having to be finished; one short spray on a still cake covers just
    // a patch.
    EnterGameState::NextStepForce();
    ASSERT_TRUE(StepUntil([this] { return paint->StepIndex() == 1 && can->dragEnable(); }, 5.f));
    EXPECT_NEAR(AlphaAt(Layer(paint->PainTexture()), front), sprayed, 0.01f);
    // Nothing was sprayed in the second step, so a restart must give back the layer it began with.
    // A restart of the first step, by contrast, goes back to the clear colour.
    paint->RestartState();
    EXPECT_NEAR(AlphaAt(Layer(paint->PainTexture()), front), sprayed, 0.01f) << "the earlier step's paint stays";
}

} // namespace
} // namespace velmora
