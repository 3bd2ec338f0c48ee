/*
 * Hands the level and guest keys to the data manager and then loads the game scene.
 */
#include "room/RoomStartButton.h"

#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/scenes/LevelLoaderManager.h"

namespace velmora {

void RoomStartButton::Describe(Fields& fields) {
    fields("guestKey", guestKey);
    fields.Command("StartGame", [this] { StartGame(); });
}

void RoomStartButton::StartGame() {
    DataManager& data = GlobalManager::Instance().GetManager<DataManager>(true);
    const PlayerManager& players = GlobalManager::Instance().GetManager<PlayerManager>(true);
    // Without a player record the level key stays as it was, and the start still goes ahead.
    if (const PlayerDataAsset* record = players.playerData())
        data.SetCurrentLevelKey(record->currentLevel);
    data.SetCurrentCharacterKey(guestKey);
    // Comes last, so both keys are in place before the scene change begins.
    LevelLoaderManager::LoadScene("GameScene");
}

VELMORA_COMPONENT(RoomStartButton);

} // namespace velmora
