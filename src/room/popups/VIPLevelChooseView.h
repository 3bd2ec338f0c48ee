#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <functional>

namespace velmora {

class CakeRoot;
class Camera;
class LevelDefineAsset;
class RawImage;
class RenderTexture;

/// Presents a VIP level: the finished cake turning before a turning light, a wiggling button to get the level and a
/// Next button that comes after a few seconds. The cake stands on a stage of its own, far from the shop, whose camera
/// draws into `cakeImage` from the presentation until the popup has closed. It lives on the popup, as long as its
/// scene.
class VIPLevelChooseView final : public Component {
public:
    static constexpr const char* panelName = "VIPLevelChoosePanel";
    /// The Next button waits this long, in real time.
    static constexpr float nextDelaySeconds = 3.f;
    static constexpr float padCakeScale = 190.f;
    static constexpr float padContentScale = 0.9f;

    void Describe(Fields& fields) override;

    Routine Init(AssetRef<LevelDefineAsset> levelDefineAsset);
    Routine CreateCakeAndUIEffect(AssetRef<LevelDefineAsset> levelDefineAsset);
    void ContentAnim(bool show, std::function<void()> completeCallBack, float scale);
    void ClosePanel();
    /// The cake's scale for a screen of this size, before a tablet's fixed one.
    float CakeScaleFor(float width, float height) const;

    Ref<SceneObject> GetVIPLevelBtnTrans;
    Ref<SceneObject> nextBtnTrans;
    Ref<CakeRoot> cake;
    Ref<SceneObject> lightTrans;
    Ref<SceneObject> popupContent;
    float cakeBaseScale = 220.f;
    /// Draws the stage into the popup's `cakeImage`.
    Ref<Camera> stageCamera;
    Ref<RawImage> cakeImage;

protected:
    void OnDestroy() override;

private:
    static constexpr float wiggleDegrees = 5.f;
    static constexpr float wiggleStepSeconds = 0.1f;
    static constexpr int wiggleRepeats = 4;
    static constexpr float wigglePauseSeconds = 1.f;
    static constexpr float cakeTurnSeconds = 6.f;
    static constexpr float lightTurnSeconds = 5.f;
    static constexpr float contentSeconds = 0.3f;
    /// Screens taller than 4:3 enlarge the cake.
    static constexpr float referenceAspect = 1.3333334f;
    static constexpr float tallShrink = 0.9f;

    static constexpr int stagePixels = 768;

    void StartWiggle();
    void ShowStage(bool show);

    AssetRef<RenderTexture> stageTexture;
};

} // namespace velmora
