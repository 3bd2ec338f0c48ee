#pragma once

#include "engine/core/Tracked.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

/// The item pools from which a level's steps take extra items: per pool letter, the items that are still locked and
/// those that are not. Built once on first use from the item table and the unlocks of that moment, and kept current by
/// the unlock event for the rest of the run.
class SelectableItemRandom : public Tracked {
public:
    static SelectableItemRandom& Instance();

    /// One item per pool key of `pools` ("G|G|A"), never the same one twice; the first key that gives none ends the
    /// request. A pool key may also be an item key, which is taken as it is, or "Unlock_" and a letter, which draws
    /// from the unlocked items. With `enableFixedRandom` an empty locked pool falls back on the unlocked one.
    void RandomSelectableItems(const std::string& pools, std::vector<std::string>& results,
                               const std::vector<std::string>* ignoreList, bool enableFixedRandom);
    /// Appends the unlocked items of the pool.
    void GetPoolUnlockedItemList(const std::string& pool, std::vector<std::string>& results) const;
    /// The same for each distinct pool of `pools`, in order of first appearance.
    void GetPoolsUnlockedItemList(const std::string& pools, std::vector<std::string>& results) const;

    static inline std::map<std::string, std::vector<std::string>> unlockedPoolDic;

private:
    /// Pool draws retry this often when they hit an item to ignore.
    static constexpr int drawTries = 4;

    void InitData();
    void OnNewUnlockCallBack(const std::string& unlockedScrollKey);
    std::optional<std::string> RandomSelectableItem(const std::string& poolKey, std::set<std::string>& ignoreItems,
                                                    bool enableFixedRandom) const;
    static const std::vector<std::string>* Find(const std::map<std::string, std::vector<std::string>>& pools,
                                                const std::string& name);

    static inline std::optional<std::map<std::string, std::vector<std::string>>> lockPoolDic;
};

} // namespace velmora
