#pragma once

#include "tables/GeneratedTable.h"

namespace velmora {

/// What a level advances toward: one reward item, won over one to three levels.
struct RewardColumns {
    /// The level id.
    std::string key;
    /// The key of the reward's display name among the texts.
    std::string name;
    /// The unlock key of the reward item.
    std::string Item;
    /// Percentages of the reward reached before and after the level; at 99 or more the reward is won.
    float Start_progress = 0.f;
    float Unlock_progress = 0.f;
    std::string Outline;
    std::string Silhouette;
    /// What the result screen shows once the reward is won, of the kind that `UnlockEffectType` names.
    std::string Model;
    /// 0 a picture only, 1 a scene object, 2 a level's cake, 3 a video clip.
    int UnlockEffectType = 0;
    bool IsAngle = false;
};

/// The level rewards, which the result screen reads by the level just finished.
struct UnlockTemplate : GeneratedTable<UnlockTemplate>, RewardColumns {
    static std::vector<UnlockTemplate> Rows();
};

/// A second copy of the level rewards, which nothing in the game reads.
struct UnlockBTemplate : GeneratedTable<UnlockBTemplate>, RewardColumns {
    static std::vector<UnlockBTemplate> Rows();
};

} // namespace velmora
