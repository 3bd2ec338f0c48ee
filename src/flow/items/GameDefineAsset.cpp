/*
 * Lists the fields of the level definitions by name for the asset system.
 */
#include "flow/items/GameDefineAsset.h"

#include "cake/level/LevelDefineAsset.h"

namespace velmora {

void GameDefineAsset::LevelDefine::Describe(Fields& fields) {
    fields("levelID", levelID);
    fields("unlockedAfter", unlockedAfter);
    fields("levelDefineAsset", levelDefineAsset);
}

void GameDefineAsset::VIPLevelDefine::Describe(Fields& fields) {
    // The base fields come first; without this call a VIP entry would describe BKLevelID alone.
    LevelDefine::Describe(fields);
    fields("BKLevelID", BKLevelID);
}

void GameDefineAsset::Describe(Fields& fields) {
    fields("levelDefines", levelDefines);
    fields("vipLevelDefines", vipLevelDefines);
}

} // namespace velmora
