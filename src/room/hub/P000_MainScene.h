#pragma once

#include "room/hub/PBase.h"
#include "room/offers/ItemState.h"

#include <string>
#include <vector>

namespace velmora {

struct BuildTemplate;
class BuildingManager;
class CameraControl;
class ParticleSystem;
class PlayerManager;

/// The room's controller, on the scene object "PBase": it prepares the room when the scene starts, opens the rooms
/// that the player has unlocked, and builds the three build offers each time the build panel opens. It lives as long
/// as the room scene; what outlives it is in the progress record.
class P000_MainScene final : public PBase {
public:
    static constexpr const char* objectName = "PBase";
    static constexpr const char* buildPanel = "BuildChoosePanel";
    static constexpr int offerCount = 3;
    /// A new player's first offers, all for coins.
    static constexpr const char* firstOffers[] = {"MenuPlate_02", "SpecialCake_02", "Table_Chair_02"};

    void Describe(Fields& fields) override;

    void OpenBuild();
    void UnlockRoomByData();
    /// Room 1 is always open; room k has the cover `roomDirtyRoots[k − 2]`.
    void UnlockRoom(int roomNum, bool isEffect);
    /// The offers to show, appended to the two lists; a null entry is an empty offer.
    void GetBuildChooseData(std::vector<const BuildTemplate*>& buildDatas, std::vector<ItemState>& itemStateList);

    /// The player's level counted over every pass through the normal levels.
    static int LevelProgress();

    Ref<BuildingManager> m_BuildingManager;
    Ref<CameraControl> m_CameraControl;
    std::vector<Ref<SceneObject>> roomDirtyRoots;
    std::vector<Ref<ParticleSystem>> roomParticle;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnEnterBuildChoosePanel();
    void OnExitBuildChoosePanel();
    void FirstInitBuildChooseData(std::vector<const BuildTemplate*>& buildDatas, std::vector<ItemState>& itemStateList);
    /// The stored offer, or a fresh draw for an empty one or for one still above the player's level.
    const BuildTemplate* StoredOffer(const std::string& key, const std::vector<std::string>& storedKeys);
    void Refill(std::vector<const BuildTemplate*>& buildDatas, std::vector<ItemState>& itemStateList);
    int RoomToUnlock() const;

    PlayerManager* playermanager = nullptr;
};

} // namespace velmora
