/*
 * Plays whole levels in which a stencil is laid on a cake, painted over and peeled off, and reads
 * the textures back to see where paint stayed. The fixture builds the level, the sheet with its
 * controller and the two game states, and counts each change to the paint state. Tests step the
 * game until a state or button appears, fill the paint layer directly and then call CoverUp to
 * peel. MaskDecalAfterPaintTest puts a paint step before the stencil, and FinishedStencilTest
 * builds the finished cake without playing, which must show the same pattern.
 */
#include "steps/stencil/MaskDecalState.h"
#include "cake/paint/PaintCommon.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "flow/game/CakeSceneTest.h"
#include "flow/settings/GameConfig.h"
#include "steps/paint/ProjectorPaintState.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr const char* screens = R"({"name": "UI", "ScreenManager": {"startState": "", "screenStates": [
        {"name": "MainMenu", "isFullPanel": true, "panels": ["MainMenu"]},
        {"name": "GameMenu", "isFullPanel": true, "panels": ["GameMenu"]},
        {"name": "StageDetail", "tag": "Temporary", "panels": ["StageDetail"]}]},
    "children": [{"name": "MainMenu", "Canvas": {}}, {"name": "GameMenu", "Canvas": {}},
                 {"name": "StageDetail", "Canvas": {}}]})";

const Color red{1.f, 0.f, 0.f, 1.f};
const Color blue{0.f, 0.f, 1.f, 1.f};

/// A level of a stencil laid, a paint step and the stencil peeled, on a cake 0.8 high. The stencil's picture is open
/// in its lowest quarter, which covers the cake's side up to a height of about 0.34.
class MaskDecalStateTest : public CakeSceneTest {
protected:
    explicit MaskDecalStateTest(std::vector<StepType> steps = {StepType::MaskDecal_Enter, StepType::Paint,
                                                               StepType::MaskDecal_Exit})
        : CakeSceneTest(std::move(steps), WindowOptions{.size = {72, 128}, .headless = true}) {
        // The test level borrows a table row whose extra items belong to other steps.
        GameConfig::enableAdditionSelect = false;
        level->targetShape = level->originShape;
        decal = MakeAsset<DecalDefineAsset>();
        decal->decals.emplace_back(HalfOpenPicture());
        for (StepDefine& each : level->steps) {
            if (each.stepType == StepType::MaskDecal_Enter)
                each.decals = {decal};
            if (each.stepType == StepType::Paint)
                each.paintColors = {Spray(red)};
        }
        Spawn(screens);
        camera->Add<Camera>();
        SceneObject& sheet = SceneObject::Create("StencilSheet");
        controller = &sheet.Add<ShapeMaskController>();
        controller->originGO = &SceneObject::Create("Origin", &sheet);
        controller->targetGO = &SceneObject::Create("Target", &sheet);
        controller->targetGO->SetPosition({2.5f, 2.f, -0.5f});
        sheet.SetActive(false);
        SceneObject& root = Game::instance->Object();
        stencil = &SceneObject::Create("MaskDecal", &root).Add<MaskDecalState>();
        stencil->maskController = controller;
        stencil->maskMaterial = Material::Create("Cake/MaskDecal/Sheet");
        paint = &SceneObject::Create("Paint", &root).Add<ProjectorPaintState>();
        stencil->paintState = paint;
        // Counts changes to the paint state instead of sampling the current one, so a test can
        // tell a second entry from the first and notice an entry that should not happen.
        Game::OnStateChangeCallBack.Add(&root, [this](BaseGameState*, BaseGameState* to) {
            if (to == paint)
                ++paintEntries;
        });
    }

