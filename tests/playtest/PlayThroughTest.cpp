/*
 * Runs whole headless games from new save folders and checks the exit code, the report and the
 * written save. Each test fills in PlayOptions, calls Playtest::Run and only then reads the report
 * and files. Where a test needs something from the middle of a level, it sets a script that drives
 * RoomPlayer and LevelPlayer itself and copies values out through captured locals, because the
 * running game lives only within Run.
 */
#include "engine/core/Json.h"
#include "flow/game/EnterGameState.h"
#include "flow/game/Game.h"
#include "flow/game/LevelBrowserState.h"
#include "playtest/Driver.h"
#include "playtest/Playtest.h"
#include "playtest/RoomPlayer.h"
#include "screens/menu/GameMenuViewModel.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::playtest {
namespace {

/// The real game from a new player's save, played by the automatic player through pointer events alone.
class PlayThroughTest : public testing::Test {
protected:
    // Reads the file anew on every call, so it shows what the last run wrote; without a file it
    // gives a default Json. It fits only runs whose data folder is folder / "data".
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

/// The steps of the level being played that the in-game menu counts as done well, by index.
std::vector<int> CompletedSteps() {
    const EnterGameState* enter = Game::GetState<EnterGameState>();
    std::vector<int> completed;
    // The list holds pointers into the level's own steps vector, so subtracting its start gives
    // the index: a pointer to the second step gives 1. This needs the level's EnterGameState,
    // hence the calls between PlayToResult and LeaveResult. Sorting makes the result independent
    // of the list's order.
    for (const StepDefine* step : GameMenuViewModel::Instance()->CompletedStepList())
        completed.push_back(static_cast<int>(step - enter->levelDefine->steps.data()));
    std::sort(completed.begin(), completed.end());
    return completed;
}

// Each case from its own new save: every step ends by itself, the preferred items, picked in the item bar, do every
// step well and earn the full pay; other free items do none and earn the least.
TEST_F(PlayThroughTest, TheFirstLevelsAreDecoratedThroughPointerEventsAlone) {
    struct Case {
        int level;
        PlayStyle style;
        std::vector<int> wellDone;
        int stars, coins;
    };
    for (const Case& played : {Case{1001, PlayStyle::Best, {0}, 3, 200}, Case{1001, PlayStyle::Wrong, {}, 1, 50},
                               Case{1002, PlayStyle::Best, {0, 1}, 3, 200}}) {
        TemporaryFolder data;
        Playtest run({.dataFolder = data.path, .level = played.level, .style = played.style});
        // Starts with an index that no step has: the wrong style expects an empty list, which an
        // untouched empty vector would match even if the script never got that far.
        std::vector<int> completed{-1};
        // A script takes the place of the order loop in Playtest::Play, which is also where
        // record.coins is filled in; the pay is therefore read from the save below.
        run.script = [&](Driver& driver, Report& report) {
            RoomPlayer room(driver);
            room.StartOrder();
            LevelPlayer level(driver, report.levels.emplace_back());
            level.PlayToResult();
            completed = CompletedSteps();
            level.LeaveResult();
            room.Reach();
        };
        const std::string name = fmt::format("{} {}", played.level, static_cast<int>(played.style));
        ASSERT_EQ(run.Run(), 0) << run.Problem();
        EXPECT_EQ(completed, played.wellDone) << name;
        ASSERT_EQ(run.GetReport().levels.size(), 1u);
        EXPECT_EQ(run.GetReport().levels[0].id, played.level);
        EXPECT_EQ(run.GetReport().levels[0].stars, played.stars) << name;
        const auto save = ReadFile(data / "player.json");
        ASSERT_TRUE(save);
        EXPECT_EQ(ParseJson(*save).value("coins", -1), played.coins) << name << ": a new player's pay";
        EXPECT_TRUE(run.GetReport().errors.empty()) << run.GetReport().errors.front();
    }
}

// Sprinkles, paint with the decoration popup, and a stencil laid, sprayed over and peeled, which counts for nothing.
TEST_F(PlayThroughTest, EveryKindOfStepIsPlayedToTheResult) {
    for (const auto& [level, stars] : {std::pair{1003, 3}, std::pair{1007, 3}, std::pair{1026, 2}}) {
        TemporaryFolder data;
        Playtest run({.dataFolder = data.path, .level = level});
        ASSERT_EQ(run.Run(), 0) << run.Problem();
        ASSERT_EQ(run.GetReport().levels.size(), 1u);
        EXPECT_EQ(run.GetReport().levels[0].id, level);
        EXPECT_EQ(run.GetReport().levels[0].stars, stars) << level;
        // The pay doubles with each star: 50 << 2 is 200 for three stars, 50 << 1 is 100 for two.
        EXPECT_EQ(run.GetReport().levels[0].coins, 50 << (stars - 1)) << level;
        EXPECT_TRUE(run.GetReport().errors.empty()) << run.GetReport().errors.front();
    }
}

TEST_F(PlayThroughTest, TheFirstTwoOrdersPayInFullAndMoveThePlayerOn) {
    Playtest run({.dataFolder = folder / "data", .count = 2});
    ASSERT_EQ(run.Run(), 0) << run.Problem();
    const std::vector<LevelRecord>& levels = run.GetReport().levels;
    ASSERT_EQ(levels.size(), 2u);
    for (size_t order = 0; order < levels.size(); ++order) {
        // A new player starts at 1001, so order 0 is 1001 and order 1 is 1002; their 200 coins
        // each make the 400 checked in the save.
        EXPECT_EQ(levels[order].id, 1001 + static_cast<int>(order));
        EXPECT_EQ(levels[order].stars, 3) << levels[order].id;
        EXPECT_EQ(levels[order].coins, 200) << levels[order].id;
        EXPECT_GT(levels[order].frames.Frames(), 0);
    }
    const Json save = Save();
    EXPECT_EQ(save.value("coins", 0), 400);
    EXPECT_EQ(save.value("currentLevel", 0), 1003);
    EXPECT_EQ(save.value("finishedLevel", Json::array()), Json::array({1001, 1002}));
    EXPECT_TRUE(run.GetReport().errors.empty()) << run.GetReport().errors.front();
}

// Each detour presses its button while the finger has been working for a while, and the step begins again.
TEST_F(PlayThroughTest, RestartBackHomeAndRestartAgainMidwayStillFinishTheLevelToFullPay) {
    Playtest run({.dataFolder = folder / "data", .level = 1002, .report = folder / "report.json"});
    // All three are due at the same step and time, yet are taken one by one: each ends the
    // attempt, and the working time starts again from 0 in the next.
    const std::vector<Detour> detours{
        {.step = 0, .after = 1.5f, .press = Detour::Press::Restart},
        {.step = 0, .after = 1.5f, .press = Detour::Press::BackHome},
        {.step = 0, .after = 1.5f, .press = Detour::Press::Restart},
    };
    std::vector<int> completed;
    // Starts at 3, so the check for 0 holds only if the script got to read the level player's
    // remaining list.
    size_t detoursLeft = detours.size();
    int browserEntries = 0;
    run.script = [&](Driver& driver, Report& report) {
        RoomPlayer(driver).StartOrder();
        // The listener below needs the Game object, so it is added only once that exists, and
        // counts changes into the browser from there on.
        driver.WaitUntil([] { return Game::instance != nullptr; }, 30.f, "the game flow");
        Game::OnStateChangeCallBack.Add(&Game::instance->Object(), [&](BaseGameState*, BaseGameState* to) {
            browserEntries += dynamic_cast<LevelBrowserState*>(to) ? 1 : 0;
        });
        LevelPlayer level(driver, report.levels.emplace_back());
        level.detours = detours;
        level.PlayToResult();
        detoursLeft = level.detours.size();
        completed = CompletedSteps();
        level.LeaveResult();
    };
    ASSERT_EQ(run.Run(), 0) << run.Problem();
    EXPECT_EQ(detoursLeft, 0u) << "every button was pressed";
    EXPECT_EQ(browserEntries, 2) << "the level browser before the level, and after Back-home";
    EXPECT_EQ(completed, (std::vector<int>{0, 1})) << "each step is counted once, after the last start";
    EXPECT_EQ(run.GetReport().levels.at(0).stars, 3);
    EXPECT_EQ(Save().value("coins", 0), 200) << "the full pay, once";
    EXPECT_EQ(Save().value("finishedLevel", Json::array()), Json::array({1002})) << "one level end";
    const auto report = ReadFile(folder / "report.json");
    ASSERT_TRUE(report);
    const Json level = ParseJson(*report)["levels"].at(0);
    std::vector<std::string> keys;
    for (const auto& [key, value] : level.items())
        keys.push_back(key);
    // Compares names and order at once, so adding, dropping or moving a key in the level's report
    // fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "stars", "coins", "frames", "drawCalls", "triangles", "frameMs",
                                              "logicMs"}));
    EXPECT_EQ(level["id"], 1002);
    EXPECT_GT(level["frames"].get<int>(), 0);
    for (const char* spread : {"frameMs", "logicMs"})
        EXPECT_TRUE(level[spread].contains("median") && level[spread].contains("p99") && level[spread].contains("max"))
            << spread;
    EXPECT_LE(level["frameMs"]["maxOutsideLoads"].get<float>(), level["frameMs"]["max"].get<float>());
    EXPECT_TRUE(run.GetReport().errors.empty()) << run.GetReport().errors.front();
}

