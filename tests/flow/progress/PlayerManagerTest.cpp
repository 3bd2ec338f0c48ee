/*
 * Checks the player's record from loading to saving: defaults, upgrades of older saves, progress
 * through the levels, coins and failures of the disk. Asking for the PlayerManager loads the save
 * file, falls back to a new record if it cannot be read, and writes the result back. Tests
 * therefore put a file in place first, ask for the manager or its record, and then compare the
 * members with the file. The failure tests hold to one rule: a save either replaces the file
 * completely or leaves the old one as it was.
 */
#include "flow/progress/PlayerManager.h"
#include "engine/core/Log.h"
#include "flow/FlowTest.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "services/tracking/BrightcaskHelper.h"
#include "support/Unchangeable.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <limits>

namespace velmora {
namespace {

using testing::ElementsAre;

// Compared character by character, so a new member, another default or a different order in the
// saved record has to be matched here.
constexpr std::string_view freshSave =
    R"({"saveVersion":1,"currentLevel":1001,"completeCount":0,"finishedLevel":[],"coins":0,"isGuide":true,)"
    R"("buildChooseKey":[],"buildChooseState":[],"isFirstInitBuildChoose":true,"roomUnlockCount":1,)"
    R"("isNeedCheckRoomUnlock":true,"isShuxiangGuide":true})";

class PlayerManagerTest : public FlowTest {
protected:
    PlayerManager& Player() { return GlobalManager::Instance().GetManager<PlayerManager>(false); }
    // The first call in a run creates the manager, which loads the save. WriteSave() has to come
    // before it, or the file is not read.
    PlayerDataAsset& Record() { return *Player().playerData(); }
    Path SavePath() const { return folder / "data" / "player.json"; }
    // A missing file reads as "none", which differs from the contents that the tests expect.
    std::string Saved() const { return ReadFile(SavePath()).value_or("none"); }