    /// A paint step that sprays red, or as told, over all it is given.
    static AssetRef<PaintDefineAsset> Spray(Color color) {
        auto paint = MakeAsset<PaintDefineAsset>();
        paint->paintColors.resize(1);
        paint->paintColors[0].color = color;
        return paint;
    }
    void SprayAndGoOn(Color color) {
        // Filling the whole layer stands for a perfect spray: what remains after the peel then
        // depends on the stencil alone. The step is forced on, without waiting for the menu's next
        // button.
        PaintCommon::ClearRenderTexture(paint->PainTexture(), color);
        EnterGameState::NextStepForce();
    }

    // The flag is static and outlives the fixture, so it must be set back or later tests would run
    // without the extra items.
    ~MaskDecalStateTest() override { GameConfig::enableAdditionSelect = true; }

    static AssetRef<Texture> HalfOpenPicture() {
        Image picture(8, 8);
        // Only rows 0 and 1 of 8 are opaque, a quarter of the height, and opaque means open here:
        // paint gets through where the picture has alpha. Point filtering keeps the edge hard, so
        // a sample is either fully open or fully closed.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                picture.SetPixel(x, y, y < 2 ? Color::black : Color::clear);
        AssetRef<Texture> texture = Texture::Create(8, 8);
        texture->SetPixels(picture);
        texture->filter = FilterMode::Point;
        return texture;
    }

    void StartLevel() {
        ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == stencil; }, 10.f));
    }
    /// From the level's start until the paint step has been set up.
    void LayStencil() {
        StartLevel();
        // The count runs on through the whole test, so once an earlier entry has raised it this
        // wait passes at once and the wait for the current state does the work. The two steps
        // after that let the paint step set itself up.
        ASSERT_TRUE(StepUntil([this] { return paintEntries > 0; }, 20.f));
        ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == paint; }));
        Step(2);
    }
    void ReachCoverUp() {
        LayStencil();
        SprayAndGoOn(red);
        ASSERT_TRUE(StepUntil([this] { return menu->ShowCoverUpButton(); }, 10.f));
    }
    /// The paint square at a point of the cake in its own space.
    Color LayerAt(const AssetRef<Texture>& texture, Vec3 cakePoint, bool top = false) const {
        // Turns a uv into a pixel by rounding down: in a layer 16 wide, a u of 0.5 reads column 8.
        // A u or v of exactly 1 would point one past the last pixel, so sample points should lie
        // inside their square. The whole texture is read back on each call.
        const Vec2 uv = stencil->useDish->cakeRoot->CakeUVGeneratInfo().GetPointUV(cakePoint, top, false);
        const Image image = ReadBack(texture);
        return image.GetPixel(FloorToInt(uv.x * static_cast<float>(image.width)),
                              FloorToInt(uv.y * static_cast<float>(image.height)));
    }
    static Image ReadBack(const AssetRef<Texture>& texture) {
        if (const auto target = texture.As<RenderTexture>())
            return Graphics::ReadPixels(target, {0, 0, target->Width(), target->Height()});
        Image image(texture->Width(), texture->Height());
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.SetPixel(x, y, texture->GetPixel(x, y));
        return image;
    }

    // All three points are in the cake's own space. The openings end at a height of about 0.34, so
    // 0.2 is well inside them and 0.6 well above, which keeps the samples away from the edge.
    static constexpr Vec3 openSide{0.f, 0.2f, -1.f};
    static constexpr Vec3 closedSide{0.f, 0.6f, -1.f};
    static constexpr Vec3 topCentre{0.3f, 0.8f, 0.2f};

    AssetRef<DecalDefineAsset> decal;
    ShapeMaskController* controller = nullptr;
    MaskDecalState* stencil = nullptr;
    ProjectorPaintState* paint = nullptr;
    int paintEntries = 0;
};

