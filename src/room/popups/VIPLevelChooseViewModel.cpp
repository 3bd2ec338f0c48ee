/*
 * Decides whether a VIP level can be offered and carries out the player's answer. PopVIPMenu looks
 * up the offer for a normal level and keeps it in vipLevelTemplateData, which the panel's enter
 * handler and both buttons then read. Taking the level goes through a rewarded advert whose result
 * arrives later in GetVIPLevelCallBack; declining goes through NextClick. Both answers set a
 * permanent unlock flag, which PopVIPMenu checks before it offers the level again.
 */
#include "room/popups/VIPLevelChooseViewModel.h"

#include "engine/ui/binding/PropertyTable.h"
#include "flow/items/UnlockManager.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/screens/ScreenManager.h"
#include "framework/text/Common.h"
#include "room/popups/VIPLevelChooseView.h"
#include "services/ads/AdsManager.h"
#include "tables/LevelTemplate.h"

#include <charconv>

namespace velmora {
namespace {

constexpr const char* servedPrefix = "_VIPLevel_";

// Reads the number at the start of the key: "12" gives 12, and a key that does not start with a
// number leaves the 0.
int LevelId(const std::string& key) {
    int id = 0;
    std::from_chars(key.data(), key.data() + key.size(), id);
    return id;
}

} // namespace

std::string VIPLevelChooseViewModel::ServedKey(int level) {
    return servedPrefix + std::to_string(level);
}

void VIPLevelChooseViewModel::Publish(PropertyTable& properties) {
    properties.Read("NextButton", [this] { return static_cast<Tracked*>(NextButton.get()); });
    properties.Read("GetVIPLevelButton", [this] { return static_cast<Tracked*>(GetVIPLevelButton.get()); });
    properties.Write("VIPLevelChooseView", [this](Component* view) {
        if (view)
            vipLevelChooseView = view->Object().Get<VIPLevelChooseView>();
    });
}

void VIPLevelChooseViewModel::OnStart() {
    dataManager = &GlobalManager::Instance().GetManager<DataManager>();
    // The commands are made before the source is registered, so that a read of the published
    // buttons after that finds them.
    NextButton = std::make_unique<Command>([this] { NextClick(); });
    GetVIPLevelButton = std::make_unique<Command>([this] { GetVIPLevelClick(); });
    RegisterSource();
}

bool VIPLevelChooseViewModel::PopVIPMenu(int levelID) {
    // Dropping the old offer first means that a lookup that fails cannot leave the buttons acting
    // on an earlier level.
    vipLevelTemplateData = nullptr;
    if (!GameConfig::enableVIPLevel || !dataManager)
        return false;
    vipLevelTemplateData = dataManager->GetSlotVIPLevelTemplateData(levelID);
    const AssetRef<LevelDefineAsset> definition = dataManager->GetSlotVIPLevel(levelID);
    if (!vipLevelTemplateData || !definition)
        return false;
    // The flag is written through ServedKey, which turns the key into a number and back. Both
    // spellings meet for a plain decimal key: "12" gives "_VIPLevel_12" either way.
    if (UnlockManager::Instance().IsUnlock(servedPrefix + vipLevelTemplateData->key))
        return false;
    if (vipLevelChooseView)
        vipLevelChooseView->StartRoutine(vipLevelChooseView->Init(definition));
    return true;
}

void VIPLevelChooseViewModel::OpenVipLevelChoosePanel() {
    ScreenManager* screens = ScreenManager::Instance();
    if (!screens)
        return;
    // The handlers are registered before the push, so that entering the panel can reach
    // OnEnterVipLevel; OnExitVipLevel removes them, and each opening registers them anew. The
    // offer has to be set by then, since entering without one presents nothing.
    screens->RegisterPanelEvent(
        VIPLevelChooseView::panelName, [this] { OnEnterVipLevel(); }, [this] { OnExitVipLevel(); }, this);
    screens->PushState(VIPLevelChooseView::panelName);
}

void VIPLevelChooseViewModel::OnEnterVipLevel() {
    if (vipLevelTemplateData && vipLevelChooseView && dataManager)
        vipLevelChooseView->StartRoutine(
            vipLevelChooseView->Init(dataManager->GetLevel(LevelId(vipLevelTemplateData->key))));
}

void VIPLevelChooseViewModel::OnExitVipLevel() {
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->UnregisterPanelEvent(VIPLevelChooseView::panelName, this);
}

void VIPLevelChooseViewModel::GetVIPLevelClick() {
    Common::PlaySoundEffect("Common:button");
    // The advert reports back later, when the popup may be gone with its scene, so the callback
    // holds a Ref and checks it.
    const Ref<VIPLevelChooseViewModel> popup = this;
    AdsManager::ShowRewardAds(AdsManager::ERewardVideoType::WatchVideoUnlockVIPLevel, true, {}, [popup](bool reward) {
        if (popup)
            popup->GetVIPLevelCallBack(reward);
    });
}

void VIPLevelChooseViewModel::GetVIPLevelCallBack(bool reward) {
    // Without the reward nothing changes: the popup stays open and the level is not marked as
    // served.
    if (!reward || !vipLevelTemplateData || !dataManager)
        return;
    const int level = LevelId(vipLevelTemplateData->key);
    dataManager->SetCurrentLevelKey(level);
    UnlockManager::Instance().SetPermanentUnlock(ServedKey(level), true);
    ClosePanel();
}

// Declining marks the offered VIP level as served, the flag that every reader of the offer looks at, so that it is not
// offered again.
void VIPLevelChooseViewModel::NextClick() {
    if (vipLevelTemplateData)
        UnlockManager::Instance().SetPermanentUnlock(ServedKey(LevelId(vipLevelTemplateData->key)), true);
    ClosePanel();
}

void VIPLevelChooseViewModel::ClosePanel() {
    if (vipLevelChooseView)
        vipLevelChooseView->ClosePanel();
}

VELMORA_COMPONENT(VIPLevelChooseViewModel);

} // namespace velmora
