/*
 * Loads the real game scene for two levels in turn and steps it until the state for the level's
 * first step is current, then checks the cake, the tool and the menu found there.
 */
#include "engine/scene/World.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/shape/ShapeState.h"
#include "steps/squeeze/SqueezeState.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class GameSceneTest : public EngineTest {};

// The authored scene holds what the code looks up: its states, tools and turntables, the menu and its screens.
TEST_F(GameSceneTest, EachLevelStartsInTheAuthoredSceneAndReachesItsFirstStep) {
    // Level 1001 is one cream step; level 1002 begins with the knife.
    for (const int level : {1001, 1002}) {
        // Set before the scene loads, so that the first cake built is the one for this level.
        GlobalManager::Instance().GetManager<DataManager>(true).SetCurrentLevelKey(level);
        World::LoadScene("GameScene");
        Step();
        const auto firstStepRuns = [level] {
            // The state may be null or another kind while the flow is under way; the cast then
            // gives null and stepping goes on.
            BaseGameState* current = Game::GetCurrentState();
            return level == 1001 ? dynamic_cast<SqueezeState*>(current) != nullptr
                                 : dynamic_cast<ShapeState*>(current) != nullptr;
        };
        ASSERT_TRUE(StepUntil(firstStepRuns, 20.f)) << "level " << level;
        // Looked up anew in each round, since loading the scene again replaces the objects of the
        // round before.
        const auto* browser = Game::GetState<LevelBrowserState>();
        ASSERT_TRUE(browser && browser->useDish && browser->useDish->cakeRoot);
        EXPECT_EQ(browser->useDish->cakeRoot->CakeData()->cakeName, std::to_string(level));
        EXPECT_LT(glm::length(browser->useDish->cakeRoot->Object().Position()), 1e-4f) << "the cake stands on the axis";
        if (level == 1002) {
            const ShapeState* shape = Game::GetState<ShapeState>();
            ASSERT_TRUE(shape && shape->shapeTool);
            // Dragging is not enabled the moment the state becomes current, so this waits for it.
            EXPECT_TRUE(StepUntil([shape] { return shape->shapeTool->dragEnable(); }, 5.f));
            EXPECT_NE(GameMenuViewModel::Instance()->ScreenToolInputGetter(), nullptr);
        }
        EXPECT_TRUE(GameMenuViewModel::Instance()->ShowBackHomeButton());
    }
}

} // namespace
} // namespace velmora
