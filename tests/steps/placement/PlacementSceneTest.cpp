/*
 * Loads GameScene at a chosen level and checks that its authored objects are wired for a placement
 * step. The level key is set before the scene loads, and frames are then stepped until the game
 * reaches that step by itself, so the way from loading to the step is covered too.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "flow/game/Game.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "screens/tutorial/FingerTutorialGuide.h"
#include "steps/placement/PlacementState.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class PlacementSceneTest : public EngineTest {};

// Level 1004 begins with a ring of roses: the authored scene gives the step its own bag, dressed in the first rose.
TEST_F(PlacementSceneTest, TheAuthoredSceneGivesThePlacementStepItsBagAndTheTutorialHand) {
    GlobalManager::Instance().GetManager<DataManager>(true).SetCurrentLevelKey(1004);
    World::LoadScene("GameScene");
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<PlacementState*>(Game::GetCurrentState()) != nullptr; }, 20.f));
    const PlacementState& placement = *Game::GetState<PlacementState>();
    ASSERT_TRUE(placement.squeezeTool && placement.squeezeTool->modelRenderer);
    EXPECT_EQ(placement.squeezeTool->Object().name, "DecorationBag");
    // The state can be current before the bag accepts drags, so this waits up to five more seconds
    // instead of reading the flag once.
    EXPECT_TRUE(StepUntil([&placement] { return placement.squeezeTool->dragEnable(); }, 5.f));
    const auto* rose = dynamic_cast<const PlacementDefineAsset*>(placement.SelectableItems()->front().Get());
    ASSERT_NE(rose, nullptr);
    EXPECT_EQ(placement.squeezeTool->modelRenderer->materials.front()->GetTexture("_MainTex"), rose->ModelTexture());
    EXPECT_NE(FingerTutorialGuide::Instance(), nullptr);
    EXPECT_NE(World::Find("UI Camera"), nullptr);
}

} // namespace
} // namespace velmora
