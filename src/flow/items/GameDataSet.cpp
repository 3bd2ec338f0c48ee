/*
 * Sorts the item and character tables into lookups on the first call of Instance, which runs Init
 * each time and relies on its flag to do the work once.
 */
#include "flow/items/GameDataSet.h"

#include "tables/CharactersTemplate.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {

GameDataSet& GameDataSet::Instance() {
    [[clang::no_destroy]] static GameDataSet instance;
    instance.Init();
    return instance;
}

void GameDataSet::Init() {
    if (initialized)
        return;
    // LoadData appends to the lists without clearing them, so a second run would enter each key
    // twice.
    LoadData();
    initialized = true;
}

void GameDataSet::LoadData() {
    for (const ScrollItemTemplate& item : ScrollItemTemplate::Dic())
        if (!item.UnlockKey.empty())
            sameUnlockScrollItemsDic[item.UnlockKey].push_back(item.key);
    for (const CharactersTemplate& character : CharactersTemplate::Dic())
        (character.IsVIP ? vipCharactersDataKeyList : normalCharactersDataKeyList).push_back(character.key);
}

const std::vector<std::string>* GameDataSet::GetSameUnlockItems(const std::string& unlockKey) const {
    // Uses find, so asking for an unknown key adds no empty group.
    const auto found = sameUnlockScrollItemsDic.find(unlockKey);
    return found == sameUnlockScrollItemsDic.end() ? nullptr : &found->second;
}

} // namespace velmora
