/*
 * Drives the debug panel's model directly and looks at what its commands change elsewhere: static
 * game settings, the player record, the scene sequence, and the files in the data folder. Inputs
 * arrive as text through a setter, and a separate call then acts on them, so a bad text must leave
 * everything as it was. The file tests work on real files below the test's own folder.
 */
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "flow/FlowTest.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/scenes/LevelLoaderManager.h"
#include "flow/settings/GameConfig.h"
#include "room/popups/DebugViewModel.h"
#include "services/ads/AdsManager.h"

#include <fstream>

namespace velmora {
namespace {

class DebugPanelTest : public FlowTest {
protected:
    void SetUp() override {
        // The result is dropped; the call is here so that the player manager has been asked for
        // before the panel spawns.
        Player();
        debug = Spawn(R"({"name": "Debug", "DebugViewModel": {"panel": "."}})").Get<DebugViewModel>();
        Step();
    }

    PlayerManager& Player() const { return GlobalManager::Instance().GetManager<PlayerManager>(); }
    Path Data() const { return folder / "data"; }

    DebugViewModel* debug = nullptr;
};

TEST_F(DebugPanelTest, EachPresetSetsTheBuildSystemAndTheAdvertGapAndShowsItsVersion) {
    GlobalManager::Instance().GetManager<DataManager>().SetCurrentLevelKey(1003);
    ASSERT_EQ(debug->ABTestModels().Count(), 3);
    // Presets 0 and 1 differ in the build system and share the gap of 22, while 1 and 2 differ in
    // the gap. They run one after another on the same panel, so a preset has to overwrite what the
    // last one left.
    const std::tuple<int, bool, int, std::string> cases[] = {
        {0, false, 22, "版本 1080 , 关卡 1003"},
        {1, true, 22, "版本 1081 , 关卡 1003"},
        {2, true, 15, "版本 1082 , 关卡 1003"},
    };
    for (const auto& [index, buildSystem, gap, info] : cases) {
        debug->ABTestModels()[index].SelectCommand->Execute();
        EXPECT_EQ(GameConfig::enableBuildSystem, buildSystem) << index;
        EXPECT_EQ(AdsManager::InterstitialGapTime, gap) << index;
        EXPECT_EQ(debug->DebugLevelInfo(), info);
    }
}

TEST_F(DebugPanelTest, AJumpTakesOnlyALevelOfTheTableAndSavesNothing) {
    const std::string saved = ReadFile(Data() / "player.json").value_or("");
    // "1005x" is the telling case: a parser that stops at the first letter would read 1005, which
    // is a real level, and jump.
    for (const char* refused : {"abc", "1005x", "", "99999", "-1"}) {
        debug->SetDebugLevel(refused);
        debug->DebugLevel();
        EXPECT_EQ(Player().playerData()->currentLevel, 1001) << refused;
    }
    EXPECT_TRUE(LevelLoaderManager::sceneSequence.empty());
    debug->SetDebugLevel("1005");
    debug->DebugLevel();
    EXPECT_EQ(Player().playerData()->currentLevel, 1005);
    EXPECT_EQ(LevelLoaderManager::sceneSequence, (std::vector<std::string>{"FitmentScene"}));
    // The jump lives in memory alone: the record now says 1005, yet player.json reads as it did
    // before.
    EXPECT_EQ(ReadFile(Data() / "player.json").value_or(""), saved);
    // Messages about LevelLoader are expected after the jump, so they are taken out of the
    // collected errors.
    errors.Take("LevelLoader");
}

TEST_F(DebugPanelTest, CoinsAreAddedOnlyForANumber) {
    const int before = Player().GetCoins();
    debug->SetDebugAddCoinCount("ten");
    debug->DebugAddCoin();
    EXPECT_EQ(Player().GetCoins(), before);
    debug->SetDebugAddCoinCount("250");
    debug->DebugAddCoin();
    // The amount is not there right after the call, so the test polls for up to four seconds.
    EXPECT_TRUE(StepUntil([&] { return Player().GetCoins() == before + 250; }, 4.f)) << "once the burst lands";
}

TEST_F(DebugPanelTest, ClearingStorageDeletesOnlyTheGamesOwnFilesAndLaterSavesWork) {
    Preferences::SetString("_buildData_Chair", "Table_Chair_02");
    Preferences::Save();
    std::filesystem::create_directories(Data() / "photos");
    std::ofstream(Data() / "notes.txt") << "mine";
    std::ofstream(Data() / "player.json.bad") << "old";
    std::ofstream(folder / "outside.json") << "keep";
    // This link bears a name like the game's own files but points out of the data folder. Clearing
    // must neither remove the link nor reach through it to outside.json.
    std::filesystem::create_symlink(folder / "outside.json", Data() / "player.json.tmp");
    ASSERT_TRUE(FileExists(Data() / "player.json"));
    ASSERT_TRUE(FileExists(Data() / "preferences.json"));

    debug->ClearStoreage();
    EXPECT_FALSE(Preferences::Has("_buildData_Chair"));
    for (const char* gone : {"player.json", "preferences.json", "player.json.bad"})
        EXPECT_FALSE(std::filesystem::exists(Data() / gone)) << gone;
    EXPECT_TRUE(std::filesystem::is_directory(Data() / "photos"));
    EXPECT_TRUE(FileExists(Data() / "notes.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(Data() / "player.json.tmp"));
    EXPECT_EQ(ReadFile(folder / "outside.json").value_or(""), "keep");
    // The game goes on from memory, and its next save writes the files afresh.
    EXPECT_EQ(Player().playerData()->currentLevel, 1001);
    // The link is taken away first, so the saves below find nothing under that name.
    std::filesystem::remove(Data() / "player.json.tmp");
    EXPECT_TRUE(Player().Save());
    EXPECT_TRUE(FileExists(Data() / "player.json"));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(FileExists(Data() / "preferences.json"));
}

TEST_F(DebugPanelTest, TheToggleShowsTheContentAndRefreshesTheInfo) {
    EXPECT_FALSE(debug->DebugIsOpen());
    debug->SwitchDebug();
    EXPECT_TRUE(debug->DebugIsOpen());
    // No level has been set in this test, hence the 0.
    EXPECT_EQ(debug->DebugLevelInfo(), "版本 1080 , 关卡 0");
    debug->SwitchDebug();
    EXPECT_FALSE(debug->DebugIsOpen());
}

} // namespace
} // namespace velmora
