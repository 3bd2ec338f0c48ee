/*
 * Drives the in-game menu's view model through a level in the cake scene of CakeSceneTest, and in
 * a second group its reaction effects alone. The first fixture spawns the panels the menu moves
 * between and lets frames pass until the game's state, the step's log and the order's panel agree.
 * The second starts no level and listens to the menu's property notices, so that a replay of the
 * same effect still counts. Calls within a test build on each other: a button flag, a passed
 * threshold or a finished step stays in the menu until something resets it.
 */
#include "engine/ui/binding/Command.h"
#include "flow/game/CakeSceneTest.h"
#include "framework/screens/ScreenManager.h"

namespace velmora {
namespace {

// A state, its panel and the child that carries the canvas share one name. The tests ask for
// GameMenu and StageDetail by these strings, so a rename has to reach all of them.
constexpr const char* screens = R"({"name": "UI", "ScreenManager": {"startState": "", "screenStates": [
        {"name": "MainMenu", "isFullPanel": true, "panels": ["MainMenu"]},
        {"name": "GameMenu", "isFullPanel": true, "panels": ["GameMenu"]},
        {"name": "StageDetail", "tag": "Temporary", "panels": ["StageDetail"]}]},
    "children": [
        {"name": "MainMenu", "Canvas": {}},
        {"name": "GameMenu", "Canvas": {}},
        {"name": "StageDetail", "Canvas": {}}]})";

class GameMenuViewModelTest : public CakeSceneTest {
protected:
    GameMenuViewModelTest() {
        Spawn(screens);
        // A bare object takes the raycaster's place, so a test can tell whether input is on from
        // its active flag.
        menu->raycaster = &SceneObject::Create("EventSystem");
    }

    // Steps 0 and 1 run in the same state object, so the state alone cannot tell them apart; the
    // last log line must name the wanted index.
    bool InStep(int index) const {
        return Game::GetCurrentState() == step && step->log.back() == "enter " + std::to_string(index);
    }
    /// Until the step has begun and the order no longer covers the screen.
    void PlayUntilStep(int index) {
        // The conditions are tested together, so a step that has begun while the order still
        // covers it does not end the wait.
        ASSERT_TRUE(StepUntil([&] { return InStep(index) && menu->ShowBackHomeButton() && !InStageDetail(); }, 10.f));
    }
    static bool InStageDetail() { return ScreenManager::Instance()->IsTopMenu("StageDetail"); }
    void Run(std::string_view command) const {
        const std::optional<BindingValue> value = menu->GetProperty(command);
        // The command is looked up by its binding name. A missing property and a value that does
        // not convert both end as null, and the assertion then prints the name.
        Command* found = value ? FromBindingValue<Command*>(*value).value_or(nullptr) : nullptr;
        ASSERT_NE(found, nullptr) << command;
        found->TryExecute();
    }
};

TEST_F(GameMenuViewModelTest, TheFirstLevelStartsByItselfAndItsButtonsShowOnlyInIt) {
    Step();
    // Requested before the level has begun, to check that the button is still reported hidden once
    // the order is on top.
    menu->SetShowRestartButton(true);
    ASSERT_TRUE(StepUntil(InStageDetail)) << "the order fills the screen when the level starts";
    EXPECT_FALSE(menu->ShowRestartButton()) << "refused outside the level's panel";
    PlayUntilStep(0);
    EXPECT_TRUE(menu->enteredGame);
    EXPECT_TRUE(ScreenManager::Instance()->IsPanelOpened("GameMenu"));
    EXPECT_TRUE(menu->ShowRestartButton());
    EXPECT_FALSE(menu->ShowNextButton());
    // The order is no longer the top menu by now, yet input is still off and returns within the
    // next 0.6 seconds. Whoever needs taps must wait for the raycaster, not for the panel.
    EXPECT_FALSE(menu->raycaster->IsActiveSelf()) << "no input while the order fills the screen";
    StepSeconds(0.6f);
    EXPECT_TRUE(menu->raycaster->IsActiveSelf());
    // While the menu is in this state both buttons read as hidden; the home button comes back
    // afterwards without being shown anew.
    menu->SetInState(true);
    EXPECT_FALSE(menu->ShowBackHomeButton());
    EXPECT_FALSE(menu->ShowRestartButton());
    menu->SetInState(false);
    EXPECT_TRUE(menu->ShowBackHomeButton());
}

