/*
 * Names the record's fields in one list, which serves reading, writing and copying alike.
 */
#include "flow/progress/PlayerDataAsset.h"

#include "engine/core/Json.h"

namespace velmora {

void PlayerDataAsset::Describe(Fields& fields) {
    fields("saveVersion", saveVersion);
    fields("currentLevel", currentLevel);
    fields("completeCount", completeCount);
    fields("finishedLevel", finishedLevel);
    fields("coins", coins);
    fields("isGuide", isGuide);
    fields("buildChooseKey", buildChooseKey);
    fields("buildChooseState", buildChooseState);
    fields("isFirstInitBuildChoose", isFirstInitBuildChoose);
    fields("roomUnlockCount", roomUnlockCount);
    fields("isNeedCheckRoomUnlock", isNeedCheckRoomUnlock);
    fields("isShuxiangGuide", isShuxiangGuide);
}

// Goes through the JSON form, so the copy shares no list with its source; a field left out of
// `Describe` would come out at its default.
AssetRef<PlayerDataAsset> PlayerDataAsset::Copy() {
    auto copy = MakeAsset<PlayerDataAsset>();
    ReadJson(ToJson(*this), *copy);
    return copy;
}

} // namespace velmora
