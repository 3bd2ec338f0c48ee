/*
 * Loads the real game scene for two levels and checks that the stencil step finds its sheet, keeps
 * it hidden and starts it from a pose well away from the cake in x and y.
 */
#include "engine/scene/World.h"
#include "flow/game/Game.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "steps/stencil/MaskDecalState.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class StencilSceneTest : public EngineTest {};

// The authored sheet waits away from the cake across the screen, not only in depth, or its sweep would end at once.
TEST_F(StencilSceneTest, BothStencilLevelsLayTheAuthoredSheetFromAWaitingPoseBesideTheCake) {
    for (const int level : {1026, 2004}) {
        SCOPED_TRACE(level);
        // The key must be set before the scene loads, which then plays the level it names.
        GlobalManager::Instance().GetManager<DataManager>(true).SetCurrentLevelKey(level);
        World::LoadScene("GameScene");
        Step();
        // The cast gives null for another state or for none, so the wait is simply until the
        // stencil step begins.
        ASSERT_TRUE(StepUntil([] { return dynamic_cast<MaskDecalState*>(Game::GetCurrentState()) != nullptr; }, 20.f));
        const auto* stencil = Game::GetState<MaskDecalState>();
        ASSERT_TRUE(stencil->maskController && stencil->maskMaterial);
        const ShapeMaskController& sheet = *stencil->maskController;
        ASSERT_TRUE(sheet.originGO && sheet.targetGO);
        EXPECT_FALSE(sheet.Object().IsActiveSelf()) << "hidden until it is laid";
        ASSERT_TRUE(StepUntil([&sheet] { return sheet.isActive; }, 5.f));
        EXPECT_GT(sheet.totalDiscence, 1.f);
        const Vec3 waiting = sheet.targetGO->Position();
        EXPECT_GT(std::abs(waiting.x), 1.f);
        EXPECT_GT(std::abs(waiting.y - sheet.originGO->Position().y), 1.f);
    }
}

} // namespace
} // namespace velmora
