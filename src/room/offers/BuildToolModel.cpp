#include "room/offers/BuildToolModel.h"

#include "engine/ui/binding/PropertyTable.h"
#include "room/offers/BuildRandomTool.h"
#include "tables/BuildTemplate.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {

BuildToolModel::BuildToolModel(const BuildTemplate* build, const ScrollItemTemplate* item, ItemState state,
                               ClickGate canClick)
    : ScrollItemModel(build ? item : nullptr, state, std::move(canClick)),
      buildData(build),
      itemData(build ? item : nullptr) {
    IsAddition = state == ItemState::GetFree;
}

std::string BuildToolModel::Key() const {
    return buildData ? buildData->key : BuildRandomTool::none;
}

void BuildToolModel::ChangeState(ItemState newState) {
    if (SheetDataState == newState)
        return;
    ChangeSheetDataState(newState);
    IsAddition = newState == ItemState::GetFree;
    Announce("ItemState");
    Announce("IsAddition");
    AnnounceState();
}

void BuildToolModel::Publish(PropertyTable& properties) {
    ScrollItemModel::Publish(properties);
    properties.Read("ItemState", [this] { return static_cast<int>(SheetDataState); });
    properties.Field("IsAddition", IsAddition);
    properties.Field("LevelEnough", LevelEnough);
    properties.Read("IsDummyLockItem", [this] { return IsDummyLockItem(); });
    properties.Read("Icon", [this] { return buildData ? buildData->icon : std::string(); });
    // Out of reach: nothing to have, or not before a later level.
    properties.Read("OutOfReach", [this] { return IsDummyLockItem() || !LevelEnough; });
}

} // namespace velmora
