#pragma once

#include "engine/core/Event.h"
#include "engine/core/Files.h"
#include "flow/levels/DataManager.h"
#include "flow/progress/PlayerDataAsset.h"

namespace velmora {

/// Owns the player's progress, which it loads at start-up (or starts afresh), repairs, upgrades and writes to
/// "player.json" in the data folder after every change it makes. A manager, so it lives for the whole run.
class PlayerManager : public BaseManager {
public:
    using Requirements = ManagerRequirementAttribute<DataManager>;

    /// Null only while no record could be read.
    PlayerDataAsset* playerData() const { return record.Get(); }

    /// Reads the save. An unreadable one is set aside as "player.json.bad", so that a new player does not write over
    /// it.
    void Load();
    /// A copy of the packaged record of a new player.
    void CreateNew();
    /// Puts the current level back in the table, upgrades the record's format and saves.
    void Verify();
    /// Empty when the game keeps no files.
    Path CombineSaveFilePath() const;
    /// Replaces the whole file, so that a failure leaves the old record. False when the record did not reach it.
    bool Save();

    /// Records the level as finished: a normal one moves the player on, and the last one completes a pass.
    void FinishLevel(int levelID);
    /// Negative counts count as none; the balance stops at the ends of its range.
    void AddCoins(int count);
    void CostCoins(int count);
    int GetCoins() const { return record->coins; }
    int GetUnlockRoomCount() const { return record->roomUnlockCount; }
    void RefreshCurrentLevel() {}

    Event<> coinChange;
    /// The player has finished the last normal level, after the social event has been reported.
    Event<> allLevelsComplete;
    /// The level number counted over every pass, after a level is finished and tracking has been given it.
    Event<int> overallLevelChanged;

protected:
    bool InitManager(GlobalManager& globalManager, bool initAutomatically) override;

private:
    void ChangeCoins(int64_t change);

    DataManager* dataManager = nullptr;
    AssetRef<PlayerDataAsset> record;
    /// An unreadable save that could not be moved aside is in the way.
    bool keepFile = false;
};

} // namespace velmora
