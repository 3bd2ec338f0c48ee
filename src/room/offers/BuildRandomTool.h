#pragma once

#include <string>
#include <vector>

namespace velmora {

/// Draws furniture for the build offers: first, at random, pieces not yet unlocked that the player's level allows,
/// then the others by rising level. One instance, made on first use and kept for the run; its lists follow new
/// unlocks and are rebuilt when the level changes.
class BuildRandomTool {
public:
    /// The answer when nothing can be drawn.
    static constexpr const char* none = "null";
    /// Attempts beyond the number of keys to avoid.
    static constexpr int spareAttempts = 4;

    static BuildRandomTool& Instance();

    /// A key not in `usedkeys`, or "null".
    std::string RandomBuildItem(const std::vector<std::string>& usedkeys, int level);
    void ReInit();

    const std::vector<std::string>& CanLock() const { return canLockBuildItemList; }
    const std::vector<std::string>& CantLock() const { return cantLockBuildItemList; }

private:
    void Init();
    void OnNewUnlockCallBack(const std::string& key);
    static std::string TakeLowestLevel(std::vector<std::string>& keys);

    std::vector<std::string> canLockBuildItemList;
    std::vector<std::string> cantLockBuildItemList;
    bool isInit = false;
    int lastInitLevel = 0;
    bool subscribed = false;
};

} // namespace velmora
