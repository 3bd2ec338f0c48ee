/*
 * Pours sprinkles on a cake from one tube above it or from two at its sides, and runs every test
 * for both arrangements. Presses and releases are sent straight to the state, frames are stepped,
 * and the outcome is counted in the scene: candies in the tubes, sprinkles in flight and sprinkles
 * stuck to the cake. Many tests interrupt a pour, a change of kind or the tubes' arrival by a
 * restart or by leaving, then step on to show that no pending work comes back.
 */
#include "steps/sprinkle/SprinkleState.h"

#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "flow/game/CakeSceneTest.h"
#include "flow/settings/GameConfig.h"
#include "framework/screens/ScreenManager.h"
#include "steps/sprinkle/Sprinkle.h"

namespace velmora {
namespace {

// StageDetail must be a screen of its own here, since EnterSprinkleStep waits until it is no
// longer the top menu.
constexpr const char* screens = R"({"name": "UI", "ScreenManager": {"startState": "", "screenStates": [
        {"name": "MainMenu", "isFullPanel": true, "panels": ["MainMenu"]},
        {"name": "GameMenu", "isFullPanel": true, "panels": ["GameMenu"]},
        {"name": "StageDetail", "tag": "Temporary", "panels": ["StageDetail"]}]},
    "children": [{"name": "MainMenu", "Canvas": {}}, {"name": "GameMenu", "Canvas": {}},
                 {"name": "StageDetail", "Canvas": {}}]})";

/// A level of one sprinkle step with two kinds to choose from, the first preferred, then a noted step.
class SprinkleStateTest : public CakeSceneTest, public testing::WithParamInterface<SprinkleType> {
protected:
    SprinkleStateTest() : CakeSceneTest({StepType::Sprinkle, StepType::Shape}) {
        StepDefine& pour = level->steps[0];
        // The parameter decides the kind of tube, so expectations that depend on it must ask
        // GetParam again in the test.
        pour.sprinkleType = GetParam();
        pour.sprinkeles = {Assets::Load<SprinkleDefineAsset>("DefineData/Sprinkle/Sugar_Raspberry_01"),
                           Assets::Load<SprinkleDefineAsset>("DefineData/Sprinkle/Sugar_Blueberry_01")};
        // The test level borrows a table row whose extra items belong to other steps.
        GameConfig::enableAdditionSelect = false;
        level->targetShape = level->originShape;
        Spawn(screens);
        sprinkle = &SceneObject::Create("Sprinkle", &Game::instance->Object()).Add<SprinkleState>();
        sprinkle->tubeTopPrefab = Assets::Load<ObjectTemplate>("Prefabs/SprinkleTubeTop");
        sprinkle->tubeBothPrefab = Assets::Load<ObjectTemplate>("Prefabs/SprinkleTubeSide");
    }

    // The setting is static, so the value changed in the constructor would otherwise carry over to
    // later tests.
    ~SprinkleStateTest() override { GameConfig::enableAdditionSelect = true; }

