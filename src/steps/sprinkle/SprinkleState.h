#pragma once

#include "cake/body/DishRoot.h"
#include "flow/game/BaseGameState.h"
#include "screens/menu/MenuButtonStates.h"
#include "steps/IRestartState.h"
#include "steps/ISelectaleState.h"
#include "steps/StepReport.h"
#include "steps/sprinkle/SprinkleBothTube.h"

namespace velmora {

/// The sprinkle step: one tube hangs above the cake, or one stands on each side of it, filled with the selected
/// sprinkles; while the pour button or an item of the bar is held the tubes shake and sprinkles fly onto the cake,
/// one every `pulseInterval`, where they stick. Next shows after a pour once a fifth of `sprinkleMax` is poured, and
/// the step ends by itself at `sprinkleMax`. One per cake scene, under its `Game`; it serves every sprinkle step of a
/// level and owns the tubes while a step runs. The sprinkles that stuck stay on the cake.
class SprinkleState : public BaseGameState,
                      public ISelectaleState,
                      public IPressSelectaleState,
                      public IPourButtonState,
                      public IRestartState {
public:
    void Describe(Fields& fields) override;

    void SetupStep(AssetRef<LevelDefineAsset> level, Ref<DishRoot> dish, int stepIndex);
    Routine EnterState() override;
    Routine LeaveState() override;
    void RestartState() override;
    /// Takes back the last pour. Kept for the designers; play never calls it.
    void RestartState1();

    const velmora::SelectableItems* SelectableItems() const override {
        return stepDefine ? stepDefine->SelectItems() : nullptr;
    }
    void OnSelectSelectableItem(const AssetRef<Asset>& item) override;
    const AssetRef<LevelDefineAsset>& LevelAsset() const override { return levelDefine; }
    int StepIndex() const override { return step; }
    void OnPointDownItem(const AssetRef<Asset>& item, bool defaultInit) override;
    void OnPointUpItem() override;

    /// The pour button went down or up.
    void SprinkleClick() override;
    void SprinkleClickUp() override;

    const AssetRef<SprinkleDefineAsset>& SelectSprinkleData() const { return selectSprinkleData; }
    void SetSelectSprinkleData(const AssetRef<SprinkleDefineAsset>& item);
    bool IsPouring() const { return pour.IsRunning(); }
    bool IsChangingTool() const { return changetool; }
    SprinkleTube* TopTube() const { return sprinkleTube.Get(); }

    float pulseInterval = 0.02f; ///< Seconds between two sprinkles of a pour.
    int sprinkleMax = 120;
    int sprinkleCount = 0;
    bool selectCorrect = false;
    float correctCount = 0.f;
    AssetRef<ObjectTemplate> tubeTopPrefab;
    AssetRef<ObjectTemplate> tubeBothPrefab;
    /// The camera's viewpoints under "CameraPos" for a top tube and for side tubes, which stand wider than the cake.
    std::string topViewName = "SprinkleTopView";
    std::string sideViewName = "SprinkleSideView";
    std::string levelViewName = "LevelView";
    /// The sprinkles of every finished pour, one list per pour.
    std::vector<std::vector<Ref<SceneObject>>> sprinkObjs;

private:
    static constexpr const char* changeToolId = "SpirnkleChangeTool";
    static constexpr const char* showButtonId = "CreateTubeShowSprinkleButton";
    static constexpr const char* pourSound = "P001:003";
    static constexpr float nextShare = 0.2f;
    static constexpr Vec3 topStart{0.f, 5.f, 0.f};
    static constexpr float topRestY = 3.4f;
    static constexpr float topAwayY = 5.f;
    static constexpr float restTolerance = 0.01f;
    static constexpr float arriveSeconds = 1.1f;
    static constexpr float changeHalfSeconds = 0.5f;
    static constexpr float sideChangeSeconds = 1.f;
    static constexpr float itemCheckSeconds = 0.1f;
    static constexpr float cameraSeconds = 0.6f;

    std::string StepId() const { return StepReport::StepId(step, "_Sprinkle"); }
    bool IsTop() const { return stepDefine && stepDefine->sprinkleType == SprinkleType::Top; }
    bool IsSide() const { return stepDefine && stepDefine->sprinkleType == SprinkleType::EitherSide; }
    void RefreshSelectCorrect();
    void ChangeTubes();
    void EndChange();
    void CreateTubes();
    void LowerTopTube(float seconds, bool fillOnArrival);
    void FillTopTube();
    void ShowButtonLater(float seconds);
    void CompleteRestMove();
    void DestroyTubes();
    void StopPour();
    Routine ItemCheck();
    Routine Pour();
    Routine PourLoop(bool top);
    /// The start point and direction of the `index`th sprinkle of a pour.
    std::pair<Vec3, Vec3> Launch(bool top, int index) const;
    void ReactToSprinkle();

    AssetRef<LevelDefineAsset> levelDefine;
    Ref<DishRoot> useDish;
    int step = 0;
    bool istouching = false;
    Ref<CakeRoot> cakeRoot;
    const StepDefine* stepDefine = nullptr;
    std::vector<AssetRef<ObjectTemplate>> sprinkleObjectPrefabs;
    AssetRef<SprinkleDefineAsset> selectSprinkleData;
    Ref<SprinkleTube> sprinkleTube;
    Ref<SprinkleBothTube> leftTube;
    Ref<SprinkleBothTube> rightTube;
    bool isfirstTool = true;
    bool isLeaveState = false;
    bool changetool = false;
    bool isSprinking = false;
    bool isItemPointing = false;
    /// The step has poured all it may and asked for the next step.
    bool isDone = false;
    RoutineHandle pour;
    RoutineHandle itemCheck;
};

} // namespace velmora
