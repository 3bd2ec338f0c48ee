#pragma once

#include "tables/GeneratedTable.h"

namespace velmora {

/// A second, shorter list of decorations and rewards beside the item table, which nothing in the game reads.
struct ScrollItemBTemplate : GeneratedTable<ScrollItemBTemplate> {
    std::string key;
    std::string Type;
    bool IsDefaultSelect = false;
    bool CanDrag = false;
    bool IsPaintbrush = false;
    std::string Icon;
    std::string BrushTexturePath;
    std::string IconDrag;
    std::string Offset;
    std::string Collision;
    std::string HeadOffset;
    std::string BodyIcon;
    std::string BodyOffset;
    std::string DesignIcon;
    std::string LockType;
    bool IsLocked = false;
    bool CanGetFree = false;
    bool IsLocked_cn = false;
    bool CanGetFree_cn = false;
    int Costed1 = 0;
    int Costed = 0;
    std::string LevelCondition;
    bool IsGift = false;
    std::string GiftIcon;
    bool CanMultipleChoice = false;
    int SortIndex = 0;

    static std::vector<ScrollItemBTemplate> Rows();
};

} // namespace velmora
