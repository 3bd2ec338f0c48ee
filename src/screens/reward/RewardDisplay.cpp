/*
 * Loads one reward by its kind ahead of time and later shows it. InitGetShow dispatches to the
 * loader of the kind, which works while the children of getShowRoot may still be hidden;
 * SetGetShowActive then turns on the one child that belongs to the kind, and the stage camera with
 * it for models and cakes. Dispose undoes the loading, so that the next reward starts from an
 * empty display. The endless turns of model and cake run as tweens on those objects and last until
 * Dispose kills them.
 */
#include "screens/reward/RewardDisplay.h"

#include "cake/body/CakeRoot.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "framework/helpers/GameUtil.h"
#include "framework/helpers/StageTexture.h"
#include "screens/result/ResultMotion.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

// Indexed by the number of UnlockEffectType, so the order must match the enum; the entries are
// also the names of the children looked up under getShowRoot.
constexpr std::array<const char*, 4> kindChildren{"GetIcon", "3DObjRoot", "CakeRoot", "VideoRoot"};
constexpr float firstFitEase = 0.85f;
constexpr float secondFitEase = 0.9f;

// A full turn ends where it began, and the linear ease keeps the speed even, so the loop shows no
// seam.
void TurnForever(SceneObject& object, float secondsPerTurn) {
    Tweens::SpinInWorld(object, {0.f, 360.f, 0.f}, secondsPerTurn).WithEase(Ease::Linear).WithLoops(Tween::forever);
}

} // namespace

void RewardDisplay::Describe(Fields& fields) {
    fields("getShowRoot", getShowRoot);
    fields("get3DObjRoot", get3DObjRoot);
    fields("get3DobjBaseScale", get3DobjBaseScale);
    fields("cake", cake);
    fields("cakeBaseScale", cakeBaseScale);
    fields("videoplayer", videoplayer);
    fields("videoplayerRawimage", videoplayerRawimage);
    fields("stageCamera", stageCamera);
}

void RewardDisplay::OnCreate() {
    if (!stageCamera || !getShowRoot)
        return;
    stageTexture = CreateStageTexture(*stageCamera, stagePixels);
    // The camera stays off until a model or a cake is shown, so the stage is not drawn for
    // nothing.
    stageCamera->SetEnabled(false);
    for (const char* kind : {"3DObjRoot", "CakeRoot"})
        if (SceneObject* child = getShowRoot->Find(kind))
            if (RawImage* image = child->Get<RawImage>())
                image->SetTexture(stageTexture);
}

// The stage texture is held by this component and goes with it, so the camera is left without a
// target.
void RewardDisplay::OnDestroy() {
    if (stageCamera)
        stageCamera->targetTexture = nullptr;
}

// An ease of 1 yields the plain ratio. The stronger ease is tried first, then the weaker, then
// none, as long as the result stays above 1: 1.333 gives 1.133 by the first, 1.15 gives 0.978 and
// then 1.035 by the second, and 1.05 stays 1.05.
float RewardDisplay::DisplayFitFactor() {
    const float ratio = ResultMotion::TallScreenFactor(1.f);
    if (ratio * firstFitEase > 1.f)
        return ratio * firstFitEase;
    return ratio * secondFitEase > 1.f ? ratio * secondFitEase : ratio;
}

void RewardDisplay::HideAll() {
    if (!getShowRoot)
        return;
    for (const auto& child : getShowRoot->Children())
        child->SetActive(false);
    ShowStage(false);
}

void RewardDisplay::ShowStage(bool show) {
    if (stageCamera)
        stageCamera->SetEnabled(show);
}

void RewardDisplay::SetGetShowActive(int unlockType) {
    // Hiding comes before the range check, so an unknown kind leaves an empty display and not the
    // previous reward.
    HideAll();
    if (unlockType < 0 || unlockType >= static_cast<int>(kindChildren.size())) {
        Log::Error("UnlockEffectType error:{}", unlockType);
        return;
    }
    SceneObject* child = getShowRoot ? getShowRoot->Find(kindChildren[static_cast<size_t>(unlockType)]) : nullptr;
    if (!child)
        return;
    const auto type = static_cast<UnlockEffectType>(unlockType);
    float scale = 1.f;
    // Tablets shrink the whole child, a video more than the rest; other devices set it back to 1.
    if (GameUtil::IsPad())
        scale = type == UnlockEffectType::PlayVideo ? tabletVideoScale : tabletScale;
    child->SetLocalScale(scale);
    child->SetActive(true);
    ShowStage(type == UnlockEffectType::Load3DObj || type == UnlockEffectType::LoadCake);
}

// The row is taken by value because the routine can be suspended while the cake is built. Only the
// cake is awaited: a video starts its own waiting routine, so this one can end before the first
// picture is there.
Routine RewardDisplay::InitGetShow(RewardColumns row) {
    switch (row.UnlockEffectType) {
    // A picture needs no loading here, as the popup binds it from the model.
    case static_cast<int>(UnlockEffectType::Texture): break;
    case static_cast<int>(UnlockEffectType::Load3DObj): Load3DObj(row.Model); break;
    case static_cast<int>(UnlockEffectType::LoadCake): co_await LoadCake(row.Model); break;
    case static_cast<int>(UnlockEffectType::PlayVideo): LoadVideo(row.Model); break;
    default:
        Log::Error("Unlockdata UnlockEffectType error,key:{}unlockdata.UnlockEffectType:{}", row.key,
                   row.UnlockEffectType);
        break;
    }
}

