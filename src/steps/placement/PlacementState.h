#pragma once

#include "cake/level/PlacementDefineAsset.h"
#include "cake/lines/PlacementGenerator.h"
#include "steps/ISelectaleState.h"
#include "steps/lines/LineState.h"

namespace velmora {

/// The placement step: the player lays rows of decorations along the step's guide lines with the decoration bag, in
/// the materials of the selected decoration. Rows on one line share its slots, so two rows never fill one slot; a row
/// that meets another stops at its edge and both stay. It reports the step and drives the guest's reactions. One per
/// cake scene, under its `Game`; it serves every placement step of a level.
class PlacementState : public LineState<PlacementGenerator>, public ISelectaleState {
public:
    void SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex) override;
    Routine EnterState() override;
    void RestartState() override;

    const velmora::SelectableItems* SelectableItems() const override {
        return stepDefine ? stepDefine->SelectItems() : nullptr;
    }
    /// The player picked a decoration: the bag flies out and comes back with it.
    void OnSelectSelectableItem(const AssetRef<Asset>& item) override;
    const AssetRef<LevelDefineAsset>& LevelAsset() const override { return levelDefine; }
    int StepIndex() const override { return step; }
    const AssetRef<PlacementDefineAsset>& SelectedItem() const { return selectMaterialData; }
    /// The selected decoration's material for the line, by the line's place in its own definition; what a placed
    /// object must wear to need no repaint.
    AssetRef<Material> GetCurrentPaintColor(const LineInfo& lineInfo) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    PlacementGenerator* CreateLineFragment(int lineIndex, const std::shared_ptr<LineInfo>& lineInfo, float startLength,
                                           bool negative) override;
    void GenerateTo(int lineIndex, PlacementGenerator& lineFragment, float targetLength) override;
    void RepaintColor(int lineIndex, PlacementGenerator& lineFragment, float targetLength) override;
    std::string_view StepKind() const override { return "_Placement"; }

private:
    static AssetRef<Material> CurrentPaintColorOfState(const LineInfo& lineInfo);
    void RefreshSelectCorrectState();
    void RefreshToolAppearance(int index);
    void ChangeToolModel();
    AssetRef<Material> MaterialOf(int lineIndex) const;

    AssetRef<PlacementDefineAsset> selectMaterialData;
    int currentIndex = -1;
    std::map<int, std::shared_ptr<LinePlacementInfo>> linePlacementItems;
    std::vector<Ref<SceneObject>> placementCreateObjList;
};

} // namespace velmora