    const AssetRef<SprinkleDefineAsset>& Kind(int index) const {
        return level->steps[0].sprinkeles[static_cast<size_t>(index)];
    }
    void EnterSprinkleStep() {
        // The state is current while the tubes are still coming in. The pour button appears at the
        // end of that move, so waiting for it means that a press can pour.
        ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == sprinkle && menu->ShowSprinkleButton(); }));
        ASSERT_TRUE(StepUntil([] { return !ScreenManager::Instance()->IsTopMenu("StageDetail"); }));
    }
    void PourUntil(int count) {
        sprinkle->SprinkleClick();
        // The count may pass the wanted number before the release, so callers can rely on at least
        // this many, not on exactly this many. The wait after the release makes sure that the pour
        // has ended before the test goes on.
        ASSERT_TRUE(StepUntil([&] { return sprinkle->sprinkleCount >= count; }));
        sprinkle->SprinkleClickUp();
        ASSERT_TRUE(StepUntil([&] { return !sprinkle->IsPouring(); }));
    }
    static int Flying() { return static_cast<int>(World::Stage().GetAllInChildren<Sprinkle>().size()); }
    int Stuck() const { return static_cast<int>(dishA->cakeRoot->CandyRoot()->Children().size()); }
    static int Candys() {
        int count = 0;
        World::Stage().Walk([&count](SceneObject& object) {
            // Only the topmost object of a branch on the candy layer is counted. A candy whose
            // child is on the same layer thus counts once, not twice.
            count += object.layer == SprinkleTube::CandyLayer() &&
                     (!object.Parent() || object.Parent()->layer != SprinkleTube::CandyLayer());
        });
        return count;
    }
    /// Candies whose middle lies outside the cage of their tube.
    static int Leaked() {
        int leaked = 0;
        for (SprinkleTube* tube : World::Stage().GetAllInChildren<SprinkleTube>()) {
            // The cage is told by the tube's type, in the tube's own space. A top tube hangs down
            // from its origin, from -1.5 to 0, and a side tube stands up from it, from -0.1 to
            // 0.9. A candy at height 0.5 is therefore inside a side tube but outside a top one.
            const bool top = dynamic_cast<SprinkleBothTube*>(tube) == nullptr;
            const Vec3 low = top ? Vec3(-0.4f, -1.5f, -0.4f) : Vec3(-0.26f, -0.1f, -0.26f);
            const Vec3 high = top ? Vec3(0.4f, 0.f, 0.4f) : Vec3(0.26f, 0.9f, 0.26f);
            for (const auto& candy : tube->candysRoot->Children()) {
                const Vec3 local = tube->Object().PointToLocal(candy->Position());
                leaked += glm::any(glm::lessThan(local, low)) || glm::any(glm::greaterThan(local, high));
            }
        }
        return leaked;
    }
    static int Tubes() { return static_cast<int>(World::Stage().GetAllInChildren<SprinkleTube>().size()); }
    int StepEnds() const {
        // Counts how often the game went from this state to the noted step, so that a step ended
        // twice shows up as 2 and not just as the right state at the end.
        return static_cast<int>(std::ranges::count_if(
            changes, [this](const auto& change) { return change.first == sprinkle && change.second == step; }));
    }

    SprinkleState* sprinkle = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Tubes, SprinkleStateTest, testing::Values(SprinkleType::Top, SprinkleType::EitherSide),
                         [](const auto& info) { return info.param == SprinkleType::Top ? "Top" : "Sides"; });

TEST_P(SprinkleStateTest, PouringStopsAtEachReleaseShowsNextAfterAFifthAndEndsTheStepAtTheLast) {
    EnterSprinkleStep();
    EXPECT_EQ(Tubes(), GetParam() == SprinkleType::Top ? 1 : 2);
    EXPECT_EQ(sprinkle->SelectSprinkleData(), Kind(0));
    StepSeconds(1.5f);
    EXPECT_EQ(Candys(), GetParam() == SprinkleType::Top ? 100 : 80) << "full tubes";
    EXPECT_EQ(Leaked(), 0) << "no candy slips out of a tube coming in";
    // 10 and 30 lie on either side of a fifth of sprinkleMax, the amount from which the next
    // button is shown.
    PourUntil(10);
    EXPECT_FALSE(menu->ShowNextButton()) << "fewer than a fifth";
    const int afterFirst = sprinkle->sprinkleCount;
    StepSeconds(0.5f);
    EXPECT_EQ(sprinkle->sprinkleCount, afterFirst) << "nothing pours without a press";
    EXPECT_TRUE(menu->ShowSprinkleButtonText());
    PourUntil(30);
    EXPECT_TRUE(menu->ShowNextButton());
    // Sprinkles reach the cake some time after they are poured, so the stuck ones are counted when
    // none is in the air.
    ASSERT_TRUE(StepUntil([] { return Flying() == 0; }, 8.f));
    EXPECT_GT(Stuck(), 0) << "sprinkles stick to the cake";
    sprinkle->SprinkleClick();
    ASSERT_TRUE(StepUntil([this] { return StepEnds() == 1; }));
    EXPECT_EQ(sprinkle->sprinkleCount, sprinkle->sprinkleMax);
    EXPECT_EQ(StepEnds(), 1);
    ASSERT_EQ(menu->CompletedStepList().size(), 1u) << "poured with the preferred kind";
    EXPECT_EQ(Tubes(), 0);
}

