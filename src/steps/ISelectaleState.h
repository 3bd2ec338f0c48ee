#pragma once

#include "cake/level/ISelectaleToolItem.h"
#include "cake/level/LevelDefineAsset.h"

namespace velmora {

/// A decorating state that offers items in the in-game menu's item bar: the cream, placement, sprinkle and paint
/// states. The state hands itself to `GameMenuViewModel::PushTool` when it enters and null when it leaves; the bar
/// reads these members to build itself and reports the player's pick through `OnSelectSelectableItem`.
class ISelectaleState {
public:
    virtual ~ISelectaleState() = default;

    /// The step's own items, or null when the step has none.
    virtual const velmora::SelectableItems* SelectableItems() const = 0;
    /// The player picked this item, or the bar pre-selected its first one: the state switches its tool to it.
    virtual void OnSelectSelectableItem(const AssetRef<Asset>& item) = 0;
    virtual const AssetRef<LevelDefineAsset>& LevelAsset() const = 0;
    virtual int StepIndex() const = 0;

    /// The place of the item among the step's own items, or −1, as for an extra item that the menu adds: a step
    /// compares it with its preferred index.
    int IndexOfItem(const Asset* item) const {
        const velmora::SelectableItems* items = SelectableItems();
        if (!items)
            return -1;
        for (size_t i = 0; i < items->size(); ++i)
            if ((*items)[i].Get() == item)
                return static_cast<int>(i);
        return -1;
    }
};

/// A selectable state whose items act while they are held down, as the sprinkle state pours while one is pressed.
class IPressSelectaleState {
public:
    virtual ~IPressSelectaleState() = default;

    /// An unlocked item was pressed; `defaultInit` is the bar's pre-selection of its first item, which never acts.
    virtual void OnPointDownItem(const AssetRef<Asset>& item, bool defaultInit) = 0;
    virtual void OnPointUpItem() = 0;
};

} // namespace velmora
