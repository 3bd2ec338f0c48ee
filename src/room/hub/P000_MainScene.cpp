/*
 * Looks after the covers over locked rooms and supplies the build panel with offers. OpenBuild
 * hooks the panel's enter and exit events; on entering, offers are read from the progress record,
 * topped up by random draws, and handed with a room to open to BuildChooseViewModel, which saves
 * them. UnlockRoomByData lifts covers without effect from the saved count, while the panel's view
 * model calls UnlockRoom with the effect for a newly earned room.
 */
#include "room/hub/P000_MainScene.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "framework/helpers/GameUtil.h"
#include "framework/screens/ScreenManager.h"
#include "room/camera/CameraControl.h"
#include "room/decoration/BuildingManager.h"
#include "room/offers/BuildChooseView.h"
#include "room/offers/BuildChooseViewModel.h"
#include "room/offers/BuildRandomTool.h"
#include "services/consent/TopGdprTips.h"
#include "tables/BuildTemplate.h"
#include "tables/LevelTemplate.h"

#include <algorithm>

namespace velmora {
namespace {

// roomParticle uses the same offset as the covers: room 3 has index 1 in both.
constexpr int firstCoveredRoom = 2;

} // namespace

void P000_MainScene::Describe(Fields& fields) {
    fields("m_BuildingManager", m_BuildingManager);
    fields("m_CameraControl", m_CameraControl);
    fields("roomDirtyRoots", roomDirtyRoots);
    fields("roomParticle", roomParticle);
}

int P000_MainScene::LevelProgress() {
    GlobalManager& managers = GlobalManager::Instance();
    const PlayerDataAsset& record = *managers.GetManager<PlayerManager>().playerData();
    // With 100 normal levels, level 5 of the second pass, where completeCount is 1, counts as 105.
    return record.currentLevel + record.completeCount * managers.GetManager<DataManager>().NormalLevelCount;
}

void P000_MainScene::OnStart() {
    Input::SetMultiTouchEnabled(true);
    playermanager = &GlobalManager::Instance().GetManager<PlayerManager>();
    TopGdprTips::SetOutGameLevelEnd(&GameUtil::HideCrossPromoView);
    for (const auto& particle : roomParticle)
        if (particle)
            GameUtil::SmoothStopParticle(*particle);
}

void P000_MainScene::OnEnable() {
    TopGdprTips::Create();
}

void P000_MainScene::OpenBuild() {
    // This must happen before the panel is pushed, or its enter event would pass unheard. The exit
    // handler removes the registration, so each entry into build mode registers anew.
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->RegisterPanelEvent(
            buildPanel, [this] { OnEnterBuildChoosePanel(); }, [this] { OnExitBuildChoosePanel(); }, this);
}

void P000_MainScene::OnExitBuildChoosePanel() {
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->UnregisterPanelEvent(buildPanel, this);
}

void P000_MainScene::OnEnterBuildChoosePanel() {
    std::vector<const BuildTemplate*> offers;
    std::vector<ItemState> states;
    GetBuildChooseData(offers, states);
    BuildChooseViewModel* panel = BuildChooseViewModel::Instance();
    if (!panel)
        return;
    // Init also saves the offers, so a piece drawn here for an empty entry is still on offer at
    // the next opening.
    panel->Init(offers, states, RoomToUnlock());
    if (panel->buildChooseView)
        panel->buildChooseView->Init();
}

int P000_MainScene::RoomToUnlock() const {
    const PlayerDataAsset& record = *playermanager->playerData();
    if (!record.isNeedCheckRoomUnlock)
        return 0;
    const LevelTemplate* level = LevelTemplate::Tem(record.currentLevel);
    // With UnlockRoomCount 3 and 2 rooms recorded the result is 3; once 3 are recorded it is 0,
    // which Init takes as no room to open.
    return level && level->UnlockRoomCount > record.roomUnlockCount ? level->UnlockRoomCount : 0;
}

void P000_MainScene::GetBuildChooseData(std::vector<const BuildTemplate*>& buildDatas,
                                        std::vector<ItemState>& itemStateList) {
    if (!playermanager)
        playermanager = &GlobalManager::Instance().GetManager<PlayerManager>();
    PlayerDataAsset& record = *playermanager->playerData();
    if (record.isFirstInitBuildChoose) {
        // The flag changes only in memory here; the save follows in the view model's Init.
        record.isFirstInitBuildChoose = false;
        FirstInitBuildChooseData(buildDatas, itemStateList);
        return;
    }
    const std::vector<std::string> storedKeys = record.buildChooseKey;
    for (size_t index = 0; index < storedKeys.size(); ++index) {
        buildDatas.push_back(StoredOffer(storedKeys[index], storedKeys));
        // An older save may hold fewer states than keys; an offer without one is for coins.
        const bool hasState = index < record.buildChooseState.size();
        itemStateList.push_back(hasState ? static_cast<ItemState>(record.buildChooseState[index]) : ItemState::Gold);
    }
    if (static_cast<int>(buildDatas.size()) < offerCount)
        Refill(buildDatas, itemStateList);
}

void P000_MainScene::FirstInitBuildChooseData(std::vector<const BuildTemplate*>& buildDatas,
                                              std::vector<ItemState>& itemStateList) {
    for (const char* key : firstOffers) {
        const BuildTemplate* row = BuildTemplate::Tem(key);
        if (!row)
            Log::Error("默认装修不存在:{}", key);
        // A missing row is logged but still takes its place as an empty offer, so the panel keeps
        // three entries.
        buildDatas.push_back(row);
        itemStateList.push_back(ItemState::Gold);
    }
}

const BuildTemplate* P000_MainScene::StoredOffer(const std::string& key, const std::vector<std::string>& storedKeys) {
    const int progress = LevelProgress();
    if (key.empty() || key == BuildRandomTool::none)
        return BuildTemplate::Tem(BuildRandomTool::Instance().RandomBuildItem(storedKeys, progress));
    const BuildTemplate* stored = BuildTemplate::Tem(key);
    const PlayerDataAsset& record = *playermanager->playerData();
    // The level check holds for the first pass only: once completeCount is not 0, the stored piece
    // stands whatever its level. A key without a row gives null, an empty offer.
    if (!stored || record.currentLevel >= stored->unlockLevel || record.completeCount != 0)
        return stored;
    const BuildTemplate* replacement =
        BuildTemplate::Tem(BuildRandomTool::Instance().RandomBuildItem(storedKeys, progress));
    // For a stored piece of level 10 and a player at level 7, a replacement of level 6 is taken;
    // one of level 9 is refused and the stored piece stays.
    return replacement && replacement->unlockLevel <= record.currentLevel ? replacement : stored;
}

void P000_MainScene::Refill(std::vector<const BuildTemplate*>& buildDatas, std::vector<ItemState>& itemStateList) {
    Log::Error("装修数据出错，存储数据不足");
    const bool anyFree =
        std::find(itemStateList.begin(), itemStateList.end(), ItemState::GetFree) != itemStateList.end();
    std::vector<std::string> drawn;
    // Each round adds one entry even when the draw has no row, so the loop ends. One stored offer
    // leads to two draws, the first of them free unless the stored offer already is.
    for (int added = 0; static_cast<int>(buildDatas.size()) < offerCount; ++added) {
        drawn.push_back(BuildRandomTool::Instance().RandomBuildItem(drawn, LevelProgress()));
        buildDatas.push_back(BuildTemplate::Tem(drawn.back()));
        itemStateList.push_back(added == 0 && !anyFree ? ItemState::GetFree : ItemState::Gold);
    }
}

void P000_MainScene::UnlockRoomByData() {
    // A saved count beyond the rooms that exist opens them all; it must not walk through numbers without rooms.
    const int lastRoom = firstCoveredRoom + static_cast<int>(roomDirtyRoots.size()) - 1;
    // With three covers the last room is 4, so a saved count of 9 opens rooms 2 to 4; with no
    // covers it is 1 and the loop does not run.
    const int unlocked = std::min(playermanager->GetUnlockRoomCount(), lastRoom);
    for (int room = firstCoveredRoom; room <= unlocked; ++room)
        UnlockRoom(room, false);
}

void P000_MainScene::UnlockRoom(int roomNum, bool isEffect) {
    // Room 1 is open from the start and has no cover; a count of 0 or 1 asks for nothing.
    if (roomNum < firstCoveredRoom)
        return;
    const auto cover = static_cast<size_t>(roomNum - firstCoveredRoom);
    if (cover >= roomDirtyRoots.size()) {
        Log::Error("解锁房间出错，解锁第{}个房间", roomNum);
        return;
    }
    if (isEffect && cover < roomParticle.size() && roomParticle[cover])
        GameUtil::SmoothPlayParticle(*roomParticle[cover]);
    if (roomDirtyRoots[cover])
        roomDirtyRoots[cover]->SetActive(false);
}

VELMORA_COMPONENT(P000_MainScene);

} // namespace velmora