void RewardDisplay::Load3DObj(const std::string& path) {
    const AssetRef<ObjectTemplate> model = Assets::TryLoad<ObjectTemplate>(path);
    if (!model) {
        Log::Error("Can't find reward model: {}", path);
        return;
    }
    if (get3Dobj && get3Dobj->name == lastModelName)
        return;
    SceneObject& copy = model->Instantiate(get3DObjRoot.Get());
    get3Dobj = &copy;
    lastModelName = copy.name;
    // With the default base of 450 and a factor of 1.133 the copy is scaled to about 510.
    copy.SetLocalScale(get3DobjBaseScale * DisplayFitFactor());
    TurnForever(copy, modelTurnSeconds);
}

Routine RewardDisplay::LoadCake(std::string path) {
    if (!cake)
        co_return;
    SceneObject& cakeObject = cake->Object();
    // Scaled from the base each time, because the same cake object is used again and a factor
    // applied to its current scale would add up. A tablet takes 350 × 0.95 = 332.5 and ignores the
    // screen ratio.
    cakeObject.SetLocalScale(cakeBaseScale * (GameUtil::IsPad() ? tabletCakeScale : DisplayFitFactor()));
    TurnForever(cakeObject, cakeTurnSeconds);
    AssetRef<LevelDefineAsset> level = Assets::TryLoad<LevelDefineAsset>(path);
    if (!level) {
        Log::Error("Can't find asset:{}", path);
        co_return;
    }
    co_await cake->StartRoutine(cake->GenerateCake(std::move(level), false));
}

void RewardDisplay::LoadVideo(const std::string& path) {
    const AssetRef<VideoClip> clip = Assets::TryLoad<VideoClip>(path);
    if (!clip) {
        Log::Error("Can't find reward video: {}", path);
        return;
    }
    if (!videoplayer)
        return;
    // The picture is hidden until WaitVideoPlayer has a frame to show, so that the last clip or a
    // blank does not appear.
    if (videoplayerRawimage)
        videoplayerRawimage->Object().SetActive(false);
    videoplayer->Stop();
    // The target is cleared with the old clip; WaitVideoPlayer reads it again once the new clip is
    // running.
    videoplayer->targetTexture = nullptr;
    videoplayer->clip = clip;
    videoplayer->Play();
    StartRoutine(WaitVideoPlayer());
}

// The first picture may still be blank on some decoders, so the picture shows once the clip has moved past it.
Routine RewardDisplay::WaitVideoPlayer() {
    // The player is checked again on every frame, since it may go away while the routine waits.
    while (videoplayer && videoplayer->Frame() <= 0)
        co_await NextFrame();
    if (!videoplayer || !videoplayerRawimage)
        co_return;
    FitVideoFrame();
    videoplayerRawimage->SetTexture(videoplayer->targetTexture);
    videoplayerRawimage->Object().SetActive(true);
}

// The clip keeps its shape: the frame round the picture takes the clip's sides within the square it was given.
void RewardDisplay::FitVideoFrame() {
    SceneObject* frame = videoplayerRawimage->Object().Parent();
    RectTransform* rect = frame ? frame->Get<RectTransform>() : nullptr;
    // Without a known clip size there is no aspect to work out, and a height of 0 would be a
    // division by zero; the frame then keeps its size.
    if (!rect || videoplayer->Width() <= 0 || videoplayer->Height() <= 0)
        return;
    // Remembered at the first fit only, since later the frame carries the sides of the previous
    // clip.
    if (videoFrameSide <= 0.f)
        videoFrameSide = std::max(rect->SizeDelta().x, rect->SizeDelta().y);
    // With a side of 600, a 1080 × 1920 clip gives 0.5625 and a frame of 337.5 × 600, and a 1920 ×
    // 1080 clip gives 600 × 337.5.
    const float aspect = static_cast<float>(videoplayer->Width()) / static_cast<float>(videoplayer->Height());
    rect->SetSizeDelta(aspect < 1.f ? Vec2(videoFrameSide * aspect, videoFrameSide)
                                    : Vec2(videoFrameSide, videoFrameSide / aspect));
}

void RewardDisplay::Dispose() {
    // The turn is killed before its object is destroyed, so that no tween is left on it. The
    // cleared reference lets Load3DObj make a new copy next time.
    if (get3Dobj) {
        Tweens::Kill(*get3Dobj);
        get3Dobj->Destroy();
        get3Dobj = nullptr;
    }
    HideAll();
    if (videoplayer) {
        videoplayer->Stop();
        videoplayer->clip = nullptr;
        videoplayer->targetTexture = nullptr;
    }
    if (videoplayerRawimage) {
        videoplayerRawimage->SetTexture(nullptr);
        videoplayerRawimage->Object().SetActive(false);
    }
    // The cake belongs to the scene and stays; only its turn ends.
    if (cake)
        Tweens::Kill(cake->Object());
}

VELMORA_COMPONENT(RewardDisplay);

} // namespace velmora