// A release and a press in quick succession once started a second pour beside the first, and both moved the level on.
TEST_P(SprinkleStateTest, QuickPressesKeepToOnePourAndThePressesAfterTheEndDoNothing) {
    EnterSprinkleStep();
    // Each round releases and presses again within one frame, so a new pour is asked for while the
    // previous one may still be winding down. The loop ends when the step does.
    while (Game::GetCurrentState() == sprinkle) {
        sprinkle->SprinkleClick();
        Step();
        sprinkle->SprinkleClickUp();
        sprinkle->SprinkleClick();
        Step();
        sprinkle->SprinkleClickUp();
        Step();
    }
    // These presses come after the step has ended. If one of them ended it again, the level would
    // move past the noted step to the account state.
    for (int i = 0; i < 30; ++i) {
        sprinkle->SprinkleClick();
        Step();
    }
    EXPECT_EQ(sprinkle->sprinkleCount, sprinkle->sprinkleMax);
    EXPECT_EQ(StepEnds(), 1);
    EXPECT_NE(Game::GetCurrentState(), account) << "the level moved on once";
}

TEST_P(SprinkleStateTest, TheTubesStayWellFilledWhileTheyPour) {
    EnterSprinkleStep();
    StepSeconds(1.5f);
    // The limits are taken from the real filling, with whole-number division. For 100 candies the
    // count must stay between 33 and 150, and for 80 between 26 and 120.
    const int full = Candys();
    sprinkle->SprinkleClick();
    StepSeconds(2.5f);
    EXPECT_GT(Candys(), full / 3) << "the refill keeps up with the mouth";
    EXPECT_LT(Candys(), full * 3 / 2) << "and does not cram the tubes";
    EXPECT_EQ(Leaked(), 0);
    sprinkle->SprinkleClickUp();
}

TEST_P(SprinkleStateTest, LeavingDuringAPourStopsIt) {
    EnterSprinkleStep();
    sprinkle->SprinkleClick();
    StepSeconds(0.3f);
    menu->BackHome();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
    EXPECT_FALSE(sprinkle->IsPouring());
    // The count is taken only after the state has been left, so sprinkles poured on the way out
    // are allowed and later ones are not.
    const int poured = sprinkle->sprinkleCount;
    StepSeconds(1.f);
    EXPECT_EQ(sprinkle->sprinkleCount, poured);
    EXPECT_EQ(Tubes(), 0);
}

// Changing the kind and leaving at once used to refill a tube that was already gone.
TEST_P(SprinkleStateTest, LeavingDuringAChangeOfKindLeavesNoTubeAndNoCandies) {
    EnterSprinkleStep();
    sprinkle->OnSelectSelectableItem(Kind(1));
    EXPECT_TRUE(sprinkle->IsChangingTool());
    // This stops in the middle of the change, which takes up to two seconds. The two seconds
    // stepped after leaving are then enough for any remaining part of it to run and leave
    // something behind.
    StepSeconds(0.2f);
    menu->BackHome();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser; }));
    StepSeconds(2.f);
    EXPECT_EQ(Tubes(), 0);
    EXPECT_EQ(Candys(), 0);
    EXPECT_FALSE(menu->changeTool);
    EXPECT_FALSE(menu->ShowSprinkleButton());
}

