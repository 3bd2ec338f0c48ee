#pragma once

#include "cake/level/SqueezeDefineAsset.h"
#include "cake/lines/FreeLoftingGenerator.h"
#include "steps/ISelectaleState.h"
#include "steps/lines/LineState.h"

namespace velmora {

/// The cream step: the player pipes cream along the step's guide lines with the piping bag, in the colours of the
/// selected cream, and tubes that meet are joined. It reports the step and drives the guest's reactions. One per cake
/// scene, under its `Game`; it serves every cream step of a level.
class SqueezeState : public LineState<FreeLoftingGenerator>, public ISelectaleState {
public:
    Routine EnterState() override;
    Routine LeaveState() override;
    void RestartState() override;

    const velmora::SelectableItems* SelectableItems() const override {
        return stepDefine ? stepDefine->SelectItems() : nullptr;
    }
    /// The player picked an item: the bag flies out and comes back with it.
    void OnSelectSelectableItem(const AssetRef<Asset>& item) override;
    const AssetRef<LevelDefineAsset>& LevelAsset() const override { return levelDefine; }
    int StepIndex() const override { return step; }
    const AssetRef<SqueezeDefineAsset>& SelectedItem() const { return selectMaterialData; }

protected:
    FreeLoftingGenerator* CreateLineFragment(int lineIndex, const std::shared_ptr<LineInfo>& lineInfo,
                                             float startLength, bool negative) override;
    void GenerateTo(int lineIndex, FreeLoftingGenerator& lineFragment, float targetLength) override;
    void ResolveContact(int lineIndex, FreeLoftingGenerator& baseFragment,
                        FreeLoftingGenerator& contactFragment) override;

private:
    static constexpr float faceRatio = 0.3f;
    static constexpr float swapOutTime = 0.1f;
    static constexpr float swapInTime = 0.5f;

    std::string StepId() const { return StepIdWith("_Squeeze"); }
    void RefreshSelectCorrectState();
    void RefreshToolAppearance();
    void ShowLine(int lineIndex);
    void ChangeToolModel();

    int currentIndex = 0;
    AssetRef<SqueezeDefineAsset> selectMaterialData;
    int selectIndex = -1;
    std::vector<Ref<SceneObject>> squeezeStateCreateObjList;
};

} // namespace velmora
