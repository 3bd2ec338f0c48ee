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
    void RestartState() override;

    const velmora::SelectableItems* SelectableItems() const override {
        return stepDefine ? stepDefine->SelectItems() : nullptr;
    }
    /// The player picked an item: the bag flies out and comes back with it.
    void OnSelectSelectableItem(const AssetRef<Asset>& item) override;
    const AssetRef<LevelDefineAsset>& LevelAsset() const override { return levelDefine; }
    int StepIndex() const override { return step; }
    const AssetRef<SqueezeDefineAsset>& SelectedItem() const { return selectMaterialData; }
    /// The selected cream's colours for the line, by the line's place in its own definition.
    const Gradient* GetCurrentPaintColor(const LineInfo& lineInfo) const;

protected:
    FreeLoftingGenerator* CreateLineFragment(int lineIndex, const std::shared_ptr<LineInfo>& lineInfo,
                                             float startLength, bool negative) override;
    void GenerateTo(int lineIndex, FreeLoftingGenerator& lineFragment, float targetLength) override;
    void ResolveContact(int lineIndex, FreeLoftingGenerator& baseFragment,
                        FreeLoftingGenerator& contactFragment) override;
    void RepaintColor(int lineIndex, FreeLoftingGenerator& lineFragment, float corveredLength) override;
    std::string_view StepKind() const override { return "_Squeeze"; }

private:
    void RefreshSelectCorrectState();
    void RefreshToolAppearance();
    /// The bag shows the colours of the line last worked on.
    void ShowLine(int lineIndex);
    void ChangeToolModel();
    const Gradient* GradientOf(int lineIndex) const;

    int currentIndex = 0;
    AssetRef<SqueezeDefineAsset> selectMaterialData;
    int selectIndex = -1;
    std::vector<Ref<SceneObject>> squeezeStateCreateObjList;
};

} // namespace velmora
