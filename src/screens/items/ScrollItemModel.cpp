/*
 * Derives an entry's lock state from its table row and drives a click through to selection or
 * unlock. A base state is fixed at construction, and ScrollItemState overlays the unlocks on it
 * each time it is asked, so the base state still tells that an item once was locked.
 * OnClickSheetData either runs the owner's selection or starts the coin or video path, and both
 * paths end in SetItemUnlockAndUse. While such a path waits for its callback, inPurchaseState
 * refuses further clicks. Callbacks hold a Ref to the entry and test it, since the entry may be
 * destroyed before they run.
 */
#include "screens/items/ScrollItemModel.h"

#include "engine/core/Names.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "screens/coins/CoinViewModel.h"
#include "screens/coins/NewFlyCoins.h"
#include "screens/toasts/ToastViewModel.h"
#include "services/ads/AdsBridge.h"
#include "services/tracking/BrightcaskHelper.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {
namespace {

constexpr int coinMethod = 1;
constexpr int videoMethod = 2;
constexpr int failedAction = 3;

SceneObject* PopRoot() {
    SceneObject* canvas = World::Find("Canvas");
    return canvas ? canvas->Find("Pop/PopRoot") : nullptr;
}

Vec3 CoinCounterPosition() {
    const CoinViewModel* counter = CoinViewModel::Instance();
    return counter && counter->coinIcon ? counter->coinIcon->Position() : Vec3(0.f);
}

} // namespace

ScrollItemModel::ScrollItemModel(const ScrollItemTemplate* scrollData, ClickGate canClickSheetData)
    : playerManager(&GlobalManager::Instance().GetManager<PlayerManager>()),
      sheetData(scrollData),
      canClickSheetData(std::move(canClickSheetData)) {
    // Without a row there is no key to match, so the entry keeps its default Nomal state and does
    // not listen for unlocks.
    if (sheetData) {
        SheetDataState = StateOfRow(*sheetData);
        UnlockManager::Instance().OnUnlockedCallBack.Add(this, &ScrollItemModel::OnUnlockChanged);
    }
    playerManager->coinChange.Add(this, &ScrollItemModel::RefreshByCoinChange);
}

ScrollItemModel::ScrollItemModel(const ScrollItemTemplate* scrollData, ItemState forceState,
                                 ClickGate canClickSheetData)
    : ScrollItemModel(scrollData, std::move(canClickSheetData)) {
    // The delegated constructor has already set the state from the row and subscribed; only the
    // base state is replaced here. An unlock of the row's key still makes the effective state
    // Nomal.
    SheetDataState = forceState;
}

// The coin handler dies with this model by itself; the player's manager may have gone first, at the end of a run.
ScrollItemModel::~ScrollItemModel() {
    UnlockManager::Instance().OnUnlockedCallBack.RemoveAll(this);
}

// The order of the tests decides when a row sets several fields: a gift row with a price of 50 is
// Gift, and a priced row with a level condition is LevelLock until its key is unlocked. Only a row
// that passes every test is Nomal.
ScrollItemModel::ItemState ScrollItemModel::StateOfRow(const ScrollItemTemplate& row) {
    if (row.IsGift)
        return ItemState::Gift;
    if (!row.LevelCondition.empty())
        return ItemState::LevelLock;
    if (row.Costed > 0)
        return ItemState::Gold;
    if (row.CanGetFree)
        return ItemState::GetFree;
    return row.IsLocked ? ItemState::Locked : ItemState::Nomal;
}

std::string ScrollItemModel::Key() const {
    return sheetData ? sheetData->key : std::string();
}

std::string ScrollItemModel::NameableName() const {
    return sheetData ? sheetData->key : "NonSheetDataItem";
}

bool ScrollItemModel::EnableCoinNotEnoughUseAdUnlock() const {
    return GameConfig::enableCoinNotEnoughUseAdUnlock;
}

void ScrollItemModel::DisposeModel() {
    ItemNewUnlockCallBack.Clear();
}

