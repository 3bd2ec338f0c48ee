/*
 * Sorts item keys into named pools and draws from them at random. Init files each item under its
 * pool text, with the suffix "Unlocked" added when the item is available, and the first draw runs
 * it if nobody has. RandomScrollItemPath turns a request into a pool and a state, lets
 * RandomScrollItemKey draw, and answers with the resource path.
 */
#include "flow/items/RandomTool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "flow/items/UnlockManager.h"
#include "tables/ScrollItemTemplate.h"

#include <algorithm>

namespace velmora {
namespace {

// A null list gives an empty text; the keys "a" and "b" give "a,b".
std::string Joined(const std::vector<std::string>* keys) {
    std::string text;
    for (const std::string& key : keys ? *keys : std::vector<std::string>())
        text += (text.empty() ? "" : ",") + key;
    return text;
}

} // namespace

void RandomTool::Init() {
    pools.clear();
    for (const ScrollItemTemplate& item : ScrollItemTemplate::Dic()) {
        // An item counts as locked only if the table locks it and the player has not unlocked it
        // yet.
        const bool locked = item.IsLocked && !UnlockManager::Instance().IsUnlock(item);
        pools[locked ? item.PoolType : item.PoolType + std::string(unlockedStr)].push_back(item.key);
    }
    isInit = true;
}

std::optional<std::string> RandomTool::RandomScrollItemPath(const std::string& key,
                                                            const std::vector<std::string>* usedkeys) {
    if (const ScrollItemTemplate* item = ScrollItemTemplate::Tem(key))
        return item->ResUrl;
    const std::vector<std::string> parts = SplitText(key, "_");
    if (parts.size() != 2)
        Log::Error("随机值填写错误{}", key);
    Log::Info("随机工具:{}", key);
    // "A_Unlock" draws from A's unlocked items, "A_x" from its locked ones. A key with another
    // number of parts is logged and still drawn by its first and last part.
    const auto drawn = RandomScrollItemKey(parts.front(), parts.back() == "Unlock", usedkeys, 0);
    if (!drawn)
        return std::nullopt;
    return ScrollItemTemplate::Tem(*drawn)->ResUrl;
}

std::optional<std::string> RandomTool::RandomScrollItemKey(const std::string& type, bool isUnlock,
                                                           const std::vector<std::string>* usedkeys, int randomCount) {
    if (!isInit)
        Init();
    const std::vector<std::string>* chosen = &pools[isUnlock ? type + std::string(unlockedStr) : type];
    // A request for locked items falls back on the unlocked pool once nothing is locked.
    if (chosen->empty())
        chosen = &pools[type + std::string(unlockedStr)];
    if (chosen->empty()) {
        Log::Error("类型{}没有数据，检查scroll表", type);
        return std::nullopt;
    }
    for (;;) {
        const std::string& drawn = (*chosen)[static_cast<size_t>(Random::Range(0, static_cast<int>(chosen->size())))];
        if (!usedkeys || std::ranges::find(*usedkeys, drawn) == usedkeys->end())
            return drawn;
        // Counting from 0, the twenty-first used key in a row ends the search; a higher starting
        // count leaves fewer redraws.
        if (++randomCount > mostRedraws) {
            Log::Error("随机无法获取，检查scroll表,type:{}  isUnlock:{} usedkeys{}", type, isUnlock ? "True" : "False",
                       Joined(usedkeys));
            return drawn;
        }
    }
}

void RandomTool::LockItemToUnlock(const std::string& key) {
    const ScrollItemTemplate* item = ScrollItemTemplate::Tem(key);
    for (const std::string& pool : SplitText(item ? item->PoolType : std::string(), "|")) {
        std::vector<std::string>& locked = pools[pool];
        const auto found = std::ranges::find(locked, key);
        // An item already moved is no longer found here, so a repeated call logs an error and adds
        // no duplicate.
        if (found == locked.end()) {
            Log::Error("传入的解锁物品不存在池子中:{}", key);
            continue;
        }
        locked.erase(found);
        pools[pool + std::string(unlockedStr)].push_back(key);
    }
}

} // namespace velmora
