#pragma once

#include "cake/body/DishRoot.h"
#include "flow/game/BaseGameState.h"
#include "steps/IRestartState.h"
#include "steps/shape/ShapeTool.h"

namespace velmora {

class DataManager;

/// The shape step: the player cuts the cake body toward the level's target outline with the knife, which the step
/// flies in, shows the outline beside the cake, and waits until the knife reports the target reached. One per cake
/// scene, under its `Game`; it serves every shape step of a level.
class ShapeState : public BaseGameState, public IRestartState {
public:
    void Describe(Fields& fields) override;

    /// Runs before the entry; tints the knife's crumbs with the cake's colour.
    void SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex);
    Routine EnterState() override;
    Routine LeaveState() override;
    void RestartState() override;
    void OnShapeComplate();

    const StepDefine* StepDefine() const;
    std::string StepId() const;

    Ref<ShapeTool> shapeTool;
    AssetRef<Material> hintMaterial;
    AssetRef<LevelDefineAsset> levelDefine;
    Ref<DishRoot> useDish;
    int step = 0;
    DataManager* dataManager = nullptr;

protected:
    void OnCreate() override;

private:
    static constexpr Vec3 parkedPosition{5.f, 0.f, 0.f};
    static constexpr float flyTime = 0.5f;
    static constexpr float completePause = 0.5f;
    /// How far past the outline's last point its lines reach, so that they meet the stand.
    static constexpr float outlineOverhang = 0.1f;

    void DrawOutlines();
    void DestroyOutlines();
    Routine ShapeComplate();

    std::vector<Ref<SceneObject>> hintObjects;
};

} // namespace velmora