TEST_F(MaskDecalStateTest, TheStencilTurnsTheCakeToItsFrontSweepsOnAndHandsOverASecondAfterLanding) {
    StartLevel();
    // Timed from the entry into the stencil step: at 2.5 s the pause still runs and the cake still
    // turns, and at 3.7 s the cake has been brought to its front and the sheet is on its way.
    StepSeconds(2.5f);
    EXPECT_FALSE(controller->Object().IsActiveSelf()) << "the pause before";
    EXPECT_NE(stencil->useDish->rotateSpeed, 0.f);
    StepSeconds(1.2f);
    EXPECT_EQ(stencil->useDish->rotateSpeed, 0.f) << "turned to its front, the cake stands still";
    ASSERT_TRUE(controller->Object().IsActiveSelf());
    ASSERT_TRUE(controller->isActive);
    const SceneObject& body = *stencil->useDish->cakeRoot->GeneratedObject();
    EXPECT_LT(glm::distance(controller->originGO->Position(), body.Position()), 1e-5f);
    // The sheet is 2.5 percent larger than the body, so that the two surfaces do not coincide; a
    // body scale of 1 gives 1.025.
    EXPECT_LT(glm::length(controller->originGO->LocalScale() - body.WorldScale() * 1.025f), 1e-5f);
    EXPECT_LT(glm::angle(controller->originGO->Rotation() * glm::conjugate(body.Rotation())), 1e-3f);
    const Color closed = LayerAt(stencil->OrigDecalTexture(), closedSide);
    EXPECT_NEAR(closed.a, 1.f, 0.01f) << "the sheet where it is closed";
    EXPECT_NEAR(LayerAt(stencil->OrigDecalTexture(), openSide).a, 0.f, 0.01f);
    EXPECT_NEAR(LayerAt(stencil->OrigDecalTexture(), topCentre, true).a, 0.f, 0.01f) << "the top stays open";
    EXPECT_TRUE(StepUntil([this] { return controller->currentDiscence == 0.f; }, 15.f));
    EXPECT_TRUE(menu->ShowBackHomeButton());
    EXPECT_FALSE(menu->ShowRestartButton()) << "a stencil cannot be restarted";
    // 0.9 s without an entry and then one within 0.3 s put the hand-over between 0.9 and 1.2 s
    // after landing.
    StepSeconds(0.9f);
    EXPECT_EQ(paintEntries, 0) << "a second after landing, not before";
    ASSERT_TRUE(StepUntil([this] { return paintEntries > 0; }, 0.3f));
    EXPECT_EQ(paintEntries, 1);
    EXPECT_FALSE(menu->ShowCoverUpButton());
    // With no earlier paint the step still holds a texture, a small one 16 pixels wide filled with
    // the clear colour, so the peel has something to put back under the closed parts.
    EXPECT_EQ(stencil->OrigPaintTexture()->Width(), 16) << "no paint came before the stencil";
    EXPECT_TRUE(NearColor(stencil->OrigPaintTexture()->GetPixel(3, 3), PaintCommon::paintClearColor));
    StepSeconds(0.5f);
    EXPECT_FALSE(controller->Object().IsActiveSelf()) << "the sheet hides while the paint layer shows it";
    EXPECT_TRUE(NearColor(LayerAt(paint->PainTexture(), closedSide), closed));
    EXPECT_EQ(stencil->useDish->rotateSpeed, stencil->useDish->orginSpeed);
}