TEST_P(SprinkleStateTest, AChangeOfKindRefillsTheTubesAndIgnoresSelectionsUntilItEnds) {
    EnterSprinkleStep();
    sprinkle->OnSelectSelectableItem(Kind(1));
    EXPECT_TRUE(menu->changeTool);
    EXPECT_FALSE(menu->ShowSprinkleButton());
    // The state already reports the new kind while its tubes are still changing, so a refused
    // selection shows by the kind staying the same.
    sprinkle->OnSelectSelectableItem(Kind(0));
    EXPECT_EQ(sprinkle->SelectSprinkleData(), Kind(1)) << "ignored while the change runs";
    ASSERT_TRUE(StepUntil([this] { return !sprinkle->IsChangingTool(); }, 2.f));
    EXPECT_TRUE(menu->ShowSprinkleButton());
    EXPECT_FALSE(menu->changeTool);
    StepSeconds(1.f);
    EXPECT_GT(Candys(), 0) << "the tubes are full again";
    // Enough is poured to pass a fifth, so the empty list of completed steps is due to the kind
    // and not to a small amount.
    PourUntil(30);
    ASSERT_TRUE(StepUntil([] { return Flying() == 0; }, 8.f));
    EXPECT_TRUE(menu->CompletedStepList().empty()) << "a kind the guest did not want";
}

// Pressing a kind while the top tube came down killed the move whose end shows the pour button.
TEST_P(SprinkleStateTest, PressingAKindWhileTheTubesComeInStillShowsThePourButton) {
    // EnterSprinkleStep is not used here, as it waits for the pour button and the tubes would
    // already have arrived.
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == sprinkle && Tubes() > 0; }));
    sprinkle->OnPointDownItem(Kind(1), false);
    StepSeconds(0.3f);
    sprinkle->OnPointUpItem();
    ASSERT_TRUE(StepUntil([this] { return menu->ShowSprinkleButton(); }, 3.f));
    // Only this arrangement has its resting height checked: a move that was cut short would leave
    // the tube above or below 3.4.
    if (GetParam() == SprinkleType::Top)
        EXPECT_NEAR(sprinkle->TopTube()->Object().Position().y, 3.4f, 1e-4f);
    sprinkle->RestartState();
    StepSeconds(0.2f);
    sprinkle->OnPointDownItem(Kind(1), false);
    ASSERT_TRUE(StepUntil([this] { return sprinkle->IsPouring(); }, 1.f)) << "the held kind pours at once";
    sprinkle->OnPointUpItem();
    ASSERT_TRUE(StepUntil([this] { return !sprinkle->IsPouring() && menu->ShowSprinkleButton(); }, 3.f));
}

TEST_P(SprinkleStateTest, HoldingAnotherKindPoursOnceItsTubesAreFilled) {
    EnterSprinkleStep();
    sprinkle->OnPointDownItem(Kind(1), false);
    // A single frame is enough to catch a pour that starts before the change of tubes is over. The
    // wait that follows shows that the held press is not forgotten.
    Step();
    EXPECT_FALSE(sprinkle->IsPouring()) << "not while the tubes change";
    ASSERT_TRUE(StepUntil([this] { return sprinkle->IsPouring(); }, 2.f));
    EXPECT_FALSE(sprinkle->IsChangingTool());
    sprinkle->OnPointUpItem();
    ASSERT_TRUE(StepUntil([this] { return !sprinkle->IsPouring(); }));
    EXPECT_GT(sprinkle->sprinkleCount, 0);
}

