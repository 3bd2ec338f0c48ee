#pragma once

#include "engine/ui/binding/CollectionView.h"
#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ObservableList.h"
#include "engine/ui/binding/ViewModel.h"
#include "room/offers/BuildToolModel.h"

#include <memory>

namespace velmora {

class BuildChooseView;
class P000_MainScene;
class PlayerDataAsset;

/// The build panel's view model: the three furniture offers, taking one, drawing its replacement and keeping one offer
/// free for a rewarded advert, all mirrored in the progress record at once. One per room scene.
class BuildChooseViewModel final : public ViewModel {
public:
    static constexpr const char* BindName = "BuildChooseViewModel";

    std::string_view SourceName() const override { return BindName; }
    static BuildChooseViewModel* Instance();

    void Init(const std::vector<const BuildTemplate*>& buildData, const std::vector<ItemState>& itemStateList,
              int unlockRoomNum);
    /// Whether the offer may be tapped; shows the toast that says why not.
    bool CheckCanClick(const BuildToolModel& model) const;
    /// Places the taken offer and puts a new draw in its place.
    void OnSelectToolItem(BuildToolModel& model);
    void StartClick();
    void BackClick();

    ObservableList<BuildToolModel>& BuildToolList() { return buildToolList; }
    bool ShowBuildChoose() const { return showBuildChoose; }
    void SetShowBuildStart(bool show) { Set(showBuildStart, show, "ShowBuildStart"); }
    void SetShowBuildBack(bool show) { Set(showBuildBack, show, "ShowBuildBack"); }
    bool ShowBuildStart() const { return showBuildStart; }

    /// Takes the view that shows the offers, which then sorts them by their place in the panel.
    void SetBuildToolCollectionView(CollectionView* view);

    Ref<BuildChooseView> buildChooseView;
    Ref<CollectionView> buildToolCollectionView;

protected:
    void Publish(PropertyTable& properties) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void RandomGetOneBuild(int num);
    void BuildToolListAdd(const BuildTemplate* data, ItemState state, int num);
    void ReRandomState();
    void ClearBuildToolList();
    std::unique_ptr<BuildToolModel> MakeOffer(const BuildTemplate* data, ItemState state, int sortIndex);
    /// Takes the record's offer entry away, at the offer's own position where it stands there.
    void RemoveFromRecord(const BuildToolModel& model, int position);
    PlayerDataAsset& Record() const;
    static void ShowToast(const std::string& key);
    void SaveRecord() const;

    static inline Ref<BuildChooseViewModel> instance;

    ObservableList<BuildToolModel> buildToolList;
    bool showBuildChoose = false;
    bool showBuildStart = false;
    bool showBuildBack = false;
    std::unique_ptr<Command> StartButton;
    std::unique_ptr<Command> BackButton;
    Ref<P000_MainScene> mainScene;
};

} // namespace velmora