TEST_F(MaskDecalStateTest, PeelingKeepsTheNewPaintOnlyWhereTheStencilWasOpen) {
    LayStencil();
    SprayAndGoOn(red);
    // The button must be absent at 3.2 s and appear within one more second, once the cake has
    // turned back to the pose in which the sheet was laid.
    StepSeconds(3.2f);
    EXPECT_FALSE(menu->ShowCoverUpButton()) << "not during the pause and the turn";
    ASSERT_TRUE(StepUntil([this] { return menu->ShowCoverUpButton(); }, 1.f));
    const SceneObject& cake = stencil->useDish->cakeRoot->Object();
    EXPECT_LT(glm::angle(controller->originGO->Rotation() * glm::conjugate(cake.Rotation())), 1e-4f)
        << "the cake stands as it did when the sheet was laid";
    Step();
    EXPECT_TRUE(menu->ShowBackHomeButton());
    EXPECT_FALSE(menu->ShowRestartButton());
    EXPECT_TRUE(controller->Object().IsActiveSelf());
    EXPECT_TRUE(stencil->maskMaterial->IsKeywordEnabled("TIPSANIMATION"));
    EXPECT_TRUE(NearColor(LayerAt(stencil->DecalTexture(), closedSide), red)) << "the sheet carries the paint";
    EXPECT_NEAR(LayerAt(stencil->DecalTexture(), openSide).a, 0.f, 0.01f);
    stencil->CoverUp();
    EXPECT_FALSE(menu->ShowCoverUpButton());
    EXPECT_FALSE(stencil->maskMaterial->IsKeywordEnabled("TIPSANIMATION"));
    // CoverUp rewrites the paint layer in the same call, with no step in between: the paint stays
    // at the openings and on the top, and the closed part goes back to the clear earlier paint.
    EXPECT_TRUE(NearColor(LayerAt(paint->PainTexture(), openSide), red)) << "at once, before the peel ends";
    EXPECT_NEAR(LayerAt(paint->PainTexture(), closedSide).a, 0.f, 0.01f);
    EXPECT_TRUE(NearColor(LayerAt(paint->PainTexture(), topCentre, true), red));
    EXPECT_TRUE(controller->isActive);
    EXPECT_TRUE(StepUntil([this] { return controller->currentDiscence == 0.f; }, 15.f));
    StepSeconds(0.9f);
    EXPECT_EQ(Game::GetCurrentState(), stencil);
    EXPECT_TRUE(StepUntil([this] { return Game::GetCurrentState() == account; }, 1.f));
    EXPECT_FALSE(controller->Object().IsActiveSelf());
}

TEST_F(MaskDecalStateTest, PaintOfAnAbandonedAttemptIsNoEarlierPaint) {
    LayStencil();
    menu->BackHome();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
    // The layer keeps the abandoned paint, and the replay's stencil lands on it.
    PaintCommon::ClearRenderTexture(paint->PainTexture(), blue);
    StepSeconds(2.f);
    menu->StartGameByHand();
    ASSERT_TRUE(StepUntil([this] { return paintEntries == 2; }, 25.f));
    // The blue lying in the layer belongs to the attempt that was left, so the replay must start
    // from clear; blue here would come back at the peel.
    EXPECT_TRUE(NearColor(stencil->OrigPaintTexture()->GetPixel(5, 5), PaintCommon::paintClearColor));
}

// The stencil's two steps count in the level and earn nothing; spraying the preferred paint over it earns its step.
TEST_F(MaskDecalStateTest, OnlyThePaintStepUnderTheStencilEarnsAPlace) {
    LayStencil();
    SceneObject& nozzle = SceneObject::Create("Nozzle");
    ASSERT_TRUE(StepUntil(
        [&] {
            // Sweeps the nozzle from 0.05 up to 0.75 and starts again, once every 1/1.3 s or about
            // 0.77 s; at a time of 0.5 s the height is 0.05 + 0.7 * 0.65 = 0.505. The spray point
            // stays at the front, and the turning cake brings the rest of its side past it.
            const float height = 0.05f + 0.7f * Repeat(Time::Now() * 1.3f, 1.f);
            nozzle.SetPosition({0.f, height, -1.8f});
            paint->PaintColor({0.f, height, -1.f}, nozzle);
            return menu->ShowNextButton();
        },
        20.f));
    StepSeconds(4.f);
    menu->NextStep();
    ASSERT_TRUE(StepUntil([this] { return menu->ShowCoverUpButton(); }, 10.f));
    stencil->CoverUp();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == account; }, 15.f));
    ASSERT_EQ(menu->CompletedStepList().size(), 1u);
    EXPECT_EQ(menu->CompletedStepList().front(), &level->steps[1]);
    EXPECT_EQ(account->GetStar(), 2) << "a stencil level gives two stars at most";
}

