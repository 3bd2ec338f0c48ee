#pragma once

#include "cake/body/DishRoot.h"
#include "cake/paint/PaintRatioCalculator.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Tween.h"
#include "flow/game/BaseGameState.h"
#include "steps/IRestartState.h"
#include "steps/ISelectaleState.h"
#include "steps/StepReport.h"
#include "steps/paint/ProjectorPaintTool.h"

#include <map>
#include <memory>

namespace velmora {

class MeshCollider;

/// The paint step: the player sprays the turning cake with the can, and the paint lands in the cake's paint layer, a
/// square render texture in the cake's paint layout that the body's materials show; a second layer of the same size
/// records where sparkling paint lies. A coverage measure follows the spraying and drives Next, the step's ending by
/// itself, the guest's reactions and the step's place among those done well. One per cake scene, under its `Game`;
/// it serves every paint step of a level, so that its layers carry the paint from one paint step to the next and to
/// the stencil steps. It makes its layers and materials at its first set-up and keeps them for its life.
class ProjectorPaintState : public BaseGameState, public ISelectaleState, public IRestartState {
public:
    /// The stencil step's picture, drawn into the paint layer when a paint step follows a stencil being laid.
    using DecalSource = AssetRef<Texture> (*)();
    static inline DecalSource origDecalTexture = nullptr;

    void Describe(Fields& fields) override;

    void SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex);
    Routine EnterState() override;
    Routine LeaveState() override;
    void RestartState() override;

    const velmora::SelectableItems* SelectableItems() const override {
        return stepDefine ? stepDefine->SelectItems() : nullptr;
    }
    /// A paint item: the can flies out and comes back with it.
    void OnSelectSelectableItem(const AssetRef<Asset>& item) override;
    const AssetRef<LevelDefineAsset>& LevelAsset() const override { return levelDefine; }
    int StepIndex() const override { return step; }
    /// Selects without the can's flight. Kept for the designers; play never calls it.
    void ChangePaintAsset(const AssetRef<PaintDefineAsset>& data);

    /// One frame of spray at the world point that the nozzle's ray met on the cake.
    void PaintColor(Vec3 worldPos, const SceneObject& triggerTF);
    const AssetRef<RenderTexture>& PainTexture() const { return paintTexture; }
    const PaintRatioCalculator* RatioCalculator() const { return paintRatioCalculator.get(); }
    bool SelectCorrect() const { return selectCorrect; }
    bool AutoComplete() const { return autoComplete; }
    /// The paint square's place of a world point on the cake; a point on the flat top lies in the top's disc.
    Vec2 GetUV(Vec3 worldPos) const;

    /// Gives a cake the look of its paint sprayed perfectly, for a finished cake; `baseTex` is made when missing and
    /// painted in place, so that every paint of a cake lands on one texture.
    static void GenerateFinishedPaintAsset(CakeRoot& cakeRoot, const PaintDefineAsset& asset,
                                           AssetRef<Texture>& baseTex);

    Ref<ProjectorPaintTool> tool;
    AssetRef<Texture> sparkleTexture;

    static constexpr Color clearColor{1.f, 1.f, 1.f, 0.f};
    static constexpr Color blackColor{0.f, 0.f, 0.f, 0.f};

protected:
    void OnDestroy() override;

private:
    static constexpr Vec3 parkedPosition{5.f, 0.f, 0.f};
    static constexpr float swapOutTime = 0.1f;
    static constexpr float swapInTime = 0.5f;
    static constexpr float leaveTime = 0.5f;
    static constexpr float nextRatio = 0.3f;
    static constexpr float correctRatio = 0.3f;
    static constexpr float autoCovered = 0.99f;
    static constexpr float autoOwn = 0.98f;
    static constexpr float autoOwnLoose = 0.94f;
    static constexpr float autoOwnCovered = 0.99f;
    static constexpr float dragEndOwn = 0.9f;
    static constexpr float dragEndCovered = 0.95f;

    std::string StepId() const { return StepReport::StepId(step, "_ProjectorPaint"); }
    void InitPaintData();
    void PrepareLayers();
    void SetCakeMaterials();
    void EnsureCollider();
    void NewRatioCalculator();
    void RefreshSelectCorrect();
    void ChangeToolModel();
    void RefreshToolAppearance();
    void DrawSpray(const PaintDefineAsset::ChangableColorConfig& colour, const SceneObject& triggerTF);
    void SetSprayProperties(Material& material, const SceneObject& triggerTF) const;
    AssetRef<Texture> GetTargetColorTexture(const PaintDefineAsset::ChangableColorConfig& colour);
    void PaintCompleteTarget();
    void CheckAutoComplete();
    void React();
    void OnDragEndCheck();

    AssetRef<LevelDefineAsset> levelDefine;
    const StepDefine* stepDefine = nullptr;
    Ref<DishRoot> useDish;
    Ref<CakeRoot> cakeRoot;
    int step = 0;
    AssetRef<RenderTexture> paintTexture;
    AssetRef<RenderTexture> sparklePaintTexture;
    AssetRef<Texture> uvTexture;
    AssetRef<Texture> normalTexture;
    AssetRef<Material> paintCakeMaterial;
    AssetRef<Material> sparklePaintCakeMaterial;
    bool loadedPaintData = false;
    Ref<MeshCollider> cakeCollider;
    Ref<MeshRenderer> meshFilter;
    AssetRef<PaintDefineAsset> selectPaintAsset;
    bool selectCorrect = false;
    std::unique_ptr<PaintRatioCalculator> paintRatioCalculator;
    Tween modelSequence;
    std::map<const PaintDefineAsset::ChangableColorConfig*, AssetRef<Texture>> targetTextureDic;
    AssetRef<Texture> preStepPaint;
    AssetRef<Texture> preStepSparklePaint;
    bool autoComplete = false;
    std::vector<AssetRef<PaintDefineAsset>> paintColors;
    /// The item bar selected an item while the step was being entered.
    bool selectedOnEnter = false;
};

} // namespace velmora
