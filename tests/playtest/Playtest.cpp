#include "playtest/Playtest.h"

#include "app/GameRun.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "playtest/Driver.h"
#include "playtest/ErrorLog.h"
#include "playtest/RandomPlayer.h"
#include "playtest/RoomPlayer.h"
#include "tables/LevelTemplate.h"

#include <fmt/core.h>

#include <cstdio>

namespace velmora::playtest {
namespace {

constexpr const char* saveName = "player.json";
constexpr const char* newPlayerRecord = "Data/DefaultPlayerData";
/// With the unlock prefix before it and the level's id after it, the stored flag of a VIP level that has been served.
constexpr const char* vipServedFlag = "_VIPLevel_";

int Coins() {
    return GlobalManager::Instance().GetManager<PlayerManager>(true).GetCoins();
}

} // namespace

Playtest::Playtest(PlayOptions playOptions) : options(std::move(playOptions)) {}

Playtest::~Playtest() = default;

int Playtest::Run() {
    ErrorLog errors;
    int code = 0;
    try {
        dataFolder = options.dataFolder ? *options.dataFolder : temporaryFolder.emplace().path;
        // Without a settings file of its own, a run takes the defaults rather than the player's file.
        const Launch launch =
            Launch::Prepare({.dataFolder = dataFolder, .configFile = options.configFile.value_or(Path())});
        Random::Seed(options.seed);
        GameRun run(launch, WindowOptions{.size = options.screen, .headless = true}, false);
        Engine& engine = run.App().GetEngine();
        engine.drawFrames = options.draw;
        engine.finishFrames = options.draw;
        if (options.level)
            PrepareSave(*options.level);
        run.Start();
        Driver driver(run.App(), options, report);
        try {
            Play(driver);
        } catch (const Stuck& stuck) {
            problem = stuck.what();
            code = 1;
        }
        engine.Quit();
        run.App().RunFrame();
    } catch (const std::exception& error) {
        problem = error.what();
        code = 1;
    }
    if (!problem.empty())
        std::fprintf(stderr, "velmora-playtest: %s\n", problem.c_str());
    report.errors = errors.Errors();
    report.peakMemoryMb = PeakMemoryMb();
    if (options.report && !report.Write(*options.report))
        code = 1;
    return code;
}

void Playtest::Play(Driver& driver) {
    RoomPlayer room(driver);
    if (options.style == PlayStyle::Random && !script) {
        PlayRandomly(driver, room);
        return;
    }
    room.Reach();
    if (script) {
        script(driver, report);
        return;
    }
    for (int order = 0; order < options.count; ++order) {
        const int coinsBefore = Coins();
        room.StartOrder();
        LevelRecord& record = report.levels.emplace_back();
        LevelPlayer level(driver, record);
        if (detoursFor)
            level.detours = detoursFor(order);
        level.Play();
        room.Reach();
        record.coins = Coins() - coinsBefore;
    }
}

void Playtest::PlayRandomly(Driver& driver, RoomPlayer& room) {
    if (options.level) {
        room.StartOrder();
        driver.WaitUntil([] { return World::SceneName() == Driver::cakeScene; }, 60.f, "the cake scene");
    } else {
        // From a new start, whatever shows first takes the presses, the consent scene included.
        room.ReachFirstScreen();
    }
    RandomPlayer player;
    for (int frame = 0; frame < options.frames; ++frame) {
        player.Act(driver);
        driver.Step();
    }
    driver.GetHand().Up();
    driver.Step();
}

void Playtest::PrepareSave(int level) const {
    const LevelTemplate* row = LevelTemplate::Tem(level);
    if (!row)
        throw std::runtime_error(fmt::format("--level {}: there is no such level", level));
    const Path file = dataFolder / saveName;
    Json save;
    if (const auto text = ReadFile(file)) {
        save = ParseJson(*text);
    } else {
        const auto packaged = Assets::Load<PlayerDataAsset>(newPlayerRecord);
        save = ToJson(*packaged->Copy());
    }
    // A VIP level is offered during the turn of its slot.
    save["currentLevel"] = row->VIPLevelSlot != 0 ? row->VIPLevelSlot : level;
    if (!WriteFileSafely(file, save.dump()))
        throw std::runtime_error(fmt::format("cannot prepare the save {}", file.string()));
    ServeVipsOfTheSlot(*row);
}

// The room would cut an unserved VIP in before the slot's own level: asked for the level, its VIP counts as served;
// asked for the VIP, it counts as not served yet.
void Playtest::ServeVipsOfTheSlot(const LevelTemplate& asked) {
    const int slot = asked.VIPLevelSlot != 0 ? asked.VIPLevelSlot : std::stoi(asked.key);
    for (const LevelTemplate& vip : LevelTemplate::Rows())
        if (vip.VIPLevelSlot == slot)
            Preferences::SetInt(std::string(UnlockManager::unlockPath) + vipServedFlag + vip.key,
                                vip.key == asked.key ? 0 : 1);
    Preferences::Save();
}

} // namespace velmora::playtest