TEST_F(MaskDecalStateTest, AStencilWithoutItsSheetStillPaintsThroughItsOpenings) {
    stencil->maskController = nullptr;
    LayStencil();
    EXPECT_TRUE(errors.Take("has no sheet to lay"));
    SprayAndGoOn(red);
    ASSERT_TRUE(StepUntil([this] { return menu->ShowCoverUpButton(); }, 10.f));
    stencil->CoverUp();
    EXPECT_TRUE(NearColor(LayerAt(paint->PainTexture(), openSide), red));
    EXPECT_NEAR(LayerAt(paint->PainTexture(), closedSide).a, 0.f, 0.01f);
    EXPECT_TRUE(StepUntil([this] { return Game::GetCurrentState() == account; }, 2.f));
}

class MaskDecalAfterPaintTest : public MaskDecalStateTest {
protected:
    MaskDecalAfterPaintTest()
        : MaskDecalStateTest({StepType::Paint, StepType::MaskDecal_Enter, StepType::Paint, StepType::MaskDecal_Exit}) {}
};

TEST_F(MaskDecalAfterPaintTest, EarlierPaintComesBackWhereTheStencilWasClosed) {
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == paint; }, 10.f));
    SprayAndGoOn(blue);
    // LayStencil will not do here: the first paint step has already raised the count to one, so
    // the entry after the stencil is the second.
    ASSERT_TRUE(StepUntil([this] { return paintEntries == 2; }, 25.f));
    // On laying, the step keeps the blue layer aside; CoverUp later takes the closed parts from it
    // and the open parts from the new red paint.
    EXPECT_TRUE(NearColor(LayerAt(stencil->OrigPaintTexture(), closedSide), blue));
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == paint; }));
    SprayAndGoOn(red);
    ASSERT_TRUE(StepUntil([this] { return menu->ShowCoverUpButton(); }, 10.f));
    stencil->CoverUp();
    EXPECT_TRUE(NearColor(LayerAt(paint->PainTexture(), openSide), red));
    EXPECT_TRUE(NearColor(LayerAt(paint->PainTexture(), closedSide), blue));
}

