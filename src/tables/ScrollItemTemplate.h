#pragma once

#include "tables/GeneratedTable.h"

namespace velmora {

/// Everything the player can select, unlock or buy: the decorations of the item bars, the levels' reward items and the
/// room's furniture, with their lock state, price, pools and shared unlock key.
struct ScrollItemTemplate : GeneratedTable<ScrollItemTemplate> {
    /// A decoration's definition asset, or a furniture piece.
    std::string key;
    /// The step kind that offers a decoration, or the room slot that a piece of furniture fills.
    std::string Type;
    /// Pool letters separated by "|", from which steps draw extra items.
    std::string PoolType;
    /// Unlocking one item of a key unlocks all of them.
    std::string UnlockKey;
    std::string ResUrl;
    /// The effect played where a piece of furniture is placed.
    std::string ParticalResUrl;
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
    /// May be unlocked by watching a rewarded advert.
    bool CanGetFree = false;
    bool IsLocked_cn = false;
    bool CanGetFree_cn = false;
    int Costed1 = 0;
    /// The price in coins.
    int Costed = 0;
    /// Not empty on an item that is locked by level.
    std::string LevelCondition;
    bool IsGift = false;
    std::string GiftIcon;
    bool CanMultipleChoice = false;
    /// A pool item's place in the item bar.
    int SortIndex = 0;

    static std::vector<ScrollItemTemplate> Rows();
};

} // namespace velmora
