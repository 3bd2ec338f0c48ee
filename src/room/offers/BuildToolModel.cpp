/*
 * Keeps a furniture offer's bound properties in step with the way it can be had. A change of state
 * passes through the item model first, then the advert flag, and is announced to the views last.
 */
#include "room/offers/BuildToolModel.h"

#include "engine/ui/binding/PropertyTable.h"
#include "room/offers/BuildRandomTool.h"
#include "tables/BuildTemplate.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {

BuildToolModel::BuildToolModel(const ScrollItemTemplate* scrollData, const BuildTemplate* data, ItemState forceState,
                               ClickGate canClickSheetData)
    : ScrollItemModel(data ? scrollData : nullptr, forceState, std::move(canClickSheetData)), buildData(data) {
    if (buildData)
        iconImage = buildData->icon;
    isAddition = forceState == ItemState::GetFree;
}

std::string BuildToolModel::Key() const {
    return buildData ? buildData->key : BuildRandomTool::none;
}

void BuildToolModel::ChangeDataState(ItemState forceState) {
    // Compared before the base call, since afterwards the old state is no longer there to compare
    // with.
    const bool changed = SheetDataState != forceState;
    ChangeSheetDataState(forceState);
    SetIsAddition(forceState == ItemState::GetFree);
    if (!changed)
        return;
    Announce("SheetDataState");
    AnnounceState();
}

void BuildToolModel::SetLevelEnough(bool enough) {
    // OutOfReach has no field of its own; it is worked out from levelEnough when read, so its
    // change must be announced here. As levelEnough starts false, a new offer reads as out of
    // reach until this is called with true.
    if (Set(levelEnough, enough, "LevelEnough"))
        Announce("OutOfReach");
}

void BuildToolModel::Publish(PropertyTable& properties) {
    ScrollItemModel::Publish(properties);
    properties.Read("IconImage", [this] { return iconImage; });
    properties.Read("IsSelect", [this] { return isSelect; });
    properties.Read("LevelEnough", [this] { return levelEnough; });
    properties.Read("IsAddition", [this] { return isAddition; });
    properties.Read("IsDummyLockItem", [this] { return IsDummyLockItem(); });
    // Out of reach: nothing to have, or not before a later level.
    properties.Read("OutOfReach", [this] { return IsDummyLockItem() || !levelEnough; });
}

} // namespace velmora