// Leaving ends the entry, takes both handlers off and stops the move; the replay then runs as the first attempt did.
TEST_F(MaskDecalStateTest, BackHomeAtAnyMomentLeavesNothingOfTheAttemptRunning) {
    // exit chooses the step to leave, laying or peeling, and seconds is the time from entering the
    // laying step or from CoverUp. A value below zero means to wait for the landing instead of a
    // fixed time.
    struct Moment {
        const char* name;
        bool exit;
        float seconds;
    };
    for (const Moment moment : {Moment{"pause", false, 1.f}, Moment{"turn", false, 3.2f}, Moment{"sweep", false, 5.f},
                                Moment{"landing", false, -1.f}, Moment{"peel", true, 1.f}}) {
        SCOPED_TRACE(moment.name);
        const int setupsBefore = paintEntries;
        if (moment.exit) {
            ReachCoverUp();
            stencil->CoverUp();
            StepSeconds(moment.seconds);
        } else {
            StartLevel();
            if (moment.seconds > 0.f)
                StepSeconds(moment.seconds);
            else
                ASSERT_TRUE(StepUntil([this] { return controller->currentDiscence == 0.f; }, 15.f));
        }
        ASSERT_TRUE(menu->ShowBackHomeButton());
        const int setupsAtBack = paintEntries;
        menu->BackHome();
        ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
        EXPECT_FALSE(controller->Object().IsActiveSelf());
        EXPECT_FALSE(controller->isActive);
        EXPECT_FALSE(controller->OnMoveFinishCallback.HasHandlers());
        EXPECT_FALSE(menu->ShowCoverUpButton());
        // Longer than the pause and turn together and than the second between landing and the
        // report, so a routine or handler left over would show itself in this time.
        StepSeconds(6.f);
        EXPECT_EQ(paintEntries, setupsAtBack) << "nothing of the attempt carries on";
        EXPECT_EQ(Game::GetCurrentState(), browser);
        EXPECT_FALSE(controller->Object().IsActiveSelf());
        EXPECT_EQ(stencil->useDish->rotateSpeed, stencil->useDish->orginSpeed);
        menu->StartGameByHand();
        LayStencil();
        StepSeconds(1.f);
        EXPECT_EQ(paintEntries, setupsAtBack + 1) << "the replay sets the paint step up once";
        EXPECT_GE(paintEntries, setupsBefore + 1);
        menu->BackHome();
        ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
        StepSeconds(2.f);
        menu->StartGameByHand();
    }
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

class FinishedStencilTest : public MaskDecalStateTest {
protected:
    FinishedStencilTest() {
        auto sprayed = MakeAsset<PaintDefineAsset>();
        sprayed->paintColors.resize(1);
        sprayed->paintColors[0].color = red;
        level->steps[1].paintColors = {sprayed};
    }
    /// Builds the finished cake on a cake root of its own, and answers the paint that its body shows.
    AssetRef<Texture> FinishedPaint() {
        SceneObject& object = SceneObject::Create("Finished");
        CakeRoot& cake = object.Add<CakeRoot>();
        // The build is a routine, so frames must be stepped until it ends before the material can
        // be read. The check is an EXPECT because an ASSERT cannot be used in a function that
        // returns a value.
        const RoutineHandle build = cake.StartRoutine(cake.GenerateCake(level, true));
        EXPECT_TRUE(StepUntil([&] { return !build.IsRunning(); }, 5.f));
        finished = &cake;
        return cake.BodyRenderer()->materials.front()->GetTexture("_PaintTex");
    }
    Color At(const AssetRef<Texture>& texture, Vec3 point, bool top = false) const {
        // Needs FinishedPaint to have run, since finished is null until then.
        const Vec2 uv = finished->CakeUVGeneratInfo().GetPointUV(point, top, false);
        return texture->GetPixel(FloorToInt(uv.x * static_cast<float>(texture->Width())),
                                 FloorToInt(uv.y * static_cast<float>(texture->Height())));
    }

    CakeRoot* finished = nullptr;
};

TEST_F(FinishedStencilTest, AFinishedCakeShowsThePaintThroughTheOpeningsAndOverTheTop) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "as drawn");
        // Reversing swaps open and closed, so the two side points change places while the top
        // stays open both times.
        decal->decals[0].reversalDecal = reversed;
        const AssetRef<Texture> paint = FinishedPaint();
        ASSERT_TRUE(paint);
        EXPECT_TRUE(NearColor(At(paint, reversed ? closedSide : openSide), red));
        EXPECT_NEAR(At(paint, reversed ? openSide : closedSide).a, 0.f, 0.01f) << "clear where it was closed";
        EXPECT_TRUE(NearColor(At(paint, topCentre, true), red)) << "the top is left open, as in play";
        finished->Object().Destroy();
        Step();
    }
}

TEST_F(FinishedStencilTest, EarlierPaintStaysWhereTheStencilCovered) {
    FinishedPaint();
    // base goes in all blue and comes out as the merged paint, which the last material of the body
    // then shows.
    AssetRef<Texture> base = PaintCommon::GenerateTexture2D(blue, PaintCommon::pixelSize);
    MaskDecalState::GenerateFinishedDecal(*finished, *decal, *level->steps[1].paintColors[0], base);
    EXPECT_TRUE(NearColor(At(base, closedSide), blue));
    EXPECT_TRUE(NearColor(At(base, openSide), red));
    EXPECT_EQ(finished->BodyRenderer()->materials.back()->GetTexture("_PaintTex"), base);
}

} // namespace
} // namespace velmora
