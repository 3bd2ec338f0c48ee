/*
 * Carries the player's record from the save file through repair and upgrade into play, and back to
 * the file after each change. `InitManager` must have run before levels are finished or coins
 * change, since those methods use the record and the level catalogue without checking for them.
 * Changes are made in memory first, then saved, and the closing event is raised last.
 */
#include "flow/progress/PlayerManager.h"

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/GameSaveManager.h"
#include "services/analytics/FacebookEventHelper.h"
#include "services/tracking/BrightcaskHelper.h"
#include "tables/LevelTemplate.h"

#include <limits>

namespace velmora {
namespace {

constexpr std::string_view saveName = "player.json";
constexpr std::string_view newPlayerRecord = "Data/DefaultPlayerData";

/// Member by member over a fresh record: a missing member keeps its default and an unknown one is passed over.
void ReadRecord(const std::string& text, PlayerDataAsset& record) {
    const Json json = ParseJson(text);
    JsonReader reader(json);
    reader.BeginRecord();
    record.Describe(reader);
}

} // namespace

bool PlayerManager::InitManager(GlobalManager& globalManager, bool /*initAutomatically*/) {
    dataManager = &globalManager.GetManager<DataManager>();
    Load();
    if (!record)
        CreateNew();
    Verify();
    return true;
}

Path PlayerManager::CombineSaveFilePath() const {
    const Path& folder = Engine::Current().DataFolder();
    return folder.empty() ? Path() : folder / saveName;
}

void PlayerManager::Load() {
    record = nullptr;
    const Path path = CombineSaveFilePath();
    if (path.empty() || !FileExists(path))
        return;
    try {
        const auto text = ReadFile(path);
        if (!text)
            throw JsonError("it cannot be read");
        // A throw further down leaves this record half filled, so the handler drops it and
        // `InitManager` then starts a new one.
        record = MakeAsset<PlayerDataAsset>();
        ReadRecord(*text, *record);
    } catch (const JsonError& error) {
        // Setting the file aside reports the failure.
        record = nullptr;
        // If the bad file could not be moved, `Save` refuses to write over it.
        keepFile = !SetFileAside(path, error.what());
    }
}

void PlayerManager::CreateNew() {
    const auto packaged = Assets::Load<PlayerDataAsset>(newPlayerRecord);
    record = packaged ? packaged->Copy() : MakeAsset<PlayerDataAsset>();
}

void PlayerManager::Verify() {
    // Comes before the upgrade, whose step looks up the current level in the table. `front` needs
    // a catalogue with at least one normal level.
    if (!dataManager->GetLevel(record->currentLevel))
        record->currentLevel = dataManager->normalLevelIDList.front();
    GameSaveManager().UpdateSave(*record);
    Save();
}

bool PlayerManager::Save() {
    const Path path = CombineSaveFilePath();
    // Having nothing to write, or nowhere to write it, counts as success.
    if (!record || path.empty())
        return true;
    if (keepFile) {
        Log::Alert("cannot save {}: an unreadable file is in its place", path.string());
        return false;
    }
    // Text that is not valid UTF-8 is written with replacement characters; the strict handler
    // would throw instead.
    return WriteFileSafely(path, ToJson(*record).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void PlayerManager::FinishLevel(int levelID) {
    record->finishedLevel.push_back(levelID);
    dataManager->SetCurrentGameStateType(GameStateType::Finish);
    const LevelTemplate* level = dataManager->GetLevelTemplateData(levelID);
    // Slot 0 marks a normal level. A VIP level or an unknown id only joins the finished list, and
    // the player's place stays.
    if (level && level->VIPLevelSlot == 0) {
        if (dataManager->IsLastLevel(levelID)) {
            ++record->completeCount;
            record->isNeedCheckRoomUnlock = false;
            dataManager->ClearVIP();
            FacebookEventHelper::TrackAllLevelsComplete();
            // Listeners still see the finished level as the current one, and the pass is not yet
            // saved.
            allLevelsComplete.Raise();
        }
        record->currentLevel = dataManager->GetNextLevelID(levelID);
    }
    Save();
    // With 10 normal levels, 2 passes done and current level 3, this gives 3 + 2 × 10 = 23.
    const int64_t overall = record->currentLevel + int64_t{record->completeCount} * dataManager->TotalLevelCount();
    const auto overallLevel = static_cast<int>(
        std::clamp<int64_t>(overall, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    BrightcaskHelper::SetLevel(overallLevel);
    overallLevelChanged.Raise(overallLevel);
}

void PlayerManager::AddCoins(int count) {
    ChangeCoins(std::max(0, count));
}

void PlayerManager::CostCoins(int count) {
    ChangeCoins(-int64_t{std::max(0, count)});
}

void PlayerManager::ChangeCoins(int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, then clamped: 5 coins and a change of −8 give −3.
    record->coins = static_cast<int>(std::clamp<int64_t>(record->coins + change, Limits::min(), Limits::max()));
    Save();
    // Raised even when the balance stays the same, as for a count of zero.
    coinChange.Raise();
}

} // namespace velmora
