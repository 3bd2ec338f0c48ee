#pragma once

#include "screens/items/ScrollItemModel.h"

namespace velmora {

struct BuildTemplate;

/// One furniture offer of the build panel: its furniture and item rows (none for an empty offer), how it can be had,
/// and its place in the panel. As an item model it is bought with its row's coins, or with a rewarded video while it
/// is the free offer, before its select command places it. The panel's list owns it while it is offered.
class BuildToolModel final : public ScrollItemModel {
public:
    BuildToolModel(const BuildTemplate* build, const ScrollItemTemplate* item, ItemState state, ClickGate canClick);

    /// An offer without rows is shown as a locked placeholder.
    bool IsDummyLockItem() const { return !buildData; }
    /// The furniture key, or "null" for an empty offer.
    std::string Key() const;
    /// The offer's own state, as the record keeps it: coins or a video.
    ItemState State() const { return SheetDataState; }
    /// Changes the state and tells the views, whose badges follow it.
    void ChangeState(ItemState newState);

    const BuildTemplate* buildData;
    const ScrollItemTemplate* itemData;
    bool LevelEnough = false;
    bool IsAddition = false;
    int SortIndex = 0;

protected:
    void Publish(PropertyTable& properties) override;
};

} // namespace velmora