// Two orders played well, and random presses from the room, each twice.
TEST_F(PlayThroughTest, TheSameSeedGivesTheSameRunAndTheSameSave) {
    struct Outcome {
        int frames = 0;
        std::string save;
        bool operator==(const Outcome&) const = default;
    };
    const auto play = [](const Path& data, PlayStyle style) {
        // Each style uses its own limit: random play runs for 1200 frames and ignores count, while
        // the best style plays two orders and ignores frames.
        Playtest run({.dataFolder = data, .count = 2, .style = style, .frames = 1200, .seed = 7});
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this
        // lambda returns one.
        EXPECT_EQ(run.Run(), 0) << run.Problem();
        const Report& report = run.GetReport();
        int frames = report.room.Frames();
        for (const LevelRecord& level : report.levels)
            frames += level.frames.Frames();
        // A missing save becomes empty text; the check for a non-empty save below keeps two
        // missing ones from passing as equal.
        return Outcome{frames, ReadFile(data / "player.json").value_or("")};
    };
    for (const PlayStyle style : {PlayStyle::Best, PlayStyle::Random}) {
        const Outcome first = play(folder / "first", style);
        const Outcome second = play(folder / "second", style);
        EXPECT_GT(first.frames, 0);
        EXPECT_FALSE(first.save.empty());
        EXPECT_EQ(first, second) << static_cast<int>(style);
        // Both styles use the same two folder names, so they are cleared for the random runs to
        // begin from a new save as well.
        std::filesystem::remove_all(folder / "first");
        std::filesystem::remove_all(folder / "second");
    }
}

} // namespace
} // namespace velmora::playtest
