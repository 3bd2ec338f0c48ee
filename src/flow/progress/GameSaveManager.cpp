/*
 * Brings a loaded record up to the current save format by running, in list order, each step that
 * comes after the stored version. The version is kept in the preferences, apart from the record.
 */
#include "flow/progress/GameSaveManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "flow/items/UnlockManager.h"
#include "flow/progress/PlayerDataAsset.h"
#include "tables/LevelTemplate.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr std::string_view versionPreference = "PlayerDataVersion";
// Also stands in for a missing preference, so such a record goes through the 1.0.1 step.
constexpr std::string_view firstVersion = "1.0.0";
/// Players past this level have seen the room's build mode.
constexpr int lastLevelBeforeBuilding = 1002;

} // namespace

// The room count only rises: 1 with a level worth 3 becomes 3, while 4 stays 4.
void GameSaveV101::Update(PlayerDataAsset& record) {
    if (const LevelTemplate* level = LevelTemplate::Tem(record.currentLevel))
        record.roomUnlockCount = std::max(record.roomUnlockCount, level->UnlockRoomCount);
    if (record.completeCount > 0 || record.currentLevel > lastLevelBeforeBuilding)
        UnlockManager::Instance().SetPermanentUnlock("_BuildSystem", true);
}

GameSaveManager::GameSaveManager() {
    // The order is the upgrade path: `UpdateSave` starts at the entry after the stored version,
    // and the last entry must match `CurrentVersion`.
    versionList.push_back(std::make_unique<GameSaveV100>());
    versionList.push_back(std::make_unique<GameSaveV101>());
}

bool GameSaveManager::UpdateSave(PlayerDataAsset& nestPlayerData) {
    const std::string stored = SaveVersion();
    const auto found = std::ranges::find(versionList, stored, &IGameSave::VersionString);
    if (found == versionList.end())
        return false;
    if (found + 1 == versionList.end())
        return true;
    SetSaveVersion(CurrentVersion);
    for (auto step = found + 1; step != versionList.end(); ++step)
        (*step)->Update(nestPlayerData);
    Log::Info("存档数据升级成功 {}", CurrentVersion);
    return true;
}

std::string GameSaveManager::SaveVersion() const {
    return Preferences::GetString(versionPreference, firstVersion);
}

void GameSaveManager::SetSaveVersion(std::string_view version) {
    Preferences::SetString(versionPreference, version);
}

} // namespace velmora
