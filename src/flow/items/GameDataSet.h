#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

/// Lookups drawn once from the tables: the items that unlock together, and the guests split into VIP and normal ones,
/// each in table order. One instance, made on first use.
class GameDataSet {
public:
    static GameDataSet& Instance();

    /// Builds the lookups unless they are built.
    void Init();
    /// The items that carry this unlock key; null for a key that no item carries.
    const std::vector<std::string>* GetSameUnlockItems(const std::string& unlockKey) const;

    std::vector<std::string> vipCharactersDataKeyList;
    std::vector<std::string> normalCharactersDataKeyList;

private:
    void LoadData();

    std::map<std::string, std::vector<std::string>> sameUnlockScrollItemsDic;
    bool initialized = false;
};

} // namespace velmora
