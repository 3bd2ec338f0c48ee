/*
 * Checks how the game comes up: which devices are drawn at the low quality, and how the Init scene
 * leads through the loading screen to the shop. The two scene tests share the headless window of
 * StartUpTest, load Init themselves and step frames by hand, so the order in which things appear
 * is part of what they check. One follows the handover to its end, the other breaks it off after
 * the first frame.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/scene/World.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/startup/ApplicationScene.h"
#include "flow/startup/Init.h"
#include "flow/startup/Loading.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

TEST(InitTest, WeakDevicesDrawAtTheLowQuality) {
    struct Case {
        int shaderLevel, memoryMb, processors, level;
    };
    // Each of the first three devices misses one limit and passes the other two, so one weak value
    // is enough for level 0. The last stands just above all three: 36 over 35, 3073 over 3072, 5
    // over 4.
    for (const Case& device : {Case{35, 8000, 8, 0}, Case{50, 3072, 8, 0}, Case{50, 8000, 4, 0}, Case{36, 3073, 5, 1}})
        EXPECT_EQ(Init::QualityFor(device.shaderLevel, device.memoryMb, device.processors), device.level)
            << device.shaderLevel << " " << device.memoryMb << " " << device.processors;
}

/// Drawn offscreen at a phone's size, so that the loading screen can be looked at.
class StartUpTest : public EngineTest {
protected:
    StartUpTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {}

    static void Keep(std::string_view name) {
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            Graphics::Screenshot().SavePng(Path(folder) / (std::string(name) + ".png"));
    }
};

TEST_F(StartUpTest, TheFirstSceneBringsTheGameUpAndHandsOverToTheShop) {
    WriteContent("Scenes/FitmentScene.json", R"({"objects": [{"name": "Shop"}]})");
    World::LoadScene("Init");
    Step();
    ASSERT_TRUE(World::FindComponent<ApplicationScene>());
    EXPECT_TRUE(StepUntil([] { return World::Find("Loading") != nullptr; }, 1.f)) << "the loading screen shows";
    StepSeconds(1.f);
    Keep("loading");
    EXPECT_TRUE(StepUntil([] { return World::Find("Shop") != nullptr; }, 10.f)) << "consent given, the shop opens";
    EXPECT_TRUE(GlobalManager::Instance().Object().IsActive());
    EXPECT_TRUE(World::FindComponent<ApplicationScene>()) << "the application object outlives the first scene";
    EXPECT_TRUE(World::Find("Loading")) << "the loading screen fades out after the first scene has gone";
    EXPECT_TRUE(StepUntil([] { return World::Find("Loading") == nullptr; }, 2.f));
    // No level has been authored yet, so the catalogue reports the first one missing.
    errors.Take("Levels/Level_01");
}

TEST_F(StartUpTest, QuittingBeforeTheLoadingScreenExistsLeavesNothingBehind) {
    World::LoadScene("Init");
    Step();
    Init* init = World::FindComponent<Init>();
    ASSERT_TRUE(init);
    ASSERT_FALSE(World::Find("Loading")) << "the loading screen comes a frame later";
    // Destroyed after one frame, before the loading screen is made; the half second that follows
    // would show one that still turned up.
    init->Object().DestroyNow();
    StepSeconds(0.5f);
    EXPECT_FALSE(World::Find("Loading"));
}

} // namespace
} // namespace velmora
