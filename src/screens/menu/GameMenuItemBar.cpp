/*
 * Fills the item bar for the current step and routes picks in it to that step's state. PushTool
 * discards the old entries, builds one per item, and selects the first. AddToolModel wires each
 * entry: its command and press handlers lead to OnSelectToolItem, which keeps a single entry
 * selected through lastCakeTool. An unlock made in the bar gives its entry a new sort key,
 * refreshes the view and moves the focus there.
 */
#include "engine/core/Log.h"
#include "flow/levels/DataManager.h"
#include "flow/settings/GameConfig.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/toasts/ToastViewModel.h"
#include "steps/ISelectaleState.h"
#include "tables/LevelTemplate.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {
namespace {

/// The bar's items: the step's own, then the extra ones that the level's row draws for the step.
SelectableItems ItemsOf(const ISelectaleState& state) {
    SelectableItems items;
    if (const SelectableItems* own = state.SelectableItems())
        items = *own;
    if (const LevelDefineAsset* level = state.LevelAsset().Get()) {
        const SelectableItems extra =
            level->LoadAdditionSelectItem(LevelTemplate::Tem(level->cakeName), state.StepIndex());
        items.insert(items.end(), extra.begin(), extra.end());
    }
    return items;
}

// A missing level or an index outside its steps yields Shape, which ScrollItemModel treats as a
// Build reward.
StepType StepTypeOf(const ISelectaleState& state) {
    const LevelDefineAsset* level = state.LevelAsset().Get();
    const int index = state.StepIndex();
    if (!level || index < 0 || index >= static_cast<int>(level->steps.size()))
        return StepType::Shape;
    return level->steps[static_cast<size_t>(index)].stepType;
}

} // namespace

bool GameMenuViewModel::ShowCakeTool() const {
    return cakeToolList.Count() >= 2 && curColorToolState && !inState;
}

void GameMenuViewModel::SetFocusToSelectIndex(int index) {
    focusToSelectIndex = index;
    Announce("FocusToSelectIndex");
}

void GameMenuViewModel::PushTool(ISelectaleState* colorToolState) {
    curColorToolState = colorToolState;
    // A null state clears the selection and hides the bar through ShowCakeTool, but leaves the
    // entries in the list.
    if (!colorToolState) {
        OnSelectToolItem(nullptr, false);
        Announce("ShowCakeTool");
        return;
    }
    const SelectableItems items = ItemsOf(*colorToolState);
    // Listeners are dropped while the old entries still exist, and lastCakeTool is reset so that
    // the next selection starts with no previous entry.
    for (const auto& model : cakeToolList.Items())
        model->DisposeModel();
    lastCakeTool = nullptr;
    cakeToolList.Clear();
    // Null when the state does not handle presses. It has to be set before the loop, because
    // AddToolModel reads it to decide whether to add press handlers.
    pressState = dynamic_cast<IPressSelectaleState*>(colorToolState);
    bool goldSeen = false;
    for (size_t position = 0; position < items.size(); ++position)
        AddToolModel(items[position], *colorToolState, static_cast<int>(position), goldSeen);
    if (GameConfig::enableAdditionSelect)
        AddPlaceholder();
    // The first entry is selected directly, without the unlock check that a click would go
    // through.
    if (cakeToolList.Count() > 0)
        OnSelectToolItem(&cakeToolList[0], false);
    if (pressState && cakeToolList.Count() > 0)
        pressState->OnPointDownItem(cakeToolList[0].NestData(), true);
    Announce("ShowCakeTool");
    StartRoutine(ShowSelects());
}