TEST_F(GameMenuViewModelTest, BackHomeReturnsToTheBrowserAndOnlyTheStartButtonStartsAgain) {
    PlayUntilStep(0);
    // BackHome is called twice with nothing but this flag changed in between, which shows that the
    // flag is the guard.
    menu->SetShowBackHomeButton(false);
    menu->BackHome();
    EXPECT_FALSE(menu->isBack) << "ignored while the button is hidden";
    menu->SetShowBackHomeButton(true);
    menu->BackHome();
    EXPECT_TRUE(menu->isBack);
    EXPECT_EQ(browser->useDish, dishB) << "the cake is built again";
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == browser && changes.size() == 4; }));
    // Thirty more frames give an automatic start time to happen. The level's first start needed no
    // call, but isBack is set now, and StartGameByHand clears it.
    Step(30);
    EXPECT_EQ(Game::GetCurrentState(), browser) << "no second automatic start";
    EXPECT_FALSE(menu->ShowBackHomeButton());
    menu->StartGameByHand();
    EXPECT_FALSE(menu->isBack);
    PlayUntilStep(0);
    // The dish that BackHome gave to the browser has to be the one the level is entered with.
    EXPECT_EQ(enter->useDish, dishB);
}

TEST_F(GameMenuViewModelTest, NextLeavesTheStepAndNeitherButtonShowsOverTheResult) {
    PlayUntilStep(0);
    menu->NextStep();
    EXPECT_EQ(step->setupStep, 0) << "ignored while Next is hidden";
    menu->SetShowNextButton(true);
    menu->NextStep();
    EXPECT_FALSE(menu->ShowNextButton());
    PlayUntilStep(1);
    // NextStep hid the button as it ran, so it must be shown again or the second call would be
    // ignored like the first one above.
    menu->SetShowNextButton(true);
    menu->NextStep();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == account; }));
    EXPECT_FALSE(menu->ShowBackHomeButton());
    // Looks at each of 120 frames, because a button that showed for one frame would slip past a
    // single check at the end.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_FALSE(menu->ShowBackHomeButton() || menu->ShowRestartButton()) << "frame " << frame;
    }
}

// The small picture of the order waits for the start's full-screen detail, and the detail opens again by request only
// while the player may leave the step.
TEST_F(GameMenuViewModelTest, TheOrderShowsSmallOnceTheStartsDetailHasClosedAndOpensAgainOnlyBetweenMoves) {
    ASSERT_TRUE(StepUntil(InStageDetail));
    ASSERT_TRUE(StepUntil([this] { return menu->ShowOrderBubble(); }, 1.f));
    // Long enough for the delayed opening to have come due. The detail must still be on top
    // afterwards, or the check on the small picture would prove nothing.
    StepSeconds(1.2f);
    ASSERT_TRUE(InStageDetail());
    EXPECT_FALSE(menu->ShowBubbleImage()) << "the delayed opening gives way to the detail";
    PlayUntilStep(0);
    EXPECT_TRUE(menu->ShowBubbleImage()) << "the detail shows it as it closes";

    // With the home button hidden the player may not leave the step, and the open command must
    // change neither the panel nor the small picture.
    menu->SetShowBackHomeButton(false);
    Run("OpenBubbleDetailCommand");
    Step();
    EXPECT_FALSE(InStageDetail()) << "not while the step holds the player";
    EXPECT_TRUE(menu->ShowBubbleImage());
    menu->SetShowBackHomeButton(true);
    Run("OpenBubbleDetailCommand");
    Step();
    EXPECT_TRUE(InStageDetail());
    EXPECT_FALSE(menu->ShowBubbleImage());
    // Picture and detail trade places: opening the detail hid the picture, and closing it brings
    // the picture back.
    Run("CloseBubbleDetailCommand");
    Step();
    EXPECT_FALSE(InStageDetail());
    EXPECT_TRUE(menu->ShowBubbleImage());

    menu->SetShowNextButton(true);
    menu->NextStep();
    PlayUntilStep(1);
    menu->SetShowNextButton(true);
    menu->NextStep();
    ASSERT_TRUE(StepUntil([this] { return Game::GetCurrentState() == account; }));
    StepSeconds(0.5f);
    EXPECT_FALSE(menu->ShowOrderBubble()) << "the result hides the order";
    EXPECT_FALSE(menu->ShowBubbleImage());
}

class GameMenuReactionTest : public CakeSceneTest {
protected:
    GameMenuReactionTest() {
        // No level is started in these tests, so the flag that a started level leaves true is set
        // by hand.
        menu->enteredGame = true;
        menu->propertyChanged.Add(&menu->Object(), [this](std::string_view name) {
            if (name == "GameProcessParticle")
                ++progressPlays;
            // The name is read back during the notice, so the menu must store the new effect
            // before it announces the change.
            if (name == "EmojiParticle")
                faces.push_back(menu->EmojiParticle());
        });
    }
    // Returns the plays caused by this one call. That works because the notice is raised before
    // the call returns.
    int Plays(GameMenuViewModel::EmojiType type, float ratio) {
        const int before = progressPlays;
        menu->PlayGameProcessEmojiEffect(type, ratio);
        return progressPlays - before;
    }

