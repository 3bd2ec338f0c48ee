/*
 * Builds a catalogue of levels from the level table and answers questions about order, VIP slots
 * and definitions from it. BuildCatalogue has to run before the lookups, through InitManager or
 * ReloadLevelData. Normal levels are reached by their place in a sorted id list, VIP levels
 * through the slot they belong to. Definitions are loaded on demand and cached, and a served VIP
 * level is remembered as an unlock flag.
 */
#include "flow/levels/DataManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "flow/items/UnlockManager.h"
#include "tables/LevelTemplate.h"

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

DataManager::LevelDefineLoader levelDefineLoader = nullptr;

/// The unlock key that marks a VIP level as served.
std::string VipFlag(std::string_view levelKey) {
    return "_VIPLevel_" + std::string(levelKey);
}

int ParseId(const std::string& key) {
    int id = 0;
    // "1001" gives 1001; text that does not start with a number leaves 0.
    std::from_chars(key.data(), key.data() + key.size(), id);
    return id;
}

} // namespace

void DataManager::SetLevelDefineLoader(LevelDefineLoader loader) {
    levelDefineLoader = loader;
}

bool DataManager::InitManager(GlobalManager& /*globalManager*/, bool /*initAutomatically*/) {
    // Adds to the counter, so a second call would count the levels again; ReloadLevelData rebuilds
    // without touching it.
    NormalLevelCount += BuildCatalogue();
    return true;
}

void DataManager::ReloadLevelData() {
    BuildCatalogue();
}

int DataManager::BuildCatalogue() {
    levelDefineAssetDic.clear();
    slotVipLevelDataDic.clear();
    levelDataDic.clear();
    normalLevelIDList.clear();
    VipLevelCount = 0;
    int normalCount = 0;
    for (const LevelTemplate& row : LevelTemplate::Dic()) {
        const int id = ParseId(row.key);
        // The maps keep pointers to the table's rows, not copies, so they hold only as long as
        // those rows stay in place.
        levelDataDic[id] = &row;
        if (row.VIPLevelSlot != 0) {
            // If two rows name the same slot, the later one takes it, while both are counted.
            slotVipLevelDataDic[row.VIPLevelSlot] = &row;
            ++VipLevelCount;
        } else {
            ++normalCount;
            normalLevelIDList.push_back(id);
        }
    }
    // Index, next and last level all follow ascending ids, whatever the order of the table.
    std::ranges::sort(normalLevelIDList);
    return normalCount;
}

void DataManager::SetCurrentLevelKey(int levelKey) {
    currentGameStateType = GameStateType::Start;
    currentLevelKey = levelKey;
}

bool DataManager::CurrentLevelIsVIP() const {
    const LevelTemplate* row = LevelTemplate::Tem(currentLevelKey);
    return row && row->VIPLevelSlot != 0;
}

const LevelTemplate* DataManager::GetLevelTemplateData(int level) const {
    if (const auto found = levelDataDic.find(level); found != levelDataDic.end())
        return found->second;
    Log::Error("{}  Level表中不存在", level);
    return nullptr;
}

AssetRef<LevelDefineAsset> DataManager::GetLevelDefineData(int id) {
    // A cached null does not count as a hit, so a failed load is tried again on the next request.
    if (const auto cached = levelDefineAssetDic.find(id); cached != levelDefineAssetDic.end() && cached->second)
        return cached->second;
    const LevelTemplate* row = GetLevelTemplateData(id);
    const std::string path = row ? row->LevelPath : std::string();
    AssetRef<LevelDefineAsset> definition = row && levelDefineLoader ? levelDefineLoader(path) : nullptr;
    if (!definition)
        Log::Error("加载关卡不存在，地址{}", path);
    return levelDefineAssetDic[id] = definition;
}

AssetRef<LevelDefineAsset> DataManager::GetLevel(int levelID) {
    // An unknown id is answered with null here, without the errors that GetLevelDefineData would
    // log.
    return levelDataDic.contains(levelID) ? GetLevelDefineData(levelID) : nullptr;
}

AssetRef<LevelDefineAsset> DataManager::GetLevelByIndex(int index) {
    const int count = TotalLevelCount();
    // With a count of 5, index 5 wraps to 0 and any negative index goes to 4. The count must not
    // be 0.
    if (index < 0)
        index = count - 1;
    return GetLevelDefineData(normalLevelIDList[static_cast<size_t>(index % count)]);
}

int DataManager::GetLevelIndex(int levelID) const {
    const auto found = std::ranges::find(normalLevelIDList, levelID);
    return found == normalLevelIDList.end() ? -1 : static_cast<int>(found - normalLevelIDList.begin());
}

int DataManager::GetNextLevelID(int levelID) const {
    const auto row = levelDataDic.find(levelID);
    if (row == levelDataDic.end())
        return normalLevelIDList.front();
    // A VIP level continues from the normal level in its slot: with 1001, 1002 and 1003, a VIP
    // level of slot 1002 leads to 1003, and 1003 itself wraps to 1001.
    const int base = row->second->VIPLevelSlot != 0 ? row->second->VIPLevelSlot : levelID;
    const int next = (GetLevelIndex(base) + 1) % TotalLevelCount();
    return normalLevelIDList[static_cast<size_t>(next)];
}

bool DataManager::IsLastLevel(int levelKey) const {
    return levelKey == normalLevelIDList.back();
}

bool DataManager::IsVIPLevel(int slotKey) const {
    const auto row = levelDataDic.find(slotKey);
    // True for a VIP level's own id and also for a slot that has a VIP level.
    return slotVipLevelDataDic.contains(slotKey) || (row != levelDataDic.end() && row->second->VIPLevelSlot != 0);
}

const LevelTemplate* DataManager::GetSlotVIPLevelTemplateData(int slotLevel) const {
    const auto found = slotVipLevelDataDic.find(slotLevel);
    return found == slotVipLevelDataDic.end() ? nullptr : found->second;
}

AssetRef<LevelDefineAsset> DataManager::GetSlotVIPLevel(int slotLevel) {
    const LevelTemplate* row = GetSlotVIPLevelTemplateData(slotLevel);
    return row ? GetLevel(ParseId(row->key)) : nullptr;
}

bool DataManager::VIPValid(int levelKey) const {
    // Valid until served. ClearVIP builds the flag from the VIP row's own key, so the same id, not
    // the slot, belongs here.
    return !UnlockManager::Instance().IsUnlock(VipFlag(std::to_string(levelKey)));
}

void DataManager::SetVIPInvalid(int levelKey) {
    UnlockManager::Instance().SetPermanentUnlock(VipFlag(std::to_string(levelKey)), false);
}

// Straight to the stored flags: clearing them is no unlock, and nobody is told.
void DataManager::ClearVIP() {
    for (const auto& [slot, row] : slotVipLevelDataDic)
        Preferences::SetInt(std::string(UnlockManager::unlockPath) + VipFlag(row->key), 0);
    Preferences::Save();
}

} // namespace velmora
