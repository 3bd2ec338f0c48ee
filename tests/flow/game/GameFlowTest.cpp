/*
 * Checks the order in which game states leave, are set up, are entered and are reported, then the
 * camera moves that go with them. A switch spans several frames: the target is returned at once,
 * the old state stays current while it leaves, and the change is reported only after the new one
 * has entered. The tests therefore look right after a call for what must happen immediately and
 * use StepUntil() for the rest. The camera tests need only a bare engine and build their own
 * objects.
 */
#include "CakeSceneTest.h"

#include "engine/scene/Tweens.h"

#include <cmath>

namespace velmora {
namespace {

using StateChange = std::pair<BaseGameState*, BaseGameState*>;

// Converts both arguments to base pointers, so that a null or a derived state can be compared with
// an entry of `changes`.
StateChange Change(BaseGameState* from, BaseGameState* to) {
    return {from, to};
}

class GameFlowTest : public CakeSceneTest {
protected:
    GameFlowTest() { menu->enteredGame = true; }

    void StartLevel() {
        StepIntoBrowser();
        ASSERT_TRUE(browser->StartGame());
        // Three changes make up a start: null to browser, browser to the entering state, and that
        // one to the noting state for step 0.
        ASSERT_TRUE(StepUntil([this] { return changes.size() == 3; }, 5.f));
        ASSERT_EQ(Game::GetCurrentState(), step);
    }
};

TEST_F(GameFlowTest, TheSceneEntersTheBrowserOnceItsCakeIsBuilt) {
    Step();
    EXPECT_FALSE(browser->StartGame()) << "the first cake is still building";
    // The browser is current as soon as it begins to enter, but the change is not reported until
    // its cake stands.
    EXPECT_EQ(Game::GetCurrentState(), browser);
    EXPECT_TRUE(changes.empty());
    StepIntoBrowser();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], Change(nullptr, browser));
    EXPECT_TRUE(dishA->cakeRoot->GeneratedObject());
    EXPECT_FALSE(dishB->cakeRoot->GeneratedObject());
    EXPECT_FALSE(menu->ShowBackHomeButton());
}

TEST_F(GameFlowTest, ASwitchLeavesTheOldStateBeforeItEntersTheNew) {
    StepIntoBrowser();
    // Turned away from zero first, so that the return to zero can be seen.
    dishA->Object().SetLocalEuler({0.f, 40.f, 0.f});
    menu->SetShowNextButton(true);
    EXPECT_EQ(Game::SwitchState<NotingState>(), step);
    EXPECT_FALSE(menu->ShowNextButton()) << "hidden at once";
    EXPECT_EQ(Game::GetCurrentState(), browser) << "still the old one while it leaves";
    step->SetupStep(7);
    ASSERT_TRUE(StepUntil([this] { return changes.size() == 2; }));
    EXPECT_EQ(changes[1], Change(browser, step));
    EXPECT_EQ(step->log, (std::vector<std::string>{"setup 7", "enter 7"})) << "set up before its entry";
    // The remainder folds whole turns away: 360 and 0 both give 0.
    EXPECT_NEAR(std::remainder(dishA->Object().LocalEuler().y, 360.f), 0.f, 1e-3f)
        << "the browser turns its cake back as it leaves";
}

TEST_F(GameFlowTest, SwitchingToTheCurrentStateLeavesAndEntersItAgain) {
    StartLevel();
    step->log.clear();
    changes.clear();
    Game::SwitchState<NotingState>()->SetupStep(1);
    ASSERT_TRUE(StepUntil([this] { return !changes.empty(); }));
    // SwitchState() starts the leaving at once, so "leave" comes before the setup. "left" follows
    // a frame later, and the entry then sees step 1.
    EXPECT_EQ(step->log, (std::vector<std::string>{"leave", "setup 1", "left", "enter 1"}));
    EXPECT_EQ(changes[0], Change(step, step));
}

TEST_F(GameFlowTest, AStateOnAnInactiveObjectIsNotFound) {
    StepIntoBrowser();
    account->Object().SetActive(false);
    // An unknown target gives null and starts no switch, so the browser is still current three
    // steps later.
    EXPECT_EQ(Game::SwitchState<AccountState>(), nullptr);
    Step(3);
    EXPECT_EQ(Game::GetCurrentState(), browser);
}

TEST_F(GameFlowTest, WithoutARootNothingIsFoundOrSwitched) {
    // With the root gone, the static calls must answer null instead of reaching for the destroyed
    // object.
    Game::instance->Object().DestroyNow();
    EXPECT_EQ(Game::GetState<LevelBrowserState>(), nullptr);
    EXPECT_EQ(Game::SwitchState<LevelBrowserState>(), nullptr);
    EXPECT_EQ(Game::GetCurrentState(), nullptr);
}

TEST_F(GameFlowTest, TheLevelStartMovesTheCameraAndDispatchesTheFirstStep) {
    StartLevel();
    EXPECT_EQ(enter->recourdStep, 0);
    EXPECT_EQ(step->setupStep, 0);
    EXPECT_EQ(enter->levelDefine, level);
    EXPECT_EQ(enter->useDish, dishA);
    EXPECT_LT(glm::distance(camera->Position(), levelView->Position()), 1e-4f);
}

