/*
 * Runs the popup's visuals from Init to ClosePanel. Init instantiates the decoration under its
 * root, switches the stage camera on and starts endless tweens on the preview, light and reward
 * button. ClosePanel ends those tweens, pops the screen and destroys the preview, while the stage
 * texture is kept for the next opening.
 */
#include "room/decorate/DecorateView.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "framework/helpers/StageTexture.h"
#include "framework/screens/ScreenManager.h"
#include "screens/result/ResultMotion.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {

void DecorateView::Describe(Fields& fields) {
    fields("smallDecorateRoot", smallDecorateRoot);
    fields("lightTrans", lightTrans);
    fields("GetRewardBtnTrans", GetRewardBtnTrans);
    fields("nextBtnTrans", nextBtnTrans);
    fields("stageCamera", stageCamera);
    fields("previewImage", previewImage);
}

void DecorateView::OnDestroy() {
    // Detaches the texture only if the camera still draws into this view's own one; a target set
    // by someone else stays.
    if (stageCamera && stageCamera->targetTexture == stageTexture)
        stageCamera->targetTexture = nullptr;
}

void DecorateView::Track(Stage stage) const {
    BrightcaskHelper::Track(BrightcaskHelper::BK_EVENT_RewardedPopup, {static_cast<int>(stage), decorateItem});
}

void DecorateView::ShowStage(bool show) {
    if (!stageCamera)
        return;
    // The texture is made on the first showing and reused later; hiding only disables the camera.
    if (show && !stageTexture) {
        stageTexture = CreateStageTexture(*stageCamera, stagePixels);
        if (previewImage)
            previewImage->SetTexture(stageTexture);
    }
    stageCamera->SetEnabled(show);
}

void DecorateView::Init(AssetRef<ObjectTemplate> decoratePrefab, float scale, Vec3 offset, Vec3 rotateOffset) {
    if (!decoratePrefab)
        return;
    SceneObject& preview = decoratePrefab->Instantiate(smallDecorateRoot.Get());
    // Has to be set before Track, which sends this name along with the stage.
    decorateItem = decoratePrefab->Root().name;
    Track(Stage::Shown);
    smallObj = &preview;
    // A scale of 0.5 gives a local scale of 500.
    preview.SetLocalScale(previewScaleUnit * scale);
    preview.SetLocalPosition(offset);
    preview.SetLocalEuler(rotateOffset);
    ShowStage(true);
    Tweens::SpinInWorld(preview, {0.f, 360.f, 0.f}, previewTurnSeconds)
        .WithEase(Ease::Linear)
        .WithLoops(Tween::forever);
    if (lightTrans)
        Tweens::Spin(*lightTrans, {0.f, 0.f, 360.f}, lightTurnSeconds).WithEase(Ease::Linear).WithLoops(Tween::forever);
    if (GetRewardBtnTrans)
        ResultMotion::Wobble(*GetRewardBtnTrans);
    if (nextBtnTrans) {
        nextBtnTrans->SetActive(false);
        // The callback holds its own reference and tests it, as the button may be gone after the
        // delay. Unscaled time lets the button appear even while game time is stopped.
        Ref<SceneObject> next = nextBtnTrans;
        Tweens::After(*this, nextDelay, [next] {
            if (next)
                next->SetActive(true);
        }).InUnscaledTime();
    }
}

void DecorateView::ClosePanel() {
    if (GetRewardBtnTrans)
        Tweens::Kill(*GetRewardBtnTrans);
    // The spin loops forever, so it is ended here before its object is destroyed further down.
    if (smallObj)
        Tweens::Kill(*smallObj);
    if (lightTrans)
        Tweens::Kill(*lightTrans);
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->PopState("DecoratePanel");
    if (smallObj)
        smallObj->Destroy();
    smallObj = nullptr;
    ShowStage(false);
}

VELMORA_COMPONENT(DecorateView);

} // namespace velmora
