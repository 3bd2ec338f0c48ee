/*
 * Holds the figures and pictures of a level's result, publishes them as bound properties and turns
 * button taps into pay, unlocks and the way out. `Init` fills the values and then starts the view.
 * Next or a paid video leads to `AccountEffect`, which pays the coins and then either opens the
 * reward popup or closes the panel. Both routes end in `CloseAccout`, which loads the room. Click
 * flags keep a choice from being taken twice, and a video that fails or pays nothing releases them
 * again.
 */
#include "screens/result/AccountViewModel.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/PropertyTable.h"
#include "flow/items/UnlockManager.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/scenes/LevelLoaderManager.h"
#include "framework/helpers/GameUtil.h"
#include "framework/text/Common.h"
#include "screens/coins/CoinViewModel.h"
#include "screens/coins/NewFlyCoins.h"
#include "screens/result/AccountView.h"
#include "services/ads/AdsManager.h"
#include "services/consent/TopGdprTips.h"
#include "services/tracking/BrightcaskHelper.h"

#include <algorithm>

namespace velmora {
namespace {

DataManager& Data() {
    return GlobalManager::Instance().GetManager<DataManager>(true);
}

bool CurrentLevelIsVIP() {
    return Data().CurrentLevelIsVIP();
}

// The numbers are sent as they are in the tracking event, so renumbering would change what
// recorded events mean.
enum class RewardStage { Shown = 0, VideoTapped = 1, VideoPaid = 2, NextTapped = 3 };

void TrackReward(RewardStage stage, const std::string& item) {
    BrightcaskHelper::Track(BrightcaskHelper::BK_EVENT_RewardedPopup, {static_cast<int>(stage), item});
}

} // namespace

// Looks the component up on first use and keeps it until `OnDisable` clears it. The result can be
// null, with a warning logged, so callers have to test it.
AccountViewModel* AccountViewModel::Instance() {
    if (!instance)
        instance = World::FindComponent<AccountViewModel>();
    if (!instance)
        Log::Warning("Can not find AccountPanel instance");
    return instance.Get();
}

// Two stars give 100 coins, or 100 × `vipFactor` on a VIP level. Anything below two gives 50.
int AccountViewModel::CoinsFor(int stars, bool vipLevel) {
    const int coins = stars >= 3 ? 200 : stars == 2 ? 100 : 50;
    return vipLevel ? coins * vipFactor : coins;
}

void AccountViewModel::Describe(Fields& fields) {
    fields("accoutView", accoutView);
    fields("particleRoot", particleRoot);
}

// The readers take the field's value when they are called, so a changed field still has to be
// announced to reach bound widgets.
void AccountViewModel::Publish(PropertyTable& properties) {
    properties.Read("CoinNum", [this] { return coinNum; });
    properties.Read("CoinNumText", [this] { return "+" + std::to_string(coinNum); });
    properties.Read("RewardCount", [this] { return rewardCount; });
    properties.Read("UnlockIcon", [this] { return unlockIcon; });
    properties.Read("UnlockBGIcon", [this] { return unlockBGIcon; });
    properties.Read("UnlockIconFillAmount", [this] { return unlockIconFillAmount; });
    properties.Read("GetIcon", [this] { return getIcon; });
    properties.Read("UnlockProgressText", [this] { return unlockProgressText; });
    properties.Read("FaceIcon", [this] { return faceIcon; });
    properties.Read("FaceText", [this] { return faceText; });
    // Accepts any component that sits on the view's object. A null, or an object without an
    // `AccountView`, leaves the present reference alone.
    properties.Write("AccountView", [this](Component* view) {
        if (AccountView* found = view ? view->Object().Get<AccountView>() : nullptr)
            accoutView = found;
    });
    properties.Write("ParticleRoot", [this](Component* root) {
        if (root)
            particleRoot = &root->Object();
    });
    for (const auto& [name, command] : commandByName)
        properties.Read(name, [command] { return command; });
}

void AccountViewModel::OnStart() {
    // `Publish` walks `commandByName`, so the commands have to exist before the source is
    // registered.
    CreateCommands();
    RegisterSource();
}

void AccountViewModel::OnDisable() {
    // Clears the shared pointer only if it points here, so disabling one panel does not drop
    // another that has taken its place.
    if (instance == this)
        instance = nullptr;
}

void AccountViewModel::CreateCommands() {
    const auto add = [this](std::string name, std::function<void()> execute, std::function<bool()> canExecute = {}) {
        // `commands` owns the objects and the map holds plain pointers to them. These stay valid
        // as the vector grows, because only the owning pointers move, not the commands.
        commands.push_back(std::make_unique<Command>(std::move(execute), std::move(canExecute)));
        commandByName[std::move(name)] = commands.back().get();
    };
    // The popup's buttons are switched off as it closes; a binder would switch them on again unless asked.
    const auto popupOpen = [this] { return !accoutView || accoutView->PopupButtonsEnabled(); };
    add("NextButton", [this] { NextClick(); });
    add("RewardButton", [this] { RewardClick(); });
    add("UnlockNextBtn", [this] { UnlockNextClick(); }, popupOpen);
    add("GetNextBtn", [this] { GetNextClick(); }, popupOpen);
    add("GetRewardButton", [this] { GetRewardClick(); }, popupOpen);
}

Command* AccountViewModel::CommandNamed(const std::string& name) const {
    const auto found = commandByName.find(name);
    return found == commandByName.end() ? nullptr : found->second;
}

// The star count is raised to at least 1, so a score of 0 still pays 50 coins on an ordinary
// level. The view starts last because it reads the reward row straight away.
void AccountViewModel::Init(AssetRef<Texture> tex, int star, std::function<void()> callback) {
    isClickAccountNext = false;
    isClickGetNext = false;
    isUnlocked = false;
    getStars = std::max(1, star);
    Set(coinNum, CoinsFor(getStars, CurrentLevelIsVIP()), "CoinNum");
    // This text is built from `coinNum` and has no field of its own, so it needs its own
    // announcement.
    Announce("CoinNumText");
    Set(rewardCount, std::to_string(coinNum * videoFactor), "RewardCount");
    SetReward(UnlockTemplate::Tem(Data().CurrentLevelKey()));
    if (accoutView)
        accoutView->AccountUIShow(std::move(tex), AccountView::photoMoveTime, getStars, std::move(callback));
}

// A level without a row counts as already unlocked, which makes `AccountEffect` skip the popup and
// close. A row with an empty item keeps the false that `Init` has set, so the popup still comes on
// an ordinary level.
void AccountViewModel::SetReward(const UnlockTemplate* row) {
    unlockdata = row;
    if (!row) {
        Log::Error("当前关卡:{},没有需解锁物品 ", Data().CurrentLevelKey());
        isUnlocked = true;
        return;
    }
    Set(unlockIcon, row->Silhouette, "UnlockIcon");
    Set(unlockBGIcon, row->Outline, "UnlockBGIcon");
    Set(getIcon, row->Model, "GetIcon");
    if (!row->Item.empty())
        isUnlocked = UnlockManager::Instance().IsUnlock(row->Item);
}

void AccountViewModel::NextClick() {
    // The same flag is tested by `RewardClick`, so the coins are paid through Next or through the
    // video, not both.
    if (isClickAccountNext)
        return;
    Common::PlaySoundEffect("Common:button");
    Log::Info("结算下一步");
    isClickAccountNext = true;
    AccountEffect();
}

void AccountViewModel::RewardClick() {
    Log::Info("RewardClick");
    if (isClickAccountNext)
        return;
    Log::Info("RewardClick okk");
    Common::PlaySoundEffect("Common:button");
    // Set before the ad is requested, so that taps on either button are ignored while the video is
    // up. If no video could be shown, it is released below and both buttons work again.
    isClickAccountNext = true;
    const bool shown = AdsManager::ShowRewardAds(AdsManager::ERewardVideoType::WatchVideoGetDoubleCoin, true, nullptr,
                                                 [this](bool reward) { RewardCallBack(reward); });
    if (!shown) {
        Log::Info("激励视频调用失败");
        Log::Info("激励视频调用失败");
        isClickAccountNext = false;
    }
}

void AccountViewModel::RewardCallBack(bool reward) {
    Log::Info("RewardClick 22");
    Log::Error("RV callback");
    if (reward) {
        Log::Info("RewardClick 33");
        Log::Error("RV callback ok");
        // Must be set before `AccountEffect`, which reads it to choose the amount.
        isWatchRV = true;
        AccountEffect();
        return;
    }
    Log::Info("RewardClick 44");
    // The video paid nothing, so the player may try again or take Next.
    isClickAccountNext = false;
}

// Without the counter's picture there is nowhere for a burst to fly, so the pay is booked at once rather than lost.
void AccountViewModel::AccountEffect() {
    // Three stars on an ordinary level pay 200, or 200 × `videoFactor` after a paid video, the
    // same product that `RewardCount` displays.
    const int coins = isWatchRV ? coinNum * videoFactor : coinNum;
    const CoinViewModel* counter = CoinViewModel::Instance();
    SceneObject* from = accoutView ? accoutView->coinIcon.Get() : nullptr;
    if (counter && counter->coinIcon && from) {
        NewFlyCoins::CreateCoins(from->Position(), counter->coinIcon->Position(), coins,
                                 World::Find("Canvas/Pop/PopRoot"), nullptr, nullptr, true);
    } else {
        Log::Error("获取coinIcon失败");
        NewFlyCoins::CreateCoins({}, {}, coins, nullptr, nullptr, nullptr, false);
    }
    // Leaves the coins time to fly before the panel changes.
    Tweens::After(*this, afterCoinsDelay, [this] {
        GameUtil::HideCrossPromoView();
        // Only a reward still locked on an ordinary level opens the popup. From there the popup's
        // own commands lead out, so this path returns without closing anything.
        if (!isUnlocked && !CurrentLevelIsVIP()) {
            if (accoutView)
                accoutView->ShowUnloclPopUnlockUI();
            return;
        }
        if (accoutView)
            accoutView->CloseAccount(closeTime);
        // Waits as long as the frame takes to shrink, so the room is loaded when the panel is
        // gone.
        Tweens::After(*this, closeTime, [this] { CloseAccout(); }).InUnscaledTime();
    }).InUnscaledTime();
}

std::string AccountViewModel::RewardItem() const {
    return accoutView ? accoutView->UnlockItem() : std::string();
}

// The shared way out of the popup: the same `closeTime` drives its closing and the wait before the
// room is loaded.
void AccountViewModel::CloseRewardAndLeave() {
    if (accoutView)
        accoutView->CloseUnlockPop(closeTime);
    Tweens::After(*this, closeTime, [this] { CloseAccout(); }).InUnscaledTime();
}

// Does nothing on a level without a reward row.
void AccountViewModel::GrantReward() {
    if (unlockdata)
        UnlockManager::Instance().SetPermanentUnlock(unlockdata->Item, false);
}

// Leaves without granting or tracking anything.
void AccountViewModel::UnlockNextClick() {
    CloseRewardAndLeave();
}

// Grants the item too, without a video. The paid route in `GetRewardCallBack` ends in the same two
// calls and differs in the stage it tracks.
void AccountViewModel::GetNextClick() {
    if (isClickGetNext)
        return;
    TrackReward(RewardStage::NextTapped, RewardItem());
    isClickGetNext = true;
    GrantReward();
    CloseRewardAndLeave();
}

void AccountViewModel::GetRewardClick() {
    if (isClickGetNext)
        return;
    // Tracked before the ad is requested, so a tap counts even when no video can be shown.
    TrackReward(RewardStage::VideoTapped, RewardItem());
    Common::PlaySoundEffect("Common:button");
    isClickGetNext = true;
    const bool shown = AdsManager::ShowRewardAds(AdsManager::ERewardVideoType::WatchVideoGetUnlockReward, true, nullptr,
                                                 [this](bool reward) { GetRewardCallBack(reward); });
    if (!shown) {
        Log::Info("GetRewardClick激励视频调用失败");
        isClickGetNext = false;
    }
}

void AccountViewModel::GetRewardCallBack(bool reward) {
    if (!reward) {
        // The popup stays open, and both of its reward buttons respond again.
        isClickGetNext = false;
        return;
    }
    TrackReward(RewardStage::VideoPaid, RewardItem());
    GrantReward();
    CloseRewardAndLeave();
}

// Reports the level as closed before the room is loaded, because that load ends the cake scene.
void AccountViewModel::CloseAccout() {
    TopGdprTips::RemoveOutGameLevelEnd();
    BrightcaskHelper::LevelClose();
    LevelLoaderManager::LoadScene(roomScene);
}

// With the row gone, `GrantReward` does nothing until the next `Init`. The coin figures and
// `isUnlocked` are left as they are, since `Init` writes them afresh.
void AccountViewModel::Restore() {
    unlockdata = nullptr;
    isClickGetNext = false;
    isWatchRV = false;
    isClickAccountNext = false;
    getStars = 0;
}

VELMORA_COMPONENT(AccountViewModel);

} // namespace velmora
