/*
 * Keeps two maps from pool name to item keys, one for locked items and one for unlocked, and draws
 * from them without changing them. Instance builds both on its first call and subscribes to the
 * unlock event, whose handler then moves keys from one map to the other. A request is split into
 * pool keys, each drawn in turn against a shared set of items to ignore.
 */
#include "flow/items/SelectableItemRandom.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "flow/items/UnlockManager.h"
#include "tables/ScrollItemTemplate.h"

#include <algorithm>

namespace velmora {
namespace {} // namespace

SelectableItemRandom& SelectableItemRandom::Instance() {
    [[clang::no_destroy]] static SelectableItemRandom instance;
    instance.InitData();
    return instance;
}

void SelectableItemRandom::InitData() {
    // The optional doubles as the built flag: once it holds a map, later calls neither refill the
    // pools nor subscribe again.
    if (lockPoolDic)
        return;
    lockPoolDic.emplace();
    unlockedPoolDic.clear();
    for (const ScrollItemTemplate& item : ScrollItemTemplate::Dic()) {
        if (item.PoolType.empty())
            continue;
        const bool locked = item.IsLocked && !UnlockManager::Instance().IsUnlock(item);
        // An item of "G|A" is filed under both G and A, and the unlock handler splits the text the
        // same way to find each copy.
        for (const std::string& pool : SplitText(item.PoolType, "|"))
            (locked ? *lockPoolDic : unlockedPoolDic)[pool].push_back(item.key);
    }
    UnlockManager::Instance().OnUnlockedCallBack.Add(this, &SelectableItemRandom::OnNewUnlockCallBack);
}

// Shared unlock keys and special keys name no item; each item of a group is announced by its own key.
void SelectableItemRandom::OnNewUnlockCallBack(const std::string& unlockedScrollKey) {
    const ScrollItemTemplate* item = ScrollItemTemplate::Tem(unlockedScrollKey);
    if (!item)
        return;
    for (const std::string& pool : SplitText(item->PoolType, "|")) {
        const auto locked = lockPoolDic->find(pool);
        if (locked == lockPoolDic->end())
            continue;
        std::vector<std::string>& unlocked = unlockedPoolDic[pool];
        // The key joins the unlocked pool only if it was in the locked one, so an item announced
        // again is not entered twice.
        if (const auto found = std::ranges::find(locked->second, unlockedScrollKey); found != locked->second.end()) {
            locked->second.erase(found);
            unlocked.push_back(unlockedScrollKey);
        }
    }
}

void SelectableItemRandom::RandomSelectableItems(const std::string& pools, std::vector<std::string>& results,
                                                 const std::vector<std::string>* ignoreList, bool enableFixedRandom) {
    std::set<std::string> ignore;
    if (ignoreList)
        ignore.insert(ignoreList->begin(), ignoreList->end());
    for (const std::string& poolKey : SplitText(pools, "|")) {
        const std::optional<std::string> drawn = RandomSelectableItem(poolKey, ignore, enableFixedRandom);
        // Items drawn before the failing key stay in the results.
        if (!drawn)
            return;
        results.push_back(*drawn);
        ignore.insert(*drawn);
    }
}

// The pick leaves out the last candidate while there are two or more; the item bars are designed around that.
std::optional<std::string> SelectableItemRandom::RandomSelectableItem(const std::string& poolKey,
                                                                      std::set<std::string>& ignoreItems,
                                                                      bool enableFixedRandom) const {
    // A key that names an item is answered before the pools or the ignore set are looked at.
    if (ScrollItemTemplate::Tem(poolKey))
        return poolKey;
    const std::vector<std::string> parts = SplitText(poolKey, "_");
    const std::string& name = parts.back();
    const std::vector<std::string>* source = nullptr;
    // "Unlock_G" splits into "Unlock" and the pool G. A plain "G" is its own first and last part,
    // and so means the locked items of G.
    if (parts.front() == "Unlock") {
        source = Find(unlockedPoolDic, name);
    } else {
        source = Find(*lockPoolDic, name);
        if (enableFixedRandom && (!source || source->empty()))
            source = Find(unlockedPoolDic, name);
    }
    // Works on a copy, because rejected candidates are erased below and the pools must keep them.
    std::vector<std::string> candidates = source ? *source : std::vector<std::string>();
    for (int tries = 0; tries < drawTries; ++tries) {
        // Two locked candidates that are both ignored use up two tries; the third refills from the
        // unlocked items, if fixed random allows it, and draws at once.
        if (candidates.empty()) {
            const std::vector<std::string>* unlocked = Find(unlockedPoolDic, name);
            if (!enableFixedRandom || !unlocked || unlocked->empty())
                return std::nullopt;
            candidates = *unlocked;
        }
        // Of three candidates the first two can come up. Each rejected one is erased, so the last
        // is reached when it stands alone.
        const int index = Random::Range(0, static_cast<int>(candidates.size()) - 1);
        const auto picked = candidates.begin() + index;
        if (!ignoreItems.contains(*picked))
            return *picked;
        candidates.erase(picked);
    }
    // Four ignored picks end the draw, even if candidates are left.
    return std::nullopt;
}

void SelectableItemRandom::GetPoolUnlockedItemList(const std::string& pool, std::vector<std::string>& results) const {
    if (const std::vector<std::string>* unlocked = Find(unlockedPoolDic, pool))
        results.insert(results.end(), unlocked->begin(), unlocked->end());
}

void SelectableItemRandom::GetPoolsUnlockedItemList(const std::string& pools, std::vector<std::string>& results) const {
    std::vector<std::string> seen;
    for (const std::string& pool : SplitText(pools, "|")) {
        // "G|A|G" gives the items of G, then those of A. Only pool names are compared, so an item
        // filed under both appears twice.
        if (std::ranges::find(seen, pool) != seen.end())
            continue;
        seen.push_back(pool);
        GetPoolUnlockedItemList(pool, results);
    }
}

const std::vector<std::string>* SelectableItemRandom::Find(const std::map<std::string, std::vector<std::string>>& pools,
                                                           const std::string& name) {
    const auto found = pools.find(name);
    return found == pools.end() ? nullptr : &found->second;
}

} // namespace velmora