// With a row, the published command wraps the owner's one, so a click goes through
// OnClickSheetData and reaches validCommand only if the entry is free or gets unlocked. Without a
// row, SelectCommand falls back to validCommand itself. The old wrapper is dropped first, so that
// a null command leaves none behind.
void ScrollItemModel::SetSelectCommand(std::unique_ptr<Command> command) {
    validCommand = std::move(command);
    seleclCommand.reset();
    if (!sheetData || !validCommand)
        return;
    seleclCommand = std::make_unique<Command>([this] { OnClickSheetData([this] { validCommand->Execute(); }); },
                                              [this] { return validCommand->CanExecute(); });
}

int ScrollItemModel::CoinCount() const {
    return sheetData ? sheetData->Costed : 0;
}

// True for every state but Gold, so an entry that is already unlocked never counts as too
// expensive.
bool ScrollItemModel::CoinEnough() const {
    return ScrollItemState() != ItemState::Gold || playerManager->GetCoins() >= CoinCount();
}

// SheetDataState is left untouched by an unlock; IsNew depends on that to recognise an item that
// began locked.
ScrollItemModel::ItemState ScrollItemModel::ScrollItemState() const {
    if (SheetDataState == ItemState::Nomal || (sheetData && UnlockManager::Instance().IsUnlock(sheetData->key)))
        return ItemState::Nomal;
    return SheetDataState;
}

std::string ScrollItemModel::IconPath() const {
    return sheetData ? sheetData->Icon : std::string();
}

// Three conditions must hold: the base state was not Nomal, the effective state now is, and the
// key has not been marked as used. An item that was free from the start is therefore never new.
bool ScrollItemModel::IsNew() const {
    if (SheetDataState == ItemState::Nomal || ScrollItemState() != ItemState::Nomal)
        return false;
    return !UnlockManager::Instance().GetUsed(Key());
}

// StepIndex counts from zero and the text from one, so index 2 gives a name that starts with "3_".
std::string ScrollItemModel::BKStepType() const {
    return std::to_string(StepIndex + 1) + "_" + std::string(EnumName(StepType));
}

bool ScrollItemModel::IsSlotSelect() const {
    return sheetData && !sheetData->UnlockKey.empty();
}

bool ScrollItemModel::GoldUseGetFreeUnlock() const {
    return GameConfig::enableCoinNotEnoughUseAdUnlock && IsSlotSelect();
}

// Step types without a case of their own, Shape among them, count as Build, which also decides the
// event that UnlockReport sends.
AdsManager::ERewardVideoType ScrollItemModel::RewardType() const {
    using Reward = AdsManager::ERewardVideoType;
    switch (StepType) {
    case velmora::StepType::Placement: return Reward::Placement;
    case velmora::StepType::Squeeze: return Reward::Squeeze;
    case velmora::StepType::Sprinkle: return Reward::Sprinkle;
    case velmora::StepType::Paint: return Reward::Paint;
    default: return Reward::Build;
    }
}

void ScrollItemModel::ChangeSheetDataState(ItemState forceState) {
    SheetDataState = forceState;
}

int ScrollItemModel::GetCostSetting() const {
    return CoinCount();
}

bool ScrollItemModel::GetGetFreeSetting() const {
    return sheetData && sheetData->CanGetFree;
}

bool ScrollItemModel::GetLockSetting() const {
    return sheetData && sheetData->IsLocked;
}

void ScrollItemModel::OnClickSheetData(const std::function<void()>& clickAction) {
    // The owner's gate is asked first and may be empty, which lets every click through. A click
    // during a running unlock is dropped, so one entry cannot be paid for twice.
    if ((canClickSheetData && !canClickSheetData(*this)) || inPurchaseState)
        return;
    switch (ScrollItemState()) {
    case ItemState::Nomal: {
        // The key is copied before the selection runs, because the selection may destroy this
        // entry and the use must still be recorded afterwards.
        const std::string key = Key();
        const Ref<ScrollItemModel> self = this;
        clickAction();
        UnlockManager::Instance().SetTemporaryUsed(key);
        // The owner's selection may have rebuilt its list, and this entry with it.
        if (self)
            AnnounceState();
        break;
    }
    case ItemState::GetFree: WatchRVGetFree(); break;
    // A priced entry takes the video path only if the setting is on and the row has an unlock key.
    // The badges in Publish use the same test, so what the view shows matches what the click does.
    case ItemState::Gold:
        if (GoldUseGetFreeUnlock())
            WatchRVGetFree();
        else
            BuyWithCoins();
        break;
    case ItemState::Locked:
    case ItemState::Gift:
    case ItemState::LevelLock: break;
    }
}

