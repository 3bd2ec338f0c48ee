/*
 * Checks the loading screen between scenes: LevelLoaderManager goes to the loader scene, whose
 * GameLevelLoader loads the target and reports its progress. The tests write both scenes first,
 * then advance frame by frame and watch the panel and the bar.
 */
#include "engine/scene/World.h"
#include "flow/scenes/GameLevelLoader.h"
#include "flow/scenes/LevelLoaderManager.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class SceneLoadingTest : public EngineTest {
protected:
    void WriteLoader(bool activation) {
        WriteContent("Scenes/LevelLoader.json",
                     std::string(R"({"objects": [{"name": "Panel", "GameLevelLoader": {"loadingPanel": "Panel",
                         "sceneActivation": )") +
                         (activation ? "true" : "false") + "}}]}");
        WriteContent("Scenes/Shop.json", R"({"objects": [{"name": "Counter"}]})");
    }
};

TEST_F(SceneLoadingTest, TheLoaderHoldsItsPanelForAMomentAndNeverShowsAFullBar) {
    WriteLoader(true);
    LevelLoaderManager::LoadScene("Shop");
    Step();
    GameLevelLoader* loader = World::FindComponent<GameLevelLoader>();
    ASSERT_TRUE(loader);
    Step();
    EXPECT_EQ(loader->Progress(), 0.f) << "it starts from nothing";
    Step(2);
    EXPECT_GE(loader->Progress(), 0.1f);
    float highest = 0.f;
    // Counts the steps already taken: 1 + 1 + 2.
    int frames = 4;
    // The loader sits on the Panel object, so it may be read just while that object exists. The
    // limit of 600 keeps a stuck load from looping forever.
    while (World::Find("Panel") && frames < 600) {
        EXPECT_GE(loader->Progress(), highest) << "the bar never goes back";
        highest = loader->Progress();
        EXPECT_LE(loader->ProgressPercent(), 98);
        Step();
        ++frames;
    }
    EXPECT_EQ(World::Find("Panel"), nullptr);
    // Thirty frames are half a second at sixty a second.
    EXPECT_GE(frames, 30) << "the panel stays half a second after the load began";
    EXPECT_TRUE(World::Find("Counter"));
    EXPECT_TRUE(GameLevelLoader::SceneLoadDone);
}

TEST_F(SceneLoadingTest, WithoutActivationTheLoadWaitsAtNinetyPercent) {
    WriteLoader(false);
    LevelLoaderManager::LoadScene("Shop");
    // Far longer than the panel's half second, so what still holds the scene back is the missing
    // activation.
    StepSeconds(3.f);
    const GameLevelLoader* loader = World::FindComponent<GameLevelLoader>();
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->AlmostDone());
    EXPECT_EQ(World::Find("Counter"), nullptr);
    EXPECT_TRUE(World::Find("Panel"));
}

} // namespace
} // namespace velmora
