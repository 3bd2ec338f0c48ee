#pragma once

#include "tables/GeneratedTable.h"

namespace velmora {

/// One level, normal or VIP: where its definition lies, which pools fill its steps' extra items, and what finishing it
/// opens in the room. Keys are level ids in decimal.
struct LevelTemplate : GeneratedTable<LevelTemplate> {
    std::string key;
    std::string LevelPath;
    /// Item keys in the layout of `SlotSelectIds`; kept for the designers, read by nothing.
    std::string SelectIds;
    /// One segment per step, separated by ";"; each a list of pool keys separated by "|".
    std::string SlotSelectIds;
    /// On a VIP level, the normal level during whose turn the room offers it; 0 on a normal level.
    int VIPLevelSlot = 0;
    /// Not 0 on the levels after which the room opens in build mode.
    int DaySlot = 0;
    /// Rooms open while this is the player's current level.
    int UnlockRoomCount = 0;

    static std::vector<LevelTemplate> Rows();
};

} // namespace velmora
