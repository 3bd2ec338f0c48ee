#pragma once

#include "engine/scene/Asset.h"

namespace velmora {

class LevelDefineAsset;

/// A designer's list of the levels with their definitions, normal and VIP. Authored; the game reads the level table
/// instead.
class GameDefineAsset : public Asset {
public:
    struct LevelDefine {
        void Describe(Fields& fields);

        int levelID = 1001;
        int unlockedAfter = -1;
        AssetRef<LevelDefineAsset> levelDefineAsset;
    };
    struct VIPLevelDefine : LevelDefine {
        void Describe(Fields& fields);

        int BKLevelID = 2001;
    };

    void Describe(Fields& fields) override;

    std::vector<LevelDefine> levelDefines;
    std::vector<VIPLevelDefine> vipLevelDefines;
};

} // namespace velmora
