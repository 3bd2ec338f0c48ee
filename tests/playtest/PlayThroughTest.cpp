#include "engine/core/Json.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "playtest/Driver.h"
#include "playtest/Playtest.h"
#include "playtest/RoomPlayer.h"
#include "screens/menu/GameMenuViewModel.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace velmora::playtest {
namespace {

/// The real game from a new player's save, played by the automatic player through pointer events alone.
class PlayThroughTest : public testing::Test {
protected:
    Json Save() const {
        const auto text = ReadFile(folder / "data" / "player.json");
        return text ? ParseJson(*text) : Json();
    }

    TemporaryFolder folder;
};

TEST_F(PlayThroughTest, ANewPlayerReachesTheRoomWithoutAnError) {
    Playtest run({.dataFolder = folder / "data", .count = 0, .report = folder / "report.json"});
    ASSERT_EQ(run.Run(), 0) << run.Problem();
    EXPECT_TRUE(run.GetReport().errors.empty()) << run.GetReport().errors.front();
    EXPECT_TRUE(run.GetReport().levels.empty());
    EXPECT_EQ(Save().value("currentLevel", 0), 1001);
    const auto report = ReadFile(folder / "report.json");
    ASSERT_TRUE(report);
    const Json json = ParseJson(*report);
    for (const char* key : {"levels", "room", "errors", "peakMemoryMb"})
        EXPECT_TRUE(json.contains(key)) << key;
    EXPECT_GT(json["peakMemoryMb"].get<float>(), 0.f);
}

// Each of the first two levels from its own new save, as far as its result: every step ends by itself.
TEST_F(PlayThroughTest, TheFirstLevelsReachTheirResultThroughPointerEventsAlone) {
    for (const int level : {1001, 1002}) {
        TemporaryFolder data;
        Playtest run({.dataFolder = data.path, .level = level});
        std::vector<int> completed;
        size_t steps = 0;
        run.script = [&](Driver& driver, Report& report) {
            RoomPlayer(driver).StartOrder();
            LevelPlayer(driver, report.levels.emplace_back()).PlayToResult();
            const EnterGameState* enter = Game::GetState<EnterGameState>();
            steps = enter && enter->levelDefine ? enter->levelDefine->steps.size() : 0;
            for (const StepDefine* step : GameMenuViewModel::Instance()->CompletedStepList())
                completed.push_back(static_cast<int>(step - enter->levelDefine->steps.data()));
        };
        ASSERT_EQ(run.Run(), 0) << run.Problem();
        EXPECT_GT(steps, 0u) << level;
        if (level == 1002)
            EXPECT_EQ(completed, std::vector<int>{0}) << "the knife cut down to the outline";
        ASSERT_EQ(run.GetReport().levels.size(), 1u);
        EXPECT_EQ(run.GetReport().levels[0].id, level);
        EXPECT_TRUE(run.GetReport().errors.empty()) << run.GetReport().errors.front();
    }
}

// Each detour presses its button while the finger has been working for a while, and the step begins again.
TEST_F(PlayThroughTest, RestartBackHomeAndRestartAgainMidwayStillLeadToAWellDoneCake) {
    Playtest run({.dataFolder = folder / "data", .level = 1002});
    const std::vector<Detour> detours{
        {.step = 0, .after = 1.5f, .press = Detour::Press::Restart},
        {.step = 0, .after = 1.5f, .press = Detour::Press::BackHome},
        {.step = 0, .after = 1.5f, .press = Detour::Press::Restart},
    };
    std::vector<int> completed;
    size_t detoursLeft = detours.size();
    int browserEntries = 0;
    run.script = [&](Driver& driver, Report& report) {
        RoomPlayer(driver).StartOrder();
        driver.WaitUntil([] { return Game::instance != nullptr; }, 30.f, "the game flow");
        Game::OnStateChangeCallBack.Add(&Game::instance->Object(), [&](BaseGameState*, BaseGameState* to) {
            browserEntries += dynamic_cast<LevelBrowserState*>(to) ? 1 : 0;
        });
        LevelPlayer level(driver, report.levels.emplace_back());
        level.detours = detours;
        level.PlayToResult();
        detoursLeft = level.detours.size();
        const EnterGameState* enter = Game::GetState<EnterGameState>();
        for (const StepDefine* step : GameMenuViewModel::Instance()->CompletedStepList())
            completed.push_back(static_cast<int>(step - enter->levelDefine->steps.data()));
    };
    ASSERT_EQ(run.Run(), 0) << run.Problem();
    EXPECT_EQ(detoursLeft, 0u) << "every button was pressed";
    EXPECT_EQ(browserEntries, 2) << "the level browser before the level, and after Back-home";
    EXPECT_EQ(completed, std::vector<int>{0}) << "the cut is counted once, after the last start";
    EXPECT_TRUE(run.GetReport().errors.empty()) << run.GetReport().errors.front();
}

} // namespace
} // namespace velmora::playtest
