#pragma once

#include "engine/scene/Assets.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A simpler way of drawing items by pool, which nothing in the game calls: pools by the whole pool text of each item,
/// locked ones apart from the rest, taken as they are at `Init` and moved only by `LockItemToUnlock`. Static, for the
/// whole run.
class RandomTool {
public:
    static constexpr std::string_view unlockedStr = "Unlocked";

    static void Init();
    /// The object of the item `key`; or, for "<pool>_Unlock" or "<pool>_<anything>", of an item drawn from that pool's
    /// unlocked or locked items, other than `usedkeys`.
    template <class T>
    static AssetRef<T> RandomScrollItem(const std::string& key, const std::vector<std::string>* usedkeys) {
        const std::optional<std::string> path = RandomScrollItemPath(key, usedkeys);
        return path ? Assets::Load<T>(*path) : nullptr;
    }
    /// Redraws a used key up to twenty times, and then gives it anyway.
    static std::optional<std::string> RandomScrollItemKey(const std::string& type, bool isUnlock,
                                                          const std::vector<std::string>* usedkeys, int randomCount);
    static void LockItemToUnlock(const std::string& key);

    static inline bool isInit = false;

private:
    /// Redraws beyond this give up on finding an unused key.
    static constexpr int mostRedraws = 20;

    static std::optional<std::string> RandomScrollItemPath(const std::string& key,
                                                           const std::vector<std::string>* usedkeys);

    static inline std::map<std::string, std::vector<std::string>> pools;
};

} // namespace velmora
