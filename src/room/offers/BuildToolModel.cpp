#include "room/offers/BuildToolModel.h"

#include "engine/ui/binding/PropertyTable.h"
#include "room/offers/BuildRandomTool.h"
#include "tables/BuildTemplate.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {

BuildToolModel::BuildToolModel(const BuildTemplate* build, const ScrollItemTemplate* item, ItemState itemState)
    : buildData(build), itemData(build ? item : nullptr), state(itemState) {
    IsAddition = state == ItemState::GetFree;
}

std::string BuildToolModel::Key() const {
    return buildData ? buildData->key : BuildRandomTool::none;
}

void BuildToolModel::ChangeSheetDataState(ItemState newState) {
    if (state == newState)
        return;
    state = newState;
    Announce("ItemState");
}

void BuildToolModel::Publish(PropertyTable& properties) {
    properties.Read("ItemState", [this] { return static_cast<int>(state); });
    properties.Field("IsAddition", IsAddition);
    properties.Field("LevelEnough", LevelEnough);
    properties.Read("IsDummyLockItem", [this] { return IsDummyLockItem(); });
    properties.Read("Icon", [this] { return buildData ? buildData->icon : std::string(); });
    properties.Read("CostText", [this] { return itemData ? std::to_string(itemData->Costed) : std::string(); });
    properties.Read("SelectCommand", [this] { return static_cast<Tracked*>(selectCommand.get()); });
}

} // namespace velmora
