/*
 * Keeps the build panel's offers and the progress record in step. Init replaces the list with the
 * offers that P000_MainScene supplies and stores them. Selecting an offer changes the decoration,
 * removes the offer and draws another into the same position. The list, buildChooseKey and
 * buildChooseState run parallel by position, so a change to the list is carried into the record
 * and saved. Start and Back hand over to MainSceneMenuViewModel.
 */
#include "room/offers/BuildChooseViewModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/PropertyTable.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "room/decoration/BuildingManager.h"
#include "room/hub/P000_MainScene.h"
#include "room/menu/MainSceneMenuViewModel.h"
#include "room/offers/BuildChooseView.h"
#include "room/offers/BuildRandomTool.h"
#include "services/ads/AdsManager.h"
#include "services/tracking/BrightcaskHelper.h"
#include "tables/BuildTemplate.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {
namespace {

const ScrollItemTemplate* ItemOf(const BuildTemplate* build) {
    return build ? ScrollItemTemplate::Tem(build->ItemID) : nullptr;
}

} // namespace

BuildChooseViewModel* BuildChooseViewModel::Instance() {
    if (!instance)
        instance = World::FindComponent<BuildChooseViewModel>();
    if (!instance)
        Log::Error("Can not find BuildChooseViewModel instance");
    return instance.Get();
}

void BuildChooseViewModel::Publish(PropertyTable& properties) {
    properties.Read("BuildToolList", [this] { return static_cast<Tracked*>(&buildToolList); });
    properties.Write("BuildToolCollectionView", [this](CollectionView* view) { SetBuildToolCollectionView(view); });
    properties.Write("BuildChooseView", [this](Component* view) {
        if (view)
            buildChooseView = view->Object().Get<BuildChooseView>();
    });
    properties.Field("ShowBuildChoose", showBuildChoose);
    properties.Field("ShowBuildStart", showBuildStart);
    properties.Field("ShowBuildBack", showBuildBack);
    properties.Read("StartButton", [this] { return static_cast<Tracked*>(StartButton.get()); });
    properties.Read("BackButton", [this] { return static_cast<Tracked*>(BackButton.get()); });
}

void BuildChooseViewModel::SetBuildToolCollectionView(CollectionView* view) {
    if (buildToolCollectionView) {
        buildToolCollectionView->SetSort({});
        buildToolCollectionView->SetFilter({});
    }
    buildToolCollectionView = view;
    if (!view)
        return;
    // A negative difference puts the left offer first, so the view shows the offers by rising
    // SortIndex.
    view->SetSortOf<BuildToolModel>(
        [](const BuildToolModel& left, const BuildToolModel& right) { return left.SortIndex - right.SortIndex; });
    view->SetFilter({});
    view->Refresh();
}

void BuildChooseViewModel::OnCreate() {
    instance = this;
}

void BuildChooseViewModel::OnStart() {
    // The commands must exist before RegisterSource, since the bindings read them from the
    // published properties.
    StartButton = std::make_unique<Command>([this] { StartClick(); });
    BackButton = std::make_unique<Command>([this] { BackClick(); });
    if (SceneObject* base = World::Find(P000_MainScene::objectName))
        mainScene = base->Get<P000_MainScene>();
    RegisterSource();
}

PlayerDataAsset& BuildChooseViewModel::Record() const {
    return *GlobalManager::Instance().GetManager<PlayerManager>().playerData();
}

void BuildChooseViewModel::SaveRecord() const {
    GlobalManager::Instance().GetManager<PlayerManager>().Save();
}

void BuildChooseViewModel::ShowToast(const std::string& key) {
    if (AdsManager::showToastByKey)
        AdsManager::showToastByKey(key);
}