TEST_P(SprinkleStateTest, RestartTakesEverySprinkleAwayAndShowsThePourButtonAgain) {
    EnterSprinkleStep();
    sprinkle->SprinkleClick();
    // The restart comes in the middle of the pour, with some sprinkles in the air and others
    // likely on the cake, so both kinds have to be cleared.
    ASSERT_TRUE(StepUntil([this] { return sprinkle->sprinkleCount >= 40; }));
    sprinkle->RestartState();
    EXPECT_FALSE(sprinkle->IsPouring());
    EXPECT_EQ(sprinkle->sprinkleCount, 0);
    EXPECT_FALSE(menu->ShowNextButton());
    EXPECT_FALSE(menu->ShowSprinkleButton());
    StepSeconds(1.2f);
    EXPECT_TRUE(menu->ShowSprinkleButton());
    // Five seconds give any sprinkle that was still in flight at the restart time to land, so one
    // that survived would be found stuck.
    StepSeconds(5.f);
    EXPECT_EQ(Stuck(), 0) << "neither stuck nor flying sprinkles come back";
    EXPECT_EQ(Flying(), 0);
    PourUntil(30);
    EXPECT_TRUE(menu->ShowNextButton());
}

// A restart at each moment leaves a step that pours again as it should, and at the last one to its end.
TEST_P(SprinkleStateTest, ARestartAtAnyMomentLeavesAStepThatCanBeFinished) {
    ASSERT_TRUE(StepUntil([] { return Tubes() > 0; }));
    // The moments are, in order: the tubes still coming in, a running pour, a change of kind under
    // way, a finger held on a kind, and a pour just ended. They run one after another on the same
    // step, so each restart also starts from what the previous one left.
    const std::function<void()> moments[] = {
        [] {},
        [this] {
            sprinkle->SprinkleClick();
            StepSeconds(0.3f);
        },
        [this] {
            sprinkle->OnSelectSelectableItem(Kind(1));
            StepSeconds(0.3f);
        },
        [this] { sprinkle->OnPointDownItem(Kind(0), false); },
        [this] {
            PourUntil(30);
            StepSeconds(0.1f);
        },
    };
    for (size_t moment = 0; moment < std::size(moments); ++moment) {
        moments[moment]();
        sprinkle->RestartState();
        // Lifts the finger that the fourth moment leaves on a kind. In the other rounds nothing is
        // held, and the call must do no harm.
        sprinkle->OnPointUpItem();
        EXPECT_EQ(sprinkle->sprinkleCount, 0) << moment;
        ASSERT_TRUE(StepUntil([this] { return menu->ShowSprinkleButton() && !sprinkle->IsChangingTool(); }, 3.f))
            << moment;
        // 24 is already past a fifth of the maximum, so the next button has to appear, yet it
        // leaves enough to pour for the last press to run to the end.
        PourUntil(24);
        EXPECT_TRUE(menu->ShowNextButton()) << moment;
        EXPECT_EQ(Leaked(), 0) << moment;
    }
    sprinkle->SprinkleClick();
    ASSERT_TRUE(StepUntil([this] { return StepEnds() == 1; }, 20.f));
    EXPECT_EQ(sprinkle->sprinkleCount, sprinkle->sprinkleMax);
}

TEST_P(SprinkleStateTest, AKindWithoutPiecesPoursNothing) {
    EnterSprinkleStep();
    // The asset gets a scale range but no pieces, so that missing pieces are the only thing that
    // can stop the pour.
    auto empty = MakeAsset<SprinkleDefineAsset>();
    empty->scaleRange = {1.f, 1.f};
    sprinkle->OnSelectSelectableItem(empty);
    EXPECT_TRUE(errors.Take("Sprinkle没有生成物数据"));
    // The change of tubes runs to its end in spite of the reported error, so the press below meets
    // a step that is ready and still must produce nothing.
    ASSERT_TRUE(StepUntil([this] { return !sprinkle->IsChangingTool(); }, 2.f));
    sprinkle->SprinkleClick();
    StepSeconds(0.5f);
    sprinkle->SprinkleClickUp();
    StepSeconds(0.2f);
    EXPECT_EQ(sprinkle->sprinkleCount, 0);
    EXPECT_EQ(Flying(), 0);
}

} // namespace
} // namespace velmora
