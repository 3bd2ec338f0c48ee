#pragma once

#include "playtest/LevelPlayer.h"
#include "playtest/PlayOptions.h"
#include "playtest/Report.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <optional>

namespace velmora {
struct LevelTemplate;
} // namespace velmora

namespace velmora::playtest {

class Driver;
class RoomPlayer;

/// One run of the automatic player: the real game started as the game's program starts it, without a window, on the
/// fixed clock, played through pointer events alone as the options ask, and summed up in the report. It says on
/// standard error where it got stuck. Made by `main` or by a test, on the stack, for one run.
class Playtest {
public:
    explicit Playtest(PlayOptions options);
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;
    ~Playtest();

    /// 0 once everything asked was done; 1 when the player got stuck or the game could not start.
    int Run();

    const Report& GetReport() const { return report; }
    const Path& DataFolder() const { return dataFolder; }
    /// What went wrong, when `Run` gave 1.
    const std::string& Problem() const { return problem; }

    /// Buttons to press partway through the order of this number, counted from 0; none by default.
    std::function<std::vector<Detour>(int order)> detoursFor;
    /// Plays in place of the orders that the options ask for, once the room is there; for tests that script a run.
    std::function<void(Driver& driver, Report& report)> script;

private:
    void Play(Driver& driver);
    void PlayOrders(Driver& driver);
    void PlayRandomly(Driver& driver, RoomPlayer& room);
    void PrepareSave(int level) const;
    static void ServeVipsOfTheSlot(const LevelTemplate& asked);

    PlayOptions options;
    Path dataFolder;
    std::optional<TemporaryFolder> temporaryFolder;
    Report report;
    std::string problem;
};

} // namespace velmora::playtest