    int progressPlays = 0;
    std::vector<std::string> faces;
};

using Emoji = GameMenuViewModel::EmojiType;

TEST_F(GameMenuReactionTest, ProgressPlaysOnceForEachThresholdPassed) {
    // plays[i] is what the call with ratios[i] must cause. The loop takes its bound from ratios,
    // so both lists need the same length.
    struct Case {
        Emoji type;
        std::vector<float> ratios;
        std::vector<int> plays;
    };
    // Right paint has three levels and a call earns one at most: ratio 1 given four times plays 1,
    // 1, 1, 0. In the first row 0.05 is below the first level, then 0.2, 0.6 and 1 each earn the
    // next. Wrong paint plays at 0.3 once, and a first call at 0.6 plays nothing.
    const std::vector<Case> cases = {
        {Emoji::Nice, {0.05f, 0.2f, 0.6f, 1.f}, {0, 1, 1, 1}},
        {Emoji::Nice, {1.f, 1.f, 1.f, 1.f}, {1, 1, 1, 0}},
        {Emoji::Bad, {0.3f, 0.3f}, {1, 0}},
        {Emoji::Bad, {0.6f}, {0}},
    };
    for (const Case& test : cases) {
        // Forgets the levels of the row before. Without it the second row would start with all
        // three spent and its first call would play nothing.
        menu->RemoveStateStepList(nullptr);
        for (size_t i = 0; i < test.ratios.size(); ++i)
            EXPECT_EQ(Plays(test.type, test.ratios[i]), test.plays[i]) << "ratio " << test.ratios[i] << " call " << i;
        // The last row plays nothing, so the name it checks has to be there already; the row
        // before it is a wrong one too.
        EXPECT_TRUE(menu->GameProcessParticle().starts_with(test.type == Emoji::Bad ? "Particle/eff_ChooseWrong0"
                                                                                    : "Particle/eff_ChooseRight0"));
    }
}

TEST_F(GameMenuReactionTest, RightPaintAfterAWrongStretchDoesNotReplayWhatItEarned) {
    // A ratio of 0.6 is worth two levels, one for each call, so both are used up before the wrong
    // stretch.
    EXPECT_EQ(Plays(Emoji::Nice, 0.6f), 1);
    EXPECT_EQ(Plays(Emoji::Nice, 0.6f), 1);
    menu->PlayOverlayableGameProcessEmojiEffect(Emoji::Bad, 0.2f, 0.6f);
    EXPECT_EQ(Plays(Emoji::Nice, 0.6f), 0) << "the two levels reached are still counted";
}

TEST_F(GameMenuReactionTest, StepFacesPlayOncePerTypeAndMarkTheStepDone) {
    const StepDefine* cream = &level->steps[0];
    StepDefine paintStep;
    paintStep.stepType = StepType::Paint;
    for (Emoji type : {Emoji::Nice, Emoji::Bad, Emoji::Nice})
        menu->PlayEmojiEffect(type, &paintStep);
    menu->RemoveStateStepList(nullptr);
    menu->PlayEmojiEffect(Emoji::Nice, cream);
    menu->PlayEmojiEffect(Emoji::Nice, cream);
    // Five calls have been made and four faces are expected, so a repeated call can stay silent.
    // The name ending in 03 belongs to Nice, the one ending in 01 to Bad.
    EXPECT_EQ(faces, (std::vector<std::string>{"Particle/Eff_Account_Customer03", "Particle/Eff_Account_Customer01",
                                               "Particle/Eff_Account_Customer03", "Particle/Eff_Account_Customer03"}));
    EXPECT_EQ(menu->CompletedStepList(), (std::vector<const StepDefine*>{cream})) << "paint counts only when left";
    // Completing a step twice enters it once, so cream and paintStep make 2 entries, not 3.
    menu->CompleteStateStep(&paintStep);
    menu->CompleteStateStep(&paintStep);
    EXPECT_EQ(menu->CompletedStepList().size(), 2u);
    // Given a step, the call takes out that one and keeps paintStep. It also forgets that cream's
    // face was played, hence the fifth face below.
    menu->RemoveStateStepList(cream);
    EXPECT_EQ(menu->CompletedStepList(), (std::vector<const StepDefine*>{&paintStep}));
    menu->PlayEmojiEffect(Emoji::Nice, cream);
    EXPECT_EQ(faces.size(), 5u) << "a restart lets the face play again";
}

} // namespace
} // namespace velmora