    // Writes past the PlayerManager, so text that it would not produce itself can be put in place.
    // The folder may not exist yet at that point.
    void WriteSave(std::string_view text) {
        std::filesystem::create_directories(folder / "data");
        std::ofstream(SavePath(), std::ios::binary) << text;
    }
};

TEST_F(PlayerManagerTest, ANewPlayerStartsFromThePackagedRecordAndIsSavedAtOnce) {
    EXPECT_EQ(Record().currentLevel, 1001);
    EXPECT_EQ(Saved(), freshSave);
    EXPECT_EQ(Preferences::GetString("PlayerDataVersion"), "1.0.1");
    EXPECT_FALSE(UnlockManager::Instance().IsUnlock("_BuildSystem"));
    EXPECT_EQ(Player().CombineSaveFilePath(), SavePath());
}

TEST_F(PlayerManagerTest, TheCatalogueIsInitialisedFirstWhenThePlayerIsAskedFor) {
    std::vector<std::string> infos;
    Log::OnMessage().Add(&errors, [&](Log::Level /*level*/, std::string_view text) {
        if (text.ends_with("initialized automatically."))
            infos.emplace_back(text);
    });
    GlobalManager::Instance().GetManager<PlayerManager>(true);
    EXPECT_THAT(infos,
                ElementsAre("DataManager initialized automatically.", "PlayerManager initialized automatically."));
    EXPECT_THAT(*GlobalManager::Instance().BlockersOf(ManagerType::Of<PlayerManager>()),
                ElementsAre(&ManagerType::Of<DataManager>()));
    EXPECT_TRUE(GlobalManager::Instance().AllInit());
}

TEST_F(PlayerManagerTest, AMemberThatTheFileLacksKeepsItsDefaultAndUnknownOnesArePassedOver) {
    WriteSave(R"({"coins": 250, "finishedLevel": [1001, 1001], "surprise": {"deep": [1]}})");
    EXPECT_EQ(Record().coins, 250);
    // The repeated level is kept: the list is a history, not a set.
    EXPECT_THAT(Record().finishedLevel, ElementsAre(1001, 1001));
    // With no level in the file the default of 1 applies first; as the table has no such level,
    // loading replaces it with 1001.
    EXPECT_EQ(Record().currentLevel, 1001) << "level 1 is not in the table";
    EXPECT_TRUE(Record().isGuide);
    EXPECT_EQ(Record().roomUnlockCount, 1);
    // The record is written back after loading, and members it does not know are dropped on the
    // way.
    EXPECT_EQ(Saved().find("surprise"), std::string::npos);
}

TEST_F(PlayerManagerTest, ALevelWithoutADefinitionSendsThePlayerBackToTheFirst) {
    missingLevels = {"Levels/Level_07"};
    WriteSave(R"({"currentLevel": 1007, "completeCount": 2})");
    EXPECT_EQ(Record().currentLevel, 1001);
    EXPECT_TRUE(errors.Take("加载关卡不存在，地址Levels/Level_07"));
    missingLevels.clear();
}

TEST_F(PlayerManagerTest, AnOlderSaveIsUpgradedOnceAndANewerOneIsLeftAlone) {
    struct Case {
        const char* storedVersion;
        const char* record;
        int roomUnlockCount;
        bool buildSystem;
        const char* versionAfter;
    };
    // A missing version is treated like 1.0.0. At level 1006 such a save has its room count raised
    // from 1 to 2 and the build system unlocked; at 1002 a count of 3 stays and the system remains
    // locked. One completed pass unlocks it even at 1001. Saves marked 1.0.1 or 0.9 are not
    // touched.
    const Case cases[] = {
        {nullptr, R"({"currentLevel": 1006, "roomUnlockCount": 1})", 2, true, "1.0.1"},
        {"1.0.0", R"({"currentLevel": 1006, "roomUnlockCount": 1})", 2, true, "1.0.1"},
        {"1.0.0", R"({"currentLevel": 1002, "roomUnlockCount": 3})", 3, false, "1.0.1"},
        {"1.0.0", R"({"currentLevel": 1001, "completeCount": 1})", 1, true, "1.0.1"},
        {"1.0.1", R"({"currentLevel": 1006, "roomUnlockCount": 1})", 1, false, "1.0.1"},
        {"0.9", R"({"currentLevel": 1006, "roomUnlockCount": 1})", 1, false, "0.9"},
    };
    for (const Case& test : cases) {
        // Also removes the unlock left by the previous case, which would otherwise make
        // "_BuildSystem" look unlocked in the ones that expect it locked.
        Preferences::DeleteAll();
        if (test.storedVersion)
            Preferences::SetString("PlayerDataVersion", test.storedVersion);
        Preferences::Save();
        WriteSave(test.record);
        Restart();
        EXPECT_EQ(Record().roomUnlockCount, test.roomUnlockCount) << test.record;
        EXPECT_EQ(UnlockManager::Instance().IsUnlock("_BuildSystem"), test.buildSystem) << test.record;
        EXPECT_EQ(Preferences::GetString("PlayerDataVersion"), test.versionAfter) << test.record;
    }
}

TEST_F(PlayerManagerTest, FinishingALevelMovesOnAndTheLastCompletesAPass) {
    std::vector<int> overall;
    int completions = 0;
    Player().overallLevelChanged.Add(&errors, [&](int level) { overall.push_back(level); });
    Player().allLevelsComplete.Add(&errors, [&] { ++completions; });
    DataManager& catalogue = GlobalManager::Instance().GetManager<DataManager>();
    // Marked as served here so that the end of the pass, further down, can be seen to offer it
    // again.
    catalogue.SetVIPInvalid(2001);

    Player().FinishLevel(1001);
    // The next level follows from the level passed in, not from the current one, so finishing 1001
    // twice still leads to 1002. Both are recorded.
    Player().FinishLevel(1001);
    EXPECT_EQ(Record().currentLevel, 1002);
    EXPECT_EQ(catalogue.CurrentGameStateType(), GameStateType::Finish);
    catalogue.SetCurrentLevelKey(2003);
    Player().FinishLevel(2003);
    EXPECT_EQ(Record().currentLevel, 1002) << "a VIP level moves nobody on";
    EXPECT_EQ(Record().completeCount, 0);

    // Finishing the last level ends the pass even though the player stood at 1002 and most levels
    // were not finished.
    Player().FinishLevel(1030);
    EXPECT_EQ(Record().completeCount, 1);
    EXPECT_EQ(Record().currentLevel, 1001);
    EXPECT_FALSE(Record().isNeedCheckRoomUnlock);
    EXPECT_TRUE(catalogue.VIPValid(2001));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Record().finishedLevel, ElementsAre(1001, 1001, 2003, 1030));
    // The overall level adds the 30 normal levels for a completed pass: 1001 + 1 * 30 = 1031. The
    // VIP level is announced as well, with the value unchanged at 1002.
    EXPECT_THAT(overall, ElementsAre(1002, 1002, 1002, 1031));
    EXPECT_EQ(BrightcaskHelper::Level(), 1031) << "tracking counts the level over every pass";