// Checks the balance, takes the price and then completes the unlock, either directly or through
// the callback of CreateCoins. With too few coins only a toast appears and the entry stays
// clickable.
void ScrollItemModel::BuyWithCoins() {
    const int price = CoinCount();
    if (playerManager->GetCoins() < price) {
        ToastViewModel::ShowToastByKey("CoinNotEnoigh");
        return;
    }
    // Set before the coins are booked, because the completion clears it and may run inside the
    // CreateCoins call; setting it afterwards could leave the entry blocked.
    inPurchaseState = true;
    Ref<ScrollItemModel> self = this;
    const auto completion = [self] {
        if (!self)
            return;
        const std::function<void()> report = self->UnlockReport(coinMethod);
        self->inPurchaseState = false;
        self->SetItemUnlockAndUse();
        report();
    };
    // Without a target to fly to, the price is taken from the player's manager and the completion
    // is called by hand.
    if (!FlyCoinTF) {
        playerManager->CostCoins(price);
        completion();
        return;
    }
    // A negative value spends, so a price of 30 is passed as -30. With the effect flag false the
    // amount is booked at once, without a burst.
    NewFlyCoins::CreateCoins(CoinCounterPosition(), FlyCoinTF->Position(), -price, PopRoot(), completion, nullptr,
                             false);
}

void ScrollItemModel::WatchRVGetFree() {
    // With this setting on, the item is unlocked without a video, and no unlock report is sent.
    if (GameConfig::enableFreeToGetAdSelectItem) {
        inPurchaseState = false;
        SetItemUnlockAndUse();
        return;
    }
    const AdsManager::ERewardVideoType rewardType = RewardType();
    if (GetFreeRewardVideoRead()) {
        // Set before the video is requested, so that the callback, whenever it comes, finds the
        // flag set and clears it. A video closed without a reward only clears the flag and leaves
        // the item locked.
        inPurchaseState = true;
        Ref<ScrollItemModel> self = this;
        const bool shown = AdsManager::ShowRewardAds(rewardType, false, nullptr, [self](bool rewarded) {
            if (!self)
                return;
            self->inPurchaseState = false;
            if (rewarded) {
                const std::function<void()> report = self->UnlockReport(videoMethod);
                self->SetItemUnlockAndUse();
                report();
            }
        });
        // A refused video never closes, so the entry would ignore every later click.
        if (!shown)
            inPurchaseState = false;
        return;
    }
    // No video is ready: reachability picks both the toast and the failure reason that is tracked,
    // so the two agree.
    const bool online = Network::IsReachable();
    ToastViewModel::ShowToastByKey(online ? "NotReady" : "NotNetwork");
    BrightcaskHelper::SetAdsGameState();
    BrightcaskHelper::TrackADS(
        EnumName(AdsManager::EAdsType::rewardedVideo), failedAction, static_cast<int>(rewardType),
        online ? BrightcaskHelper::ADS_FAILED::NotReady : BrightcaskHelper::ADS_FAILED::NetworkNotReachable);
}

bool ScrollItemModel::GetFreeRewardVideoRead() const {
    return AdsBridge::IsGetFreeRewardVideoReady(false, "");
}

// The unlock comes first, so that the selection already sees a free item. The owner's command is
// run directly, past the click gate and the state check. The use is recorded next, which makes
// IsNew false by the time the views are told, and listeners for new unlocks hear of it last, if
// the entry still exists.
void ScrollItemModel::SetItemUnlockAndUse() {
    if (sheetData)
        UnlockManager::Instance().SetPermanentUnlock(*sheetData, true);
    const std::string key = Key();
    const Ref<ScrollItemModel> self = this;
    if (validCommand)
        validCommand->Execute();
    UnlockManager::Instance().SetTemporaryUsed(key);
    if (!self)
        return;
    AnnounceState();
    ItemNewUnlockCallBack.Raise(*this);
}