TEST_F(GameFlowTest, EachStepDispatchesTheNextAndTheLastFinishesTheCake) {
    StartLevel();
    EnterGameState::NextStepForce();
    EXPECT_EQ(enter->recourdStep, 1);
    EXPECT_EQ(step->setupStep, 1);
    EXPECT_FALSE(dishA->cakeRoot->IsFinished());
    // Waits for step 1 to be entered, so that the next switch does not begin while this one is
    // still under way.
    ASSERT_TRUE(StepUntil([this] { return step->log.back() == "enter 1"; }));
    // The number names the step just finished. The level has two, so after step 1 the recorded
    // step becomes 2, no step is left and the flow goes to the account state.
    EnterGameState::NextStep(level, dishA, 1);
    EXPECT_EQ(enter->recourdStep, 2);
    EXPECT_TRUE(dishA->cakeRoot->IsFinished()) << "marked before the switch begins";
    EXPECT_EQ(Game::GetCurrentState(), step) << "the last step leaves first";
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == account; }));
    EXPECT_EQ(step->log.back(), "left");
}

TEST_F(GameFlowTest, AStepTypeThatNoStatePlaysEndsTheLevel) {
    // No handler is registered for 9. Step 0 keeps its type, so the level still starts normally
    // and only the move to step 1 meets the unknown type.
    level->steps[1].stepType = static_cast<StepType>(9);
    StartLevel();
    EnterGameState::NextStepForce();
    EXPECT_TRUE(dishA->cakeRoot->IsFinished());
    EXPECT_TRUE(StepUntil([this] { return Game::GetCurrentState() == account; }));
}

TEST_F(GameFlowTest, RestartBuildsOnTheSpareTurntableAndTradesThem) {
    StepIntoBrowser();
    browser->RestartLevel();
    EXPECT_EQ(browser->useDish, dishB);
    EXPECT_EQ(browser->nextDish, dishA);
    // Adding 60 before folding accepts the angle as -60 or as 300.
    EXPECT_NEAR(std::remainder(dishA->Object().LocalEuler().y + 60.f, 360.f), 0.f, 1e-3f)
        << "the old cake turns out of view";
    EXPECT_NEAR(std::remainder(dishB->Object().LocalEuler().y, 360.f), 0.f, 1e-3f);
    EXPECT_TRUE(browser->StartGame()) << "accepted at once, while the new cake builds";
    ASSERT_TRUE(StepUntil([this] { return dishB->cakeRoot->GeneratedObject() != nullptr; }));
    EXPECT_TRUE(dishA->cakeRoot->GeneratedObject()) << "keeps its old cake";
}

TEST_F(GameFlowTest, ComingBackToTheBrowserRestoresItsViewAndBuildsNothing) {
    StartLevel();
    Game::SwitchState<LevelBrowserState>();
    // StartLevel() already left three changes, so this holds only while the browser is current and
    // its own change, the fourth, is still to be reported. It catches the browser as it enters.
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser && changes.size() == 3; }));
    Step(2);
    EXPECT_LT(glm::distance(camera->Position(), browserView->Position()), 1e-4f);
    EXPECT_TRUE(browser->StartGame());
}

class CameraControllerTest : public EngineTest {};

struct Waiter : Component {};

TEST_F(CameraControllerTest, AMoveTakesHalfASecondByDefaultAndAWaiterSurvivesAStop) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<CameraController>();
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({0.f, 2.f, -4.f});
    target.SetLocalEuler({20.f, 0.f, 0.f});
    // A duration of 0 asks for the default of half a second: the move still runs at 0.45 seconds
    // and is over at 0.55.
    const Tween first = CameraController::MoveCamera(target, 0.f);
    StepSeconds(0.45f);
    EXPECT_TRUE(first.IsActive());
    StepSeconds(0.1f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_LT(glm::distance(camera.Position(), target.Position()), 1e-4f);
    EXPECT_NEAR(camera.WorldEuler().x, 20.f, 1e-2f);

    SceneObject& other = SceneObject::Create("Other");
    const Tween slow = CameraController::MoveCamera(other, 5.f);
    bool resumed = false;
    // The routine takes what it needs as parameters, which are kept in its own frame. The flag is
    // passed by pointer and must outlive the wait.
    const auto wait = [](Tween move, bool* done) -> Routine {
        co_await move;
        *done = true;
    };
    SceneObject::Create("Waiter").Add<Waiter>().StartRoutine(wait(slow, &resumed));
    Step();
    // The new move stops the one of 5 seconds, nearly all of which is still to run, so only the
    // stop can have resumed the waiter.
    CameraController::MoveCamera(target, 0.01f);
    Step();
    EXPECT_TRUE(resumed) << "a stopped move ends the wait";
}

TEST_F(CameraControllerTest, NamedViewpointsAndAMissingControllerAnswerNothing) {
    SceneObject& target = SceneObject::Create("Target");
    // Without a controller the call gives an inactive tween, so callers may test the result
    // without a check beforehand.
    EXPECT_FALSE(CameraController::MoveCamera(target, 1.f).IsActive());
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<CameraController>();
    SceneObject& points = SceneObject::Create("CameraPos");
    SceneObject::Create("Far", &points).SetLocalPosition({0.f, 0.f, 9.f});
    // Names are looked up among the children of the object called "CameraPos"; one that is not
    // there also gives an inactive tween.
    EXPECT_FALSE(CameraController::MoveCamera("Near", 1.f).IsActive());
    EXPECT_TRUE(CameraController::MoveCamera("Far", 1.f).IsActive());
}

} // namespace
} // namespace velmora
