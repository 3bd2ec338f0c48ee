#pragma once

#include "cake/level/ISelectaleToolItem.h"
#include "screens/items/ScrollItemModel.h"

namespace velmora {

class ISelectaleState;
class UiImage;

/// One entry of the item bar: an item of a decorating step (a cream, decoration, sprinkle or paint), the state that
/// offers it, and the entry's place in the bar. Without an item it is the bar's placeholder for items that later
/// levels bring. Owned by the in-game menu's item list until the bar is built again.
class CakeToolModel final : public ScrollItemModel, public CollectionViewItem {
public:
    CakeToolModel(const ScrollItemTemplate* scrollData, AssetRef<Asset> item, ISelectaleState* state);

    bool EnableCoinNotEnoughUseAdUnlock() const override;

    const AssetRef<Asset>& NestData() const { return nestData; }
    bool IsDummyLockItem() const { return !nestData; }
    bool IsSelect() const { return isSelect; }
    void SetIsSelect(bool select) { Set(isSelect, select, "IsSelect"); }
    /// The bar's sort key; see `SetSortIndex`.
    int SortIndex() const;
    /// Free items keep their build order in front, items unlocked before by the table's order, then those unlocked in
    /// this bar in the order of their unlocking, then the locked ones in build order.
    void SetSortIndex(int value);
    /// The entry's icon element; it shows the item's button picture.
    void SetIconImage(UiImage* image);

    int GetIndex() const override { return Index; }
    void SetIndex(int index) override { Index = index; }

    ISelectaleState* SelectableState = nullptr;
    std::string IconPath; ///< Kept for the views; nothing sets it.
    int Index = 0;

protected:
    void Publish(PropertyTable& properties) override;

private:
    static constexpr int freeOffset = -9000;
    static constexpr int lockedOffset = 19999;
    static constexpr int unlockedOffset = 9999;

    AssetRef<Asset> nestData;
    Ref<UiImage> iconImage;
    bool isSelect = false;
    int sortIndex = noSortIndex;
    ItemState createTimeState = ItemState::Nomal;
};

} // namespace velmora