// Made before the unlock, whose selection may rebuild the owner's list and this entry with it.
std::function<void()> ScrollItemModel::UnlockReport(int method) const {
    // Build rewards are tracked by key and method, the others also by step. The values are
    // captured by copy, so the report can run after this entry is gone.
    if (RewardType() == AdsManager::ERewardVideoType::Build)
        return [key = Key(), method] { BrightcaskHelper::Track("decoration", {key, method}); };
    return [step = BKStepType(), key = Key(), method] { BrightcaskHelper::Track("getColor", {step, key, method}); };
}

void ScrollItemModel::RefreshByCoinChange() {
    Announce("GoldUseGetFreeUnlock");
    Announce("CoinEnough");
}

// Every entry hears of every unlock, so those with another key are filtered out here.
void ScrollItemModel::OnUnlockChanged(const std::string& key) {
    if (sheetData && key == sheetData->key)
        AnnounceState();
}

// These properties all derive from the effective state; another one derived from it has to be
// announced here too, or its views keep the old value.
void ScrollItemModel::AnnounceState() {
    Announce("ScrollItemState");
    Announce("IsNew");
    Announce("PriceBadge");
    Announce("VideoBadge");
    Announce("LockBadge");
    Announce("CoinEnough");
}

void ScrollItemModel::Publish(PropertyTable& properties) {
    // Publishes the row's key, not the row; it is empty for an entry without one.
    properties.Read("SheetData", [this] { return Key(); });
    properties.Read("SelectCommand", [this] { return static_cast<Tracked*>(SelectCommand()); });
    properties.Read("InputGetter", [this] { return static_cast<Tracked*>(inputGetter.get()); });
    properties.Write("FlyCoinTF", [this](Component* anchor) { FlyCoinTF = anchor ? &anchor->Object() : nullptr; });
    properties.Read("CoinCount", [this] { return CoinCount(); });
    properties.Read("CoinCountText", [this] { return std::to_string(CoinCount()); });
    properties.Read("CoinEnough", [this] { return CoinEnough(); });
    properties.Read("ScrollItemState", [this] { return static_cast<int>(ScrollItemState()); });
    properties.Read("EnableCoinNotEnoughUseAdUnlock", [this] { return EnableCoinNotEnoughUseAdUnlock(); });
    properties.Read("IconPath", [this] { return IconPath(); });
    properties.Read("IsNew", [this] { return IsNew(); });
    properties.Read("SheetDataState", [this] { return static_cast<int>(SheetDataState); });
    properties.Read("StepType", [this] { return static_cast<int>(StepType); });
    properties.Read("StepIndex", [this] { return StepIndex; });
    properties.Read("IsFirstSlotItem", [this] { return IsFirstSlotItem; });
    properties.Read("BKStepType", [this] { return BKStepType(); });
    properties.Read("IsSlotSelect", [this] { return IsSlotSelect(); });
    properties.Read("GoldUseGetFreeUnlock", [this] { return GoldUseGetFreeUnlock(); });
    // The badges that the entry views show, so that a view needs no logic of its own.
    properties.Read("PriceBadge", [this] { return ScrollItemState() == ItemState::Gold && !GoldUseGetFreeUnlock(); });
    // For a Gold entry exactly one of the price and video badges is true, depending on
    // GoldUseGetFreeUnlock.
    properties.Read("VideoBadge", [this] {
        const ItemState state = ScrollItemState();
        return state == ItemState::GetFree || (state == ItemState::Gold && GoldUseGetFreeUnlock());
    });
    properties.Read("LockBadge", [this] {
        const ItemState state = ScrollItemState();
        return state == ItemState::Locked || state == ItemState::Gift || state == ItemState::LevelLock;
    });
}

} // namespace velmora
