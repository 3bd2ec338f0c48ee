#pragma once

#include "screens/items/ScrollItemModel.h"

namespace velmora {

struct BuildTemplate;

/// One furniture offer of the build panel: its item and furniture rows (none for an empty offer), how it can be had,
/// and its place in the panel. As an item model it is bought with its row's coins, or with a rewarded video while it
/// is the free offer, before its select command places it. The panel's list owns it while it is offered.
class BuildToolModel final : public ScrollItemModel {
public:
    /// Both rows may be null; an offer without a furniture row has no item row either.
    BuildToolModel(const ScrollItemTemplate* scrollData, const BuildTemplate* data, ItemState forceState,
                   ClickGate canClickSheetData);

    /// An offer without rows is shown as a locked placeholder.
    bool IsDummyLockItem() const { return !buildData; }
    /// The furniture key, or "null" for an empty offer.
    std::string Key() const;
    const BuildTemplate* BuildData() const { return buildData; }
    /// Changes how the offer can be had, and tells the views, whose badges follow it.
    void ChangeDataState(ItemState forceState);

    const std::string& IconImage() const { return iconImage; }
    void SetIconImage(std::string icon) { Set(iconImage, std::move(icon), "IconImage"); }
    bool IsSelect() const { return isSelect; }
    void SetIsSelect(bool select) { Set(isSelect, select, "IsSelect"); }
    /// The player's progress has reached the furniture's unlock level.
    bool LevelEnough() const { return levelEnough; }
    void SetLevelEnough(bool enough);
    /// The offer is taken by a rewarded video.
    bool IsAddition() const { return isAddition; }
    void SetIsAddition(bool addition) { Set(isAddition, addition, "IsAddition"); }

    int SortIndex = 0;

protected:
    void Publish(PropertyTable& properties) override;

private:
    std::string iconImage;
    const BuildTemplate* buildData;
    bool isSelect = false;
    bool levelEnough = false;
    bool isAddition = false;
};

} // namespace velmora