    Restart();
    EXPECT_THAT(Record().finishedLevel, ElementsAre(1001, 1001, 2003, 1030));
    EXPECT_EQ(Record().completeCount, 1);
}

TEST_F(PlayerManagerTest, CoinsGoBelowNothingButNotPastTheirRange) {
    struct Case {
        int balance;
        bool add;
        int count;
        int after;
    };
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // A cost may push the balance below zero: 200 - 500 = -300. Negative counts change nothing in
    // either direction, and sums beyond the range of int stop at its ends instead of overflowing.
    const Case cases[] = {
        {200, false, 500, -300},     {200, true, -10, 200},          {200, false, -10, 200},
        {most - 5, true, 100, most}, {least + 5, false, 100, least}, {-300, true, 50, -250},
    };
    int changes = 0;
    Player().coinChange.Add(&errors, [&] { ++changes; });
    for (const Case& test : cases) {
        // Set directly on the record, past AddCoins() and CostCoins(), so the starting balance
        // does not depend on the case before.
        Record().coins = test.balance;
        changes = 0;
        test.add ? Player().AddCoins(test.count) : Player().CostCoins(test.count);
        EXPECT_EQ(Player().GetCoins(), test.after) << test.balance << (test.add ? " + " : " - ") << test.count;
        // One notice is sent even where the balance stays the same, as with a count of -10.
        EXPECT_EQ(changes, 1);
        // The comma closes the number, so a balance of 200 cannot match a saved 2000. The file is
        // read without a restart, so the change was saved at once.
        EXPECT_NE(Saved().find("\"coins\":" + std::to_string(test.after) + ","), std::string::npos);
    }
}

TEST_F(PlayerManagerTest, AnUnreadableSaveIsSetAsideBeforeANewPlayerIsSaved) {
    // Valid JSON is not enough: coins given as text, a string among the level numbers or 1e12,
    // which no int can hold, make the whole file unreadable instead of falling back to defaults
    // for that member.
    const char* unreadable[] = {
        R"({"coins": 120, "currentLevel": 10)", R"([1001, 120])",     R"({"coins": "many"})",
        R"({"finishedLevel": [1001, "1002"]})", R"({"coins": 1e12})", "",
    };
    const Path aside = folder / "data" / "player.json.bad";
    for (const char* text : unreadable) {
        std::filesystem::remove(aside);
        std::filesystem::remove(aside.string() + ".1");
        // Takes the first name for a file set aside, so the manager has to move on to ".1" and
        // leave the older copy alone.
        WriteFileSafely(aside, "older");
        WriteSave(text);
        Restart();
        // The load happens here; Restart() alone is not relied on to create the manager.
        Player();
        EXPECT_TRUE(errors.Take("cannot read")) << text;
        EXPECT_EQ(ReadFile(aside.string() + ".1").value_or("none"), text);
        EXPECT_EQ(ReadFile(aside).value_or("none"), "older");
        EXPECT_EQ(Saved(), freshSave) << text;
    }
}

/// A way to make one step of a save fail. `place` answers false where the machine does not allow it.
struct Obstacle {
    const char* name;
    std::function<bool(const Path& save)> place;
    std::function<void(const Path& save)> remove;
};

TEST_F(PlayerManagerTest, ASaveThatFailsAtAnyStepLeavesTheOldRecordAndTheNextOneWritesTheNew) {
    // Has to match the name that Save() writes to before it replaces the file, or the two
    // obstacles placed there would be in nobody's way.
    const auto temporary = [](const Path& save) { return Path(save.string() + ".tmp"); };
    // The size limit holds for the whole process, so the original is kept and put back before the
    // next save.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Held outside the lambdas because one places it and another releases it, with a save in
    // between.
    std::optional<Unchangeable> unchangeable;
    const Obstacle obstacles[] = {
        {"a folder that takes no new files", [&](const Path& save) { return SetImmutable(save.parent_path(), true); },
         [&](const Path& save) { SetImmutable(save.parent_path(), false); }},
        {"a folder where the new file goes", [&](const Path& save) { return create_directory(temporary(save)); },
         [&](const Path& save) { remove_all(temporary(save)); }},
        {"a link where the new file goes",
         [&](const Path& save) {
             // A save that followed the link would write to `elsewhere`; it has to fail instead.
             create_symlink(folder / "elsewhere", temporary(save));
             return true;
         },
         [&](const Path& save) { std::filesystem::remove(temporary(save)); }},
        {"no room to write",
         [&](const Path&) {
             // By default this signal ends the process when a write passes the size limit.
             // Ignored, it lets the write fail with an error that Save() can report.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit small = unlimited;
             // Just the soft limit is lowered, since a process may raise that again up to the hard
             // one. Forty bytes are too few for the record.
             small.rlim_cur = 40;
             return setrlimit(RLIMIT_FSIZE, &small) == 0;
         },
         [&](const Path&) { setrlimit(RLIMIT_FSIZE, &unlimited); }},
        {"the old file cannot be replaced", [&](const Path& save) { return unchangeable.emplace(save).placed; },
         [&](const Path&) { unchangeable.reset(); }},
    };
    int placed = 0;
    for (const Obstacle& obstacle : obstacles) {
        Record().coins = 0;
        ASSERT_TRUE(Player().Save());
        const std::string old = Saved();
        Record().coins = 75;
        const bool inTheWay = obstacle.place(SavePath());
        const bool saved = Player().Save();
        // Removed before the checks, so the old file is read and the next save made without the
        // obstacle.
        obstacle.remove(SavePath());
        placed += inTheWay;
        if (inTheWay) {
            EXPECT_FALSE(saved) << obstacle.name;
            EXPECT_EQ(Saved(), old) << obstacle.name;
            EXPECT_TRUE(errors.Take("cannot save")) << obstacle.name;
        }
        // Also run where the obstacle could not be placed. The balance of 75 is still in memory
        // after a failed save, so this one writes it.
        EXPECT_TRUE(Player().Save());
        EXPECT_NE(Saved().find("\"coins\":75,"), std::string::npos) << obstacle.name;
        EXPECT_FALSE(FileExists(temporary(SavePath()))) << obstacle.name;
    }
    // Two of the five obstacles need files or folders made unchangeable, which a machine may
    // refuse. The other three have to work, or the test would pass without having tried much.
    EXPECT_GE(placed, 3);
}

TEST_F(PlayerManagerTest, AnUnreadableSaveThatCannotBeMovedIsNeverWrittenOver) {
    WriteSave("{\"coins\": 9");
    // Comes after WriteSave(), which needs the folder to accept a new file.
    const Unchangeable data(folder / "data");
    if (!data.placed)
        GTEST_SKIP() << "this machine does not allow unchangeable folders";
    EXPECT_EQ(Record().currentLevel, 1001) << "the player goes on afresh";
    // Adding coins also saves, and that save must refuse: the unreadable file could not be moved,
    // so it is the sole copy.
    Player().AddCoins(10);
    EXPECT_EQ(Saved(), "{\"coins\": 9");
    EXPECT_TRUE(errors.Take("nor move it aside"));
    EXPECT_TRUE(errors.Take("an unreadable file is in its place"));
}

} // namespace
} // namespace velmora
