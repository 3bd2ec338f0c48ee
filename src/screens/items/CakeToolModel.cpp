/*
 * Ties one item of a decorating step to its entry in the bar and works out where that entry sorts.
 * The constructor records the lock state, and SetSortIndex later compares it with the current one
 * to tell an item unlocked in this bar from one unlocked before. Publish adds the selection and
 * icon properties to those of the base class.
 */
#include "screens/items/CakeToolModel.h"

#include "engine/ui/graphics/UiImage.h"
#include "flow/settings/GameConfig.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {

CakeToolModel::CakeToolModel(const ScrollItemTemplate* scrollData, AssetRef<Asset> item, ISelectaleState* state)
    : ScrollItemModel(scrollData, nullptr), SelectableState(state), nestData(std::move(item)) {
    createTimeState = ScrollItemState();
}

bool CakeToolModel::EnableCoinNotEnoughUseAdUnlock() const {
    return GameConfig::enableCoinNotEnoughUseAdUnlock && IsSlotSelect();
}

int CakeToolModel::SortIndex() const {
    if (sortIndex != noSortIndex)
        return sortIndex;
    return SheetData() ? SheetData()->SortIndex : noSortIndex;
}

// For value 3, an entry without an unlock key gets -8997 and a locked one 20002; an entry unlocked
// in this bar with value 1 gets 10000. The last branch reads the row unchecked because
// IsSlotSelect is true only when there is a row.
void CakeToolModel::SetSortIndex(int value) {
    if (!IsSlotSelect())
        sortIndex = value + freeOffset;
    else if (ScrollItemState() != ItemState::Nomal)
        sortIndex = value + lockedOffset;
    else if (createTimeState != ItemState::Nomal)
        sortIndex = value + unlockedOffset;
    else
        sortIndex = SheetData()->SortIndex;
}

void CakeToolModel::SetIconImage(UiImage* image) {
    iconImage = image;
    const ISelectaleToolItem* item = ISelectaleToolItem::Of(nestData);
    if (iconImage && item)
        iconImage->SetPicture(item->ButtonIcon());
}

void CakeToolModel::Publish(PropertyTable& properties) {
    ScrollItemModel::Publish(properties);
    properties.Read("IsSelect", [this] { return isSelect; });
    properties.Read("IsDummyLockItem", [this] { return IsDummyLockItem(); });
    properties.Read("HasIcon", [this] {
        const ISelectaleToolItem* item = ISelectaleToolItem::Of(nestData);
        return item && item->ButtonIcon();
    });
    properties.Write("IconImage", [this](Component* element) {
        SetIconImage(element ? element->Object().Get<UiImage>() : nullptr);
    });
}

} // namespace velmora
