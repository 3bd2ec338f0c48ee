#pragma once

#include "cake/level/StepDefine.h"
#include "engine/core/Event.h"
#include "engine/ui/binding/Bindable.h"
#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ViewItems.h"
#include "framework/input/BindingInputGetter.h"
#include "room/offers/ItemState.h"
#include "services/ads/AdsManager.h"

#include <functional>
#include <memory>

namespace velmora {

class PlayerManager;
struct ScrollItemTemplate;

/// One entry of a scrolling item list, tied to its row of the selectable-item table: it works out the entry's lock
/// state from the row and the unlocks, and turns a click on a locked entry into its unlock path (coins or a rewarded
/// video), after which the item is unlocked for good, selected, and reported. A click on a free entry runs the owner's
/// select command. Owned by the list that shows it; it follows coin and unlock changes until it is destroyed.
class ScrollItemModel : public BindableObject, public NameableViewItem {
public:
    using ItemState = velmora::ItemState;
    /// The owner's click gate: false refuses the click.
    using ClickGate = std::function<bool(const ScrollItemModel&)>;

    /// The largest int, the sort key of an entry that has none.
    static constexpr int noSortIndex = 2147483647;

    /// The row may be null: the entry then has no lock state and no unlock path.
    ScrollItemModel(const ScrollItemTemplate* scrollData, ClickGate canClickSheetData);
    ScrollItemModel(const ScrollItemTemplate* scrollData, ItemState forceState, ClickGate canClickSheetData);
    ~ScrollItemModel() override;

    /// The row's key, or "NonSheetDataItem"; the list names the entry's view after it.
    std::string NameableName() const override;
    /// Whether an entry that coins would unlock is unlocked by a video instead.
    virtual bool EnableCoinNotEnoughUseAdUnlock() const;
    /// Forgets who listens for unlocks, before the owner rebuilds its list.
    virtual void DisposeModel();

    const ScrollItemTemplate* SheetData() const { return sheetData; }
    /// The command that the view runs on a click.
    Command* SelectCommand() const { return seleclCommand ? seleclCommand.get() : validCommand.get(); }
    /// Keeps the owner's command; an entry with a row publishes one that runs its unlock check first.
    void SetSelectCommand(std::unique_ptr<Command> command);
    BindingInputGetter& InputGetter() const { return *inputGetter; }
    /// The price in coins.
    int CoinCount() const;
    bool CoinEnough() const;
    /// The effective state: free once the row's key is unlocked, whatever the base state.
    ItemState ScrollItemState() const;
    std::string IconPath() const;
    /// An item that was lockable, is unlocked and has not been picked yet.
    bool IsNew() const;
    /// "<step number>_<step type>", as tracking names the step.
    std::string BKStepType() const;
    /// The row has an unlock key.
    bool IsSlotSelect() const;
    /// Coin-priced entries are unlocked by video instead.
    bool GoldUseGetFreeUnlock() const;
    AdsManager::ERewardVideoType RewardType() const;

    void ChangeSheetDataState(ItemState forceState);
    int GetCostSetting() const;
    bool GetGetFreeSetting() const;
    bool GetLockSetting() const;

    /// A click on the entry; `clickAction` is the owner's selection.
    void OnClickSheetData(const std::function<void()>& clickAction);
    void WatchRVGetFree();
    void SetItemUnlockAndUse();
    bool GetFreeRewardVideoRead() const;
    /// An unlock is under way: clicks are ignored until the coins are taken or the video has closed.
    bool InPurchaseState() const { return inPurchaseState; }

    void RefreshByCoinChange();
    void OnUnlockChanged(const std::string& key);

    /// Raised after an unlock made through this entry.
    Event<ScrollItemModel&> ItemNewUnlockCallBack;
    /// Where the bought coins fly to; set by the view.
    Ref<SceneObject> FlyCoinTF;
    ItemState SheetDataState = ItemState::Nomal;
    velmora::StepType StepType = velmora::StepType::Shape;
    int StepIndex = 0;
    /// The first coin-priced entry of the item bar.
    bool IsFirstSlotItem = false;

protected:
    void Publish(PropertyTable& properties) override;
    /// Tells the views that the effective state, and all that follows from it, may have changed.
    void AnnounceState();
    std::string Key() const;

private:
    static ItemState StateOfRow(const ScrollItemTemplate& row);
    void BuyWithCoins();
    std::function<void()> UnlockReport(int method) const;

    PlayerManager* playerManager = nullptr;
    const ScrollItemTemplate* sheetData = nullptr;
    std::unique_ptr<Command> validCommand;
    std::unique_ptr<Command> seleclCommand;
    std::unique_ptr<BindingInputGetter> inputGetter = std::make_unique<BindingInputGetter>();
    bool inPurchaseState = false;
    ClickGate canClickSheetData;
};

} // namespace velmora