void BuildChooseViewModel::Init(const std::vector<const BuildTemplate*>& buildData,
                                const std::vector<ItemState>& itemStateList, int unlockRoomNum) {
    ClearBuildToolList();
    std::vector<std::string> keys;
    std::vector<int> states;
    for (size_t index = 0; index < buildData.size(); ++index) {
        const ItemState state = index < itemStateList.size() ? itemStateList[index] : ItemState::Gold;
        BuildToolModel& offer = buildToolList.Add(MakeOffer(buildData[index], state, static_cast<int>(index)));
        keys.push_back(offer.Key());
        states.push_back(static_cast<int>(state));
    }
    PlayerDataAsset& record = Record();
    // Both lists are rewritten whole, so a record that held fewer states than keys is even again
    // after this.
    record.buildChooseKey = keys;
    record.buildChooseState = states;
    SaveRecord();
    Set(showBuildChoose, true, "ShowBuildChoose");
    if (unlockRoomNum != 0) {
        // With the count saved, RoomToUnlock gives 0 until a level row asks for more rooms, so the
        // effect is not repeated at the next opening.
        record.roomUnlockCount = unlockRoomNum;
        SaveRecord();
        if (mainScene)
            mainScene->UnlockRoom(unlockRoomNum, true);
    }
}

std::unique_ptr<BuildToolModel> BuildChooseViewModel::MakeOffer(const BuildTemplate* data, ItemState state,
                                                                int sortIndex) {
    // The callbacks hold a Ref and test it, as they may run after the panel is gone. The downcast
    // in the click check holds because that check is given only to BuildToolModel objects.
    const Ref<BuildChooseViewModel> panel = this;
    auto offer = std::make_unique<BuildToolModel>(ItemOf(data), data, state, [panel](const ScrollItemModel& model) {
        return panel && panel->CheckCanClick(static_cast<const BuildToolModel&>(model));
    });
    // An offer without a row gets no level flag; CheckCanClick turns it away for its missing item
    // before it looks at the level.
    if (data)
        offer->SetLevelEnough(P000_MainScene::LevelProgress() >= data->unlockLevel);
    offer->SortIndex = sortIndex;
    // The purchase that runs the command goes on in the model after it, and taking the offer destroys the model: the
    // offer is taken once that call has returned.
    const Ref<BuildToolModel> model = offer.get();
    offer->SetSelectCommand(std::make_unique<Command>([panel, model] {
        Tweens::After(0.f, [panel, model] {
            if (panel && model)
                panel->OnSelectToolItem(*model);
        });
    }));
    return offer;
}

bool BuildChooseViewModel::CheckCanClick(const BuildToolModel& model) const {
    if (!model.SheetData()) {
        ShowToast("ComingSoon");
        return false;
    }
    if (model.LevelEnough())
        return true;
    ShowToast("LevelLimit");
    return false;
}

void BuildChooseViewModel::OnSelectToolItem(BuildToolModel& model) {
    // The command runs later than the click check, so the item is tested again before it is
    // dereferenced.
    if (!model.SheetData()) {
        ShowToast("ComingSoon");
        return;
    }
    if (mainScene && mainScene->m_BuildingManager)
        mainScene->m_BuildingManager->ChangeBuild(
            model.SheetData()->Type, model.SheetData()->ResUrl, model.BuildData()->key,
            static_cast<BuildingManager::BuildReplaceType>(model.BuildData()->replaceType),
            static_cast<BuildingManager::BuildGruopType>(model.BuildData()->groupType), true,
            model.SheetData()->ParticalResUrl);
    // Position and key are read while the model is still in the list. RemoveAt destroys it, so
    // model must not be used after that line.
    const int position = buildToolList.IndexOf(model);
    RemoveFromRecord(model, position);
    model.DisposeModel();
    buildToolList.RemoveAt(position);
    RandomGetOneBuild(position);
}

