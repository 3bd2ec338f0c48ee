/*
 * Stages a VIP level in its popup and takes it down again. Init hides the content, switches the
 * stage camera on, waits for the cake to be built and then pops the content up; the wiggle, the
 * spins and the Next button's delay start before that wait and run alongside it. ClosePanel goes
 * the other way: it shrinks the content, and the end of that tween stops the camera and the
 * endless tweens and pops the screen state.
 */
#include "room/popups/VIPLevelChooseView.h"

#include "cake/body/CakeRoot.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "framework/helpers/GameUtil.h"
#include "framework/helpers/StageTexture.h"
#include "framework/screens/ScreenManager.h"

namespace velmora {

void VIPLevelChooseView::Describe(Fields& fields) {
    fields("GetVIPLevelBtnTrans", GetVIPLevelBtnTrans);
    fields("nextBtnTrans", nextBtnTrans);
    fields("cake", cake);
    fields("lightTrans", lightTrans);
    fields("popupContent", popupContent);
    fields("cakeBaseScale", cakeBaseScale);
    fields("stageCamera", stageCamera);
    fields("cakeImage", cakeImage);
}

void VIPLevelChooseView::OnDestroy() {
    // The camera may have been given another target since, so it is cleared only while it still
    // holds this view's texture.
    if (stageCamera && stageCamera->targetTexture == stageTexture)
        stageCamera->targetTexture = nullptr;
}

void VIPLevelChooseView::ShowStage(bool show) {
    if (!stageCamera)
        return;
    // The texture is made on the first show and kept, so a later show just switches the camera
    // back on.
    if (show && !stageTexture) {
        stageTexture = CreateStageTexture(*stageCamera, stagePixels);
        if (cakeImage)
            cakeImage->SetTexture(stageTexture);
    }
    stageCamera->SetEnabled(show);
}

Routine VIPLevelChooseView::Init(AssetRef<LevelDefineAsset> levelDefineAsset) {
    if (popupContent)
        popupContent->SetLocalScale(0.f);
    ShowStage(true);
    co_await CreateCakeAndUIEffect(levelDefineAsset);
    ContentAnim(true, {}, GameUtil::IsPad() ? padContentScale : 1.f);
}

float VIPLevelChooseView::CakeScaleFor(float width, float height) const {
    // A 1080 by 1920 screen gives 1.78 / 1.33 = 1.33, and 1.33 * 0.9 = 1.2 is above 1, so a base
    // of 220 becomes 264. At 768 by 1024 the ratio is 1, 0.9 is not above 1, and the scale stays
    // 220.
    const float aspect = height / width / referenceAspect;
    return (aspect * tallShrink > 1.f ? aspect * tallShrink : aspect) * cakeBaseScale;
}

Routine VIPLevelChooseView::CreateCakeAndUIEffect(AssetRef<LevelDefineAsset> levelDefineAsset) {
    StartWiggle();
    if (nextBtnTrans) {
        nextBtnTrans->SetActive(false);
        const Ref<SceneObject> next = nextBtnTrans;
        Tweens::After(*this, nextDelaySeconds, [next] {
            if (next)
                next->SetActive(true);
        }).InUnscaledTime();
    }
    if (cake) {
        // The parent takes the scale and the cake's own object takes the turn, so neither disturbs
        // the other.
        SceneObject& turned = cake->Object();
        if (SceneObject* holder = turned.Parent())
            holder->SetLocalScale(GameUtil::IsPad() ? padCakeScale
                                                    : CakeScaleFor(static_cast<float>(Screen::Width()),
                                                                   static_cast<float>(Screen::Height())));
        Tweens::SpinInWorld(turned, {0.f, 360.f, 0.f}, cakeTurnSeconds)
            .WithEase(Ease::Linear)
            .WithLoops(Tween::forever);
    }
    if (lightTrans)
        Tweens::Spin(*lightTrans, {0.f, 0.f, 360.f}, lightTurnSeconds).WithEase(Ease::Linear).WithLoops(Tween::forever);
    if (cake)
        co_await cake->GenerateCake(levelDefineAsset, true);
}

void VIPLevelChooseView::StartWiggle() {
    if (!GetVIPLevelBtnTrans)
        return;
    SceneObject& button = *GetVIPLevelBtnTrans;
    Sequence wiggle = Tweens::Chain(button);
    for (int repeat = 0; repeat < wiggleRepeats; ++repeat)
        for (const float degrees : {wiggleDegrees, 0.f, -wiggleDegrees, 0.f})
            wiggle = wiggle.Then(Tweens::LocalRotate(button, Euler(0.f, 0.f, degrees), wiggleStepSeconds));
    // Four rounds of four 0.1 second steps take 1.6 seconds, so with the pause the loop lasts 2.6.
    // Each round ends at 0 degrees, which lets the loop start again without a jump.
    wiggle.ThenWait(wigglePauseSeconds).WithLoops(Tween::forever);
}

void VIPLevelChooseView::ContentAnim(bool show, std::function<void()> completeCallBack, float scale) {
    if (!popupContent)
        return;
    popupContent->SetLocalScale(show ? 0.f : scale);
    Tweens::Scale(*popupContent, show ? scale : 0.f, contentSeconds)
        .WithEase(show ? Ease::OutBack : Ease::InBack)
        .OnComplete([completeCallBack] {
            if (completeCallBack)
                completeCallBack();
        });
}

void VIPLevelChooseView::ClosePanel() {
    const Ref<VIPLevelChooseView> view = this;
    ContentAnim(
        false,
        [view] {
            if (!view)
                return;
            view->ShowStage(false);
            // These tweens loop forever and do not end by themselves; left running, they would be
            // joined by a second set at the next Init.
            for (const Ref<SceneObject>& turning :
                 {view->lightTrans, view->cake ? Ref<SceneObject>(&view->cake->Object()) : Ref<SceneObject>(),
                  view->GetVIPLevelBtnTrans})
                if (turning)
                    Tweens::Kill(*turning);
            if (ScreenManager* screens = ScreenManager::Instance())
                screens->PopState(panelName);
        },
        1.f);
}

VELMORA_COMPONENT(VIPLevelChooseView);

} // namespace velmora