CakeToolModel& GameMenuViewModel::AddToolModel(const AssetRef<Asset>& item, ISelectaleState& state, int position,
                                               bool& goldSeen) {
    // The row is looked up by the asset's name; an entry without a row has no price or lock.
    const ScrollItemTemplate* row = item ? ScrollItemTemplate::Tem(item->name) : nullptr;
    auto made = std::make_unique<CakeToolModel>(row, item, &state);
    CakeToolModel& model = *made;
    model.StepType = StepTypeOf(state);
    model.StepIndex = state.StepIndex();
    Ref<CakeToolModel> entry = &model;
    model.SetSelectCommand(std::make_unique<Command>([this, entry] {
        // The state may build the bar anew from the pick, and this command with it, so nothing captured is read after.
        const Ref<CakeToolModel> picked = entry;
        GameMenuViewModel& menu = *this;
        if (!picked)
            return;
        menu.OnSelectToolItem(picked.Get(), false);
        if (picked)
            menu.SetFocusToSelectIndex(picked->Index);
    }));
    // Press handlers act only on entries that are effectively free, so pressing a locked one
    // starts nothing and leaves it to the click command. The state is captured as it is now, so a
    // later change of pressState does not redirect these handlers.
    if (IPressSelectaleState* press = pressState) {
        model.InputGetter().PointDown.Add(&model, [this, entry, press](SceneObject&, PointerEventData&) {
            if (!entry || entry->ScrollItemState() != ItemState::Nomal)
                return;
            OnSelectToolItem(entry.Get(), true);
            press->OnPointDownItem(entry->NestData(), false);
        });
        model.InputGetter().PointUp.Add(&model, [entry, press](SceneObject&, PointerEventData&) {
            if (entry && entry->ScrollItemState() == ItemState::Nomal)
                press->OnPointUpItem();
        });
    }
    model.SetSortIndex(position);
    if (model.IsSlotSelect()) {
        // goldSeen is shared by the whole loop, so only the first priced entry in build order gets
        // the mark: with states Nomal, Gold, Gold it is the second.
        if (model.ScrollItemState() == ItemState::Gold && !goldSeen)
            model.IsFirstSlotItem = true;
        goldSeen |= model.ScrollItemState() == ItemState::Gold;
        model.ItemNewUnlockCallBack.Add(this, [this](ScrollItemModel& unlocked) {
            auto& tool = static_cast<CakeToolModel&>(unlocked);
            ++totalNewUnlockCount;
            // The running count keeps unlocked items in the order of their unlocking: the first
            // gets key 10000, the second 10001. The key must be set before the refresh that sorts
            // by it, and Index is read only after that.
            tool.SetSortIndex(totalNewUnlockCount);
            RefreshCakeToolCollectionView();
            SetFocusToSelectIndex(tool.Index);
        });
    }
    return cakeToolList.Add(std::move(made));
}

void GameMenuViewModel::AddPlaceholder() {
    // Having neither row nor sort key, it reports noSortIndex and sorts behind the items that have
    // one. Its command only shows a toast.
    CakeToolModel& placeholder = cakeToolList.Emplace(nullptr, nullptr, nullptr);
    placeholder.SetSelectCommand(std::make_unique<Command>([] { ToastViewModel::ShowToastByKey("CheckPoint"); }));
}

Routine GameMenuViewModel::ShowSelects() {
    co_await Seconds(showSelectsResetDelay);
    showSelectsTrigger->Reset();
    co_await Seconds(showSelectsSetDelay);
    showSelectsTrigger->Set();
}

void GameMenuViewModel::OnSelectToolItem(CakeToolModel* model, bool isPress) {
    // Picking the selected entry again does nothing, so a click that follows a press on the same
    // entry does not select the item a second time.
    if (model == lastCakeTool.Get() || changeTool)
        return;
    if (lastCakeTool)
        lastCakeTool->SetIsSelect(false);
    lastCakeTool = model;
    if (!model)
        return;
    model->SetIsSelect(true);
    // A press only marks the entry, since its handler passes the item to the state itself. The
    // placeholder has no state to inform.
    if (!isPress && model->SelectableState)
        model->SelectableState->OnSelectSelectableItem(model->NestData());
}

void GameMenuViewModel::SetCakeToolCollectionView(CollectionView* view) {
    // The previous view loses its sorting and filter before the new one is stored, so it no longer
    // uses this menu's rules.
    if (cakeToolCollectionView) {
        cakeToolCollectionView->SetSort({});
        cakeToolCollectionView->SetFilter({});
    }
    cakeToolCollectionView = view;
    if (view) {
        view->SetSortOf<CakeToolModel>(&GameMenuViewModel::SortCakeToolItem);
        view->SetFilterOf<CakeToolModel>(&GameMenuViewModel::FilterCakeToolItem);
    }
    RefreshCakeToolCollectionView();
}

void GameMenuViewModel::RefreshCakeToolCollectionView() {
    if (cakeToolCollectionView)
        cakeToolCollectionView->Refresh();
}

// Compares instead of subtracting, because noSortIndex is the largest int: 2147483647 minus a free
// entry's -9000 would overflow.
int GameMenuViewModel::SortCakeToolItem(const CakeToolModel& left, const CakeToolModel& right) {
    const int a = left.SortIndex();
    const int b = right.SortIndex();
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool GameMenuViewModel::FilterCakeToolItem(const CakeToolModel& /*item*/) {
    return true;
}

} // namespace velmora
