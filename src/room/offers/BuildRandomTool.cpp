/*
 * Splits the furniture rows not yet unlocked into two key lists by the level in the progress
 * record, and draws offer keys from copies of those lists, so a draw takes nothing out of them.
 * The first call of Instance() fills the lists and hooks the unlock callback; RandomBuildItem()
 * has them rebuilt when the level it is given differs from the one they were built for.
 */
#include "room/offers/BuildRandomTool.h"

#include "engine/core/Random.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "tables/BuildTemplate.h"

#include <algorithm>

namespace velmora {

BuildRandomTool& BuildRandomTool::Instance() {
    static BuildRandomTool tool;
    tool.Init();
    return tool;
}

void BuildRandomTool::Init() {
    if (isInit)
        return;
    canLockBuildItemList.clear();
    cantLockBuildItemList.clear();
    const int level = GlobalManager::Instance().GetManager<PlayerManager>().playerData()->currentLevel;
    UnlockManager& unlocks = UnlockManager::Instance();
    for (const BuildTemplate& row : BuildTemplate::Dic()) {
        if (unlocks.IsUnlock(row.key))
            continue;
        (level < row.unlockLevel ? cantLockBuildItemList : canLockBuildItemList).push_back(row.key);
    }
    lastInitLevel = level;
    isInit = true;
    // This flag is not reset by ReInit(), so a rebuild does not add a second handler.
    if (!subscribed) {
        unlocks.OnUnlockedCallBack.Add([this](const std::string& key) { OnNewUnlockCallBack(key); });
        subscribed = true;
    }
}

void BuildRandomTool::ReInit() {
    isInit = false;
    Init();
}

void BuildRandomTool::OnNewUnlockCallBack(const std::string& key) {
    if (BuildTemplate::Tem(key))
        std::erase(canLockBuildItemList, key);
}

std::string BuildRandomTool::RandomBuildItem(const std::vector<std::string>& usedkeys, int level) {
    if (level != lastInitLevel)
        ReInit();
    std::vector<std::string> reachable = canLockBuildItemList;
    std::vector<std::string> later = cantLockBuildItemList;
    // A rejected draw also leaves its copy, so while no key is listed twice, the used keys cost at
    // most one attempt each: 3 used keys give 7 attempts, of which at most 3 can fail.
    const int attempts = static_cast<int>(usedkeys.size()) + spareAttempts;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string candidate;
        if (!reachable.empty()) {
            const auto drawn = reachable.begin() + Random::Range(0, static_cast<int>(reachable.size()));
            candidate = *drawn;
            reachable.erase(drawn);
        } else if (!later.empty()) {
            candidate = TakeLowestLevel(later);
        } else {
            break;
        }
        if (std::find(usedkeys.begin(), usedkeys.end(), candidate) == usedkeys.end())
            return candidate;
    }
    return none;
}

std::string BuildRandomTool::TakeLowestLevel(std::vector<std::string>& keys) {
    const auto levelOf = [](const std::string& key) {
        const BuildTemplate* row = BuildTemplate::Tem(key);
        return row ? row->unlockLevel : 0;
    };
    // The list must not be empty, which the caller checks. Among equal levels the earliest key
    // wins.
    const auto lowest = std::min_element(
        keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) { return levelOf(a) < levelOf(b); });
    std::string key = *lowest;
    keys.erase(lowest);
    return key;
}

} // namespace velmora
