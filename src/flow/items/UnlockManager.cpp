/*
 * Records unlocked and used keys in two places, saved preferences and maps that last for the run,
 * and a query accepts either. Both stores use the same prefixed key, with separate prefixes for
 * unlocks and uses. Permanent unlocks all pass through DoSetPermanentUnlock, which saves and then
 * announces.
 */
#include "flow/items/UnlockManager.h"

#include "engine/platform/Preferences.h"
#include "flow/items/GameDataSet.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {
namespace {

constexpr int stored = 1;

std::string Joined(std::string_view prefix, const std::string& key) {
    return std::string(prefix) + key;
}

} // namespace

UnlockManager& UnlockManager::Instance() {
    [[clang::no_destroy]] static UnlockManager instance;
    return instance;
}

void UnlockManager::SetPermanentUnlock(const std::string& key, bool /*save*/) {
    DoSetPermanentUnlock(key);
    // Each item of the group gets its own flag and its own event, because items are later asked by
    // their own key. The test below spares an item that shares its name with the group a second
    // save.
    if (const std::vector<std::string>* group = GameDataSet::Instance().GetSameUnlockItems(key))
        for (const std::string& item : *group)
            if (item != key)
                DoSetPermanentUnlock(item);
}

void UnlockManager::SetPermanentUnlock(const ScrollItemTemplate& scrollItem, bool save) {
    if (scrollItem.UnlockKey.empty())
        DoSetPermanentUnlock(scrollItem.key);
    else
        SetPermanentUnlock(scrollItem.UnlockKey, save);
}

void UnlockManager::DoSetPermanentUnlock(const std::string& key) {
    const std::string preference = Joined(unlockPath, key);
    // Read before the write, since only a change from 0 is announced. The event follows the save,
    // so listeners already find the key unlocked.
    const int before = Preferences::GetInt(preference, 0);
    Preferences::SetInt(preference, stored);
    Preferences::Save();
    if (before == 0)
        OnUnlockedCallBack.Raise(key);
}

void UnlockManager::SetTemporaryUnlock(const std::string& key) {
    // A new map entry starts as false, so the first call raises the event and a repeat finds true
    // and stays silent. Group members are not touched.
    if (!std::exchange(temporaryUnlockData[Joined(unlockPath, key)], true))
        OnUnlockedCallBack.Raise(key);
}

bool UnlockManager::IsUnlock(const std::string& key) const {
    const std::string preference = Joined(unlockPath, key);
    // Being in the map is enough, as only true is ever put there.
    return Preferences::GetInt(preference, 0) == stored || temporaryUnlockData.contains(preference);
}

bool UnlockManager::IsUnlock(const ScrollItemTemplate& scrollItem) const {
    return IsUnlock(scrollItem.key);
}

void UnlockManager::SetPermanentUsed(const std::string& key) {
    Preferences::SetInt(Joined(usePath, key), stored);
    Preferences::Save();
}

void UnlockManager::SetTemporaryUsed(const std::string& key) {
    temporaryUsedData[Joined(usePath, key)] = true;
}

bool UnlockManager::GetUsed(const std::string& key) const {
    const std::string preference = Joined(usePath, key);
    return Preferences::GetInt(preference, 0) == stored || temporaryUsedData.contains(preference);
}

} // namespace velmora
