#pragma once

#include "engine/scene/Asset.h"
#include "flow/managers/BaseManager.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

class LevelDefineAsset;
struct LevelTemplate;

/// How far the level being played has come.
enum class GameStateType : int32_t { None = 0, Start = 1, Finish = 2 };

/// The level catalogue: the normal levels in id order, which start again after the last, and the VIP levels, each
/// offered during the turn of one normal level. It also carries what crosses scenes about the level being played.
/// A manager, so it lives for the whole run.
class DataManager : public BaseManager {
public:
    /// Loads a level's authored definition by resource path; null when there is none. The cake model supplies it.
    using LevelDefineLoader = AssetRef<LevelDefineAsset> (*)(std::string_view resource);
    static void SetLevelDefineLoader(LevelDefineLoader loader);

    int CurrentLevelKey() const { return currentLevelKey; }
    /// Marks the level as started.
    void SetCurrentLevelKey(int levelKey);
    const std::string& CurrentCharacterKey() const { return currentCharacterKey; }
    void SetCurrentCharacterKey(std::string characterKey) { currentCharacterKey = std::move(characterKey); }
    GameStateType CurrentGameStateType() const { return currentGameStateType; }
    void SetCurrentGameStateType(GameStateType state) { currentGameStateType = state; }

    int TotalLevelCount() const { return static_cast<int>(normalLevelIDList.size()); }
    bool CurrentLevelIsVIP() const;

    /// Logs an error when the table has no such level.
    const LevelTemplate* GetLevelTemplateData(int level) const;
    /// Loaded once and kept; one that cannot be loaded is logged and tried again on every request.
    AssetRef<LevelDefineAsset> GetLevelDefineData(int id);
    /// Null, quietly, for an id outside the table.
    AssetRef<LevelDefineAsset> GetLevel(int levelID);
    /// Counts round the normal levels; a negative index is the last.
    AssetRef<LevelDefineAsset> GetLevelByIndex(int index);
    /// −1 when it is no normal level.
    int GetLevelIndex(int levelID) const;
    /// After the last normal level comes the first; a VIP level counts as its slot, and an unknown id as before all.
    int GetNextLevelID(int levelID) const;
    bool IsLastLevel(int levelKey) const;
    /// True for a normal level that offers a VIP level, and for a VIP level.
    bool IsVIPLevel(int slotKey) const;
    /// The VIP level offered during the turn of this normal level, if any.
    const LevelTemplate* GetSlotVIPLevelTemplateData(int slotLevel) const;
    AssetRef<LevelDefineAsset> GetSlotVIPLevel(int slotLevel);

    /// A VIP level is valid until it has been served in this pass of the normal levels.
    bool VIPValid(int levelKey) const;
    void SetVIPInvalid(int levelKey);
    /// Makes every VIP level valid again, when the player has finished a pass.
    void ClearVIP();
    /// Builds the catalogue again from the table, definitions included, keeping `NormalLevelCount`.
    void ReloadLevelData();

    /// VIP rows by the normal level that offers them.
    std::map<int, const LevelTemplate*> slotVipLevelDataDic;
    std::vector<int> normalLevelIDList;
    int VipLevelCount = 0;
    int NormalLevelCount = 0;

protected:
    bool InitManager(GlobalManager& globalManager, bool initAutomatically) override;

private:
    /// Answers the normal row count.
    int BuildCatalogue();

    std::map<int, const LevelTemplate*> levelDataDic;
    std::map<int, AssetRef<LevelDefineAsset>> levelDefineAssetDic;
    int currentLevelKey = 0;
    std::string currentCharacterKey;
    GameStateType currentGameStateType = GameStateType::None;
};

} // namespace velmora
