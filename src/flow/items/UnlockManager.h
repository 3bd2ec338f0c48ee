#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace velmora {

struct ScrollItemTemplate;

/// Whether a key is unlocked, and whether the player has used it. Keys are items, the unlock keys that items share, and
/// a few special keys ("_BuildSystem", "_VIPLevel_" and a level id). A permanent unlock is a preference, saved at once
/// so that none is lost when the game is killed; a temporary one lasts for the run. One instance, made on first use.
class UnlockManager {
public:
    static constexpr std::string_view unlockPath = "_UnlockItem_";

    static UnlockManager& Instance();

    /// Unlocks the key and every item that carries it as its unlock key. `save` is kept for callers: every key is
    /// saved in any case.
    void SetPermanentUnlock(const std::string& key, bool save);
    /// Unlocks the item, with its whole group when it has one.
    void SetPermanentUnlock(const ScrollItemTemplate& scrollItem, bool save);
    void SetTemporaryUnlock(const std::string& key);
    /// Only a stored 1 counts.
    bool IsUnlock(const std::string& key) const;
    /// An item is asked by its own key, never by its group's.
    bool IsUnlock(const ScrollItemTemplate& scrollItem) const;

    void SetPermanentUsed(const std::string& key);
    void SetTemporaryUsed(const std::string& key);
    bool GetUsed(const std::string& key) const;

    /// Raised once for each key that becomes unlocked, inside the call that unlocks it.
    Event<const std::string&> OnUnlockedCallBack;

private:
    static constexpr std::string_view usePath = "_UsedItem_";

    void DoSetPermanentUnlock(const std::string& key);

    std::map<std::string, bool> temporaryUnlockData;
    std::map<std::string, bool> temporaryUsedData;
};

} // namespace velmora
