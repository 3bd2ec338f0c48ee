#pragma once

#include "cake/body/DishRoot.h"
#include "engine/render/RenderTexture.h"
#include "flow/game/BaseGameState.h"
#include "screens/menu/MenuButtonStates.h"
#include "steps/stencil/ShapeMaskController.h"

#include <optional>

namespace velmora {

class ProjectorPaintState;

/// The stencil: laid on the cake in one step, sprayed over in the paint step that follows, and peeled off in a third,
/// so that the new paint stays only where the stencil is open. Its enter step makes the stencil image in the paint
/// layout, sweeps the sheet onto the cake and saves the paint beneath; its exit step shows the painted sheet until the
/// player taps Cover-up, then rewrites the paint layer and peels the sheet off. One per cake scene, under its `Game`;
/// it serves both stencil steps of a level, and the stencil image and the saved paint carry from one to the other. It
/// offers no items and no restart.
class MaskDecalState : public BaseGameState, public ICoverUpState {
public:
    void Describe(Fields& fields) override;

    /// Runs before the entry.
    void SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex, bool enter);
    Routine EnterState() override;
    Routine LeaveState() override;
    /// The in-game menu's Cover-up button: peels the stencil off.
    void CoverUp() override;
    void CoverDown() {}
    void OnSelectSelectableItem(const AssetRef<Asset>& /*item*/) {}
    void RestartState() {}

    /// The stencil image in the paint layout, which the paint step draws into its layer.
    const AssetRef<Texture>& OrigDecalTexture() const { return origDecalTexture; }
    const AssetRef<Texture>& OrigPaintTexture() const { return origPaintTexture; }
    const AssetRef<RenderTexture>& DecalTexture() const { return decalRTexture; }
    bool IsEnter() const { return isEnter; }

    /// A finished cake's look of a stencil laid, sprayed perfectly with the paint and peeled, merged into `baseTex`.
    static void GenerateFinishedDecal(CakeRoot& cakeRoot, const DecalDefineAsset& decalAsset,
                                      const PaintDefineAsset& paintAsset, AssetRef<Texture>& baseTex);
    static const AssetRef<Material>& convertAssetToDecal();
    static const AssetRef<Material>& convertPaintResult();

    /// Whose paint layer the stencil reads and rewrites.
    Ref<ProjectorPaintState> paintState;
    Ref<ShapeMaskController> maskController;
    AssetRef<Material> maskMaterial;
    int step = 0;
    AssetRef<LevelDefineAsset> levelDefine;
    const velmora::StepDefine* stepDefine = nullptr;
    Ref<DishRoot> useDish;
    bool loadedPaintData = false;
    AssetRef<Material> convertPaintToDecal;
    Ref<MeshRenderer> meshFilter;
    bool isEnter = false;

protected:
    void OnDestroy() override;

private:
    static constexpr float enterPause = 3.f;
    static constexpr float turnTime = 0.5f;
    static constexpr int turnCount = 1;
    /// The sheet lies this much larger than the cake, so that it covers it.
    static constexpr float sheetScale = 1.025f;
    static constexpr int clearPaintSize = 16;

    /// Made on first use and kept for the run, as the finished cakes use them too.
    [[clang::no_destroy]] static inline AssetRef<Material> _convertAssetToDecal;
    [[clang::no_destroy]] static inline AssetRef<Material> _convertPaintResult;

    Routine Entry();
    void InitPaintData();
    /// Builds the sheet on the cake and starts its sweep; false when the scene gives it nothing to build.
    bool LaySheet();
    void HoldCakeUnderSheet();
    void FitSheetToCake();
    void InitDecalTexture(const std::vector<DecalDefineAsset::DecalInfo>& decals);
    void MaskController_OnMoveFinishCallback();
    void MaskController_OnMoveFinishCallback_CoverUp();
    void UpdateToPaintTexture();
    void DrawPaintedDecalTexture();
    void SubDecalTextureFromPaint();
    void ShowSheet(bool show);
    /// Whether a paint step comes before this level's stencil, whose paint the peel brings back.
    bool PaintComesFirst() const;
    AssetRef<RenderTexture> PaintLayer() const;
    CakeRoot* Cake() const { return useDish ? useDish->cakeRoot.Get() : nullptr; }

    AssetRef<RenderTexture> decalRTexture;
    AssetRef<Texture> origDecalTexture;
    AssetRef<Texture> origPaintTexture;
    RoutineHandle entry;
    /// The cake's turn when the sheet was laid on it.
    std::optional<Quat> laidRotation;
};

} // namespace velmora
