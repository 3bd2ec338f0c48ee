#pragma once

#include "tables/GeneratedTable.h"

namespace velmora {

/// A furniture piece that the room's build mode may offer. Its price, slot, object and particle are on its item row.
struct BuildTemplate : GeneratedTable<BuildTemplate> {
    std::string key;
    /// The piece's row among the items.
    std::string ItemID;
    std::string name;
    std::string icon;
    /// 0 single, 1 multiple.
    int groupType = 0;
    /// 0 create, 1 replace.
    int replaceType = 0;
    /// The level id from which the piece may be offered.
    int unlockLevel = 0;

    static std::vector<BuildTemplate> Rows();
};

} // namespace velmora
