/*
 * Fills the room with wanderers and works out which points they may visit. OnCreate makes a random
 * number of copies for each group, hands each its group through InitControl and then hides them
 * all; SetNavItemsEnable later shows or hides them together. The controls keep pointers into
 * config, so that vector must not be resized once they exist.
 */
#include "room/wanderers/NavMoveItemManager.h"

#include "engine/core/Random.h"
#include "engine/scene/ObjectTemplate.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "framework/helpers/ArrayExtention.h"
#include "room/wanderers/NavMoveControl.h"

namespace velmora {

void NavMoveItemManager::NeedUnlockPoint::Describe(Fields& fields) {
    fields("unlockRoomCount", unlockRoomCount);
    fields("points", points);
}

void NavMoveItemManager::MoveItemConfig::Describe(Fields& fields) {
    fields("speed", speed);
    fields("stayDurationRange", stayDurationRange);
    fields("points", points);
    fields("needUnlockPoints", needUnlockPoints);
    fields("randomPrefabs", randomPrefabs);
    fields("randomCountRange", randomCountRange);
}

const std::vector<Ref<SceneObject>>& NavMoveItemManager::MoveItemConfig::Points() {
    const int unlockedRooms = GlobalManager::Instance().GetManager<PlayerManager>().GetUnlockRoomCount();
    // The stored count starts at -1, which no real number of rooms equals, so the first call
    // builds the list.
    if (unlockedRooms == lastUnlockedRoomCount)
        return _points;
    lastUnlockedRoomCount = unlockedRooms;
    // The list starts over from the basic points, so no point is added twice. With 4 basic points,
    // 3 more at two rooms and 2 more at five, a player with three rooms gets 7.
    _points = points;
    for (const NeedUnlockPoint& unlockPoints : needUnlockPoints)
        if (unlockPoints.unlockRoomCount <= unlockedRooms)
            _points.insert(_points.end(), unlockPoints.points.begin(), unlockPoints.points.end());
    return _points;
}

void NavMoveItemManager::Describe(Fields& fields) {
    fields("config", config);
}

void NavMoveItemManager::OnCreate() {
    for (MoveItemConfig& group : config) {
        // The cast cuts the fraction off: a range of 2 to 4 draws from 2 to 4.99 and gives 2, 3 or
        // 4, but not 5.
        const int count =
            static_cast<int>(Random::Range(group.randomCountRange.x, group.randomCountRange.y + countRangeTop));
        for (int made = 0; made < count; ++made) {
            const AssetRef<ObjectTemplate> prefab = ArrayExtention::RandomObject(group.randomPrefabs);
            if (!prefab)
                continue;
            auto& control = prefab->Instantiate(&Object()).Add<NavMoveControl>();
            control.InitControl(group);
            moveItems.emplace_back(&control);
        }
    }
    // InitControl leaves each control enabled, so this call passes its check for an unchanged
    // state and really hides the character.
    SetNavItemsEnable(false);
}

void NavMoveItemManager::SetNavItemsEnable(bool enable) {
    for (const auto& item : moveItems)
        if (item)
            item->SetNavItemEnable(enable);
}

VELMORA_COMPONENT(NavMoveItemManager);

} // namespace velmora