// Two offers may hold the same piece; the one taken is the one at the tapped position, so its entry goes, not the
// first with that key.
void BuildChooseViewModel::RemoveFromRecord(const BuildToolModel& model, int position) {
    PlayerDataAsset& record = Record();
    const std::string key = model.Key();
    auto& keys = record.buildChooseKey;
    auto& states = record.buildChooseState;
    // For keys A, B, A and a tap at position 2, find stops at 0 and the next test moves the choice
    // to 2. The result of find serves when the position does not hold the key.
    auto at = std::find(keys.begin(), keys.end(), key);
    if (position >= 0 && position < static_cast<int>(keys.size()) && keys[static_cast<size_t>(position)] == key)
        at = keys.begin() + position;
    if (at == keys.end()) {
        Log::Error("buildModel error:{}", key);
        return;
    }
    const auto index = at - keys.begin();
    keys.erase(at);
    // Fewer states than keys may be stored, so a state is erased only if this index has one.
    if (index < static_cast<std::ptrdiff_t>(states.size()))
        states.erase(states.begin() + index);
    SaveRecord();
}

void BuildChooseViewModel::RandomGetOneBuild(int num) {
    std::vector<std::string> offered;
    bool anyFree = false;
    // The taken offer has already left the list, so anyFree speaks of the remaining ones; taking
    // the only free offer therefore leads to a new free one.
    for (const auto& offer : buildToolList.Items()) {
        if (offer->BuildData())
            offered.push_back(offer->BuildData()->key);
        anyFree |= offer->SheetDataState == ItemState::GetFree;
    }
    const std::string key = BuildRandomTool::Instance().RandomBuildItem(offered, P000_MainScene::LevelProgress());
    BuildToolListAdd(BuildTemplate::Tem(key), ItemState::Gold, num);
    // This runs after the new offer is in the list, so that one may become the free one too.
    if (!anyFree)
        ReRandomState();
}

void BuildChooseViewModel::BuildToolListAdd(const BuildTemplate* data, ItemState state, int num) {
    // Reusing the freed position as SortIndex keeps the sequence whole: taking 1 from 0, 1, 2
    // leaves 0, 2, and the new offer brings 1 back.
    BuildToolModel& offer = buildToolList.Insert(num, MakeOffer(data, state, num));
    if (buildToolCollectionView)
        buildToolCollectionView->Refresh();
    PlayerDataAsset& record = Record();
    // Each stored list is clamped by its own size, since it may be shorter than the offers:
    // position 2 with a single stored state inserts at 1.
    const auto keyAt = std::min(static_cast<size_t>(num), record.buildChooseKey.size());
    const auto stateAt = std::min(static_cast<size_t>(num), record.buildChooseState.size());
    record.buildChooseKey.insert(record.buildChooseKey.begin() + static_cast<std::ptrdiff_t>(keyAt), offer.Key());
    record.buildChooseState.insert(record.buildChooseState.begin() + static_cast<std::ptrdiff_t>(stateAt),
                                   static_cast<int>(state));
    SaveRecord();
}

void BuildChooseViewModel::ReRandomState() {
    if (buildToolList.Count() == 0)
        return;
    // The result is used as an index, so the upper end must be exclusive: three offers allow 0 to
    // 2.
    const int position = Random::Range(0, buildToolList.Count());
    BuildToolModel& offer = buildToolList[position];
    offer.ChangeDataState(ItemState::GetFree);
    PlayerDataAsset& record = Record();
    if (position < static_cast<int>(record.buildChooseState.size()))
        record.buildChooseState[static_cast<size_t>(position)] = static_cast<int>(ItemState::GetFree);
    SaveRecord();
}

void BuildChooseViewModel::ClearBuildToolList() {
    for (const auto& offer : buildToolList.Items())
        offer->DisposeModel();
    buildToolList.Clear();
}

void BuildChooseViewModel::StartClick() {
    // Replaces the value that the menu set at scene start, so it has to come before StartGame
    // begins the load.
    BrightcaskHelper::startType = BrightcaskHelper::LevelStartType::BuildMenuEnter;
    if (MainSceneMenuViewModel* menu = MainSceneMenuViewModel::Instance())
        menu->StartGame();
}

void BuildChooseViewModel::BackClick() {
    if (MainSceneMenuViewModel* menu = MainSceneMenuViewModel::Instance())
        menu->ClickBackToGuest();
}

VELMORA_COMPONENT(BuildChooseViewModel);

} // namespace velmora
