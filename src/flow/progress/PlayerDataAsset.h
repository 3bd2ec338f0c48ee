#pragma once

#include "engine/scene/Asset.h"

namespace velmora {

/// The player's progress: the next level, passes and levels finished, coins, guide flags and the room's offers. The
/// fields are listed in the order of the save file's members. A packaged one is the record of a new player; the
/// `PlayerManager` holds the player's own copy for the whole run.
class PlayerDataAsset : public Asset {
public:
    void Describe(Fields& fields) override;
    /// A fresh record with every field of this one.
    AssetRef<PlayerDataAsset> Copy();

    /// Carried in the file; the format's version is a preference of its own.
    int saveVersion = 1;
    /// The next normal level to play.
    int currentLevel = 1;
    /// Passes through all normal levels.
    int completeCount = 0;
    /// Every level finished, in order, repeats included.
    std::vector<int> finishedLevel;
    /// Can be negative.
    int coins = 0;
    /// The line steps show the tutorial finger.
    bool isGuide = true;
    /// The furniture of the room's offers, in panel order; "null" marks an empty offer.
    std::vector<std::string> buildChooseKey;
    std::vector<int> buildChooseState;
    bool isFirstInitBuildChoose = true;
    int roomUnlockCount = 1;
    /// The room checks whether the current level opens more rooms.
    bool isNeedCheckRoomUnlock = true;
    bool isShuxiangGuide = true;
};

} // namespace velmora
