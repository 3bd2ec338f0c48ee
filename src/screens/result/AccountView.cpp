/*
 * Plays the result as a chain of stages, each started from the end of the one before: the photo
 * frame flies in, then come stars, face, coins, an ad or a timeout, the video offer and Next.
 * `AccountUIShow` resets the panel and starts the chain. The ad's end and a timer can both reach
 * `Continue`, and the `continued` flag lets just one of them through. The face picture and
 * reaction text are not set on the widgets here but handed to the view model. Calls about the
 * reward popup are passed on to `unlockPop`, with a default answer when there is none.
 */
#include "screens/result/AccountView.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "framework/helpers/GameUtil.h"
#include "framework/text/Common.h"
#include "framework/text/TextAdapter.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/motion/RectTweens.h"
#include "screens/result/AccountViewModel.h"
#include "screens/result/ResultMotion.h"
#include "screens/reward/RewardPopView.h"
#include "services/ads/AdsManager.h"

namespace velmora {
namespace {

// One star takes 0.15 + 0.05 = 0.2 s to pop and settle, which fits inside `starGap` (0.25 s), so a
// star is at rest before the next one starts. Keep that relation when tuning these times.
constexpr float starPopScale = 1.8f;
constexpr float starPopTime = 0.15f;
constexpr float starSettleTime = 0.05f;
constexpr float afterStarsPause = 0.2f;
constexpr float faceIconTime = 0.15f;
constexpr float faceBubbleTime = 0.2f;
constexpr float faceTextTime = 0.2f;
constexpr float faceTextPause = 0.2f;
constexpr float coinPopScale = 1.2f;
constexpr float coinPopTime = 0.2f;
constexpr float coinSettleTime = 0.15f;
// Also the start scale of the VIP Next button in `AccountNextBtnShow`.
constexpr float videoStartScale = 0.3f;
constexpr float videoPopScale = 1.2f;
constexpr float videoPopTime = 0.2f;
constexpr float videoSettleTime = 0.1f;
constexpr float nextTextFadeTime = 0.5f;
constexpr float vipPopScale = 1.2f;
constexpr float vipPopTime = 0.3f;
constexpr float vipSettleTime = 0.1f;
constexpr float tabletPhotoScale = 0.9f;
constexpr float tallPhotoEase = 0.85f;

bool CurrentLevelIsVIP() {
    return GlobalManager::Instance().GetManager<DataManager>(true).CurrentLevelIsVIP();
}

void Show(const Ref<SceneObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}

void ShowButton(const Ref<Button>& button, bool show) {
    if (button)
        button->Object().SetActive(show);
}

} // namespace

// `phoneOriPos` and the private flags are left out because they are set while the panel runs.
void AccountView::Describe(Fields& fields) {
    fields("phone", phone);
    fields("phoneContent", phoneContent);
    fields("photoRawImage", photoRawImage);
    fields("starRoot", starRoot);
    fields("faceRoot", faceRoot);
    fields("faceicon", faceicon);
    fields("faceTextBG", faceTextBG);
    fields("faceText", faceText);
    fields("FaceParticleRoot", FaceParticleRoot);
    fields("coinRoot", coinRoot);
    fields("coinIcon", coinIcon);
    fields("rewardVideoRoot", rewardVideoRoot);
    fields("rewardBtn", rewardBtn);
    fields("accountNextRoot", accountNextRoot);
    fields("accountNextBtn", accountNextBtn);
    fields("accountNextBtnVIP", accountNextBtnVIP);
    fields("jxImage", jxImage);
    fields("unlockPop", unlockPop);
    fields("defaultFaceIcon", defaultFaceIcon);
}

// Gives the popup its way back to this view.
void AccountView::OnCreate() {
    if (unlockPop)
        unlockPop->accountView = this;
}

// Taken once the panel has been laid out, which a panel opened this very frame has not been yet.
void AccountView::TakePhoneOrigin() {
    // The first measurement is kept. `AccountUIShow` moves the frame to zero and tweens it back,
    // so a second reading during a flight would turn a halfway point into the frame's home.
    if (originTaken || !phone)
        return;
    // Forces the pending layout through now, so that the position read next is the final one.
    Canvas::UpdateAll();
    phoneOriPos = phone->LocalPosition();
    originTaken = true;
}

AccountViewModel* AccountView::Model() const {
    return AccountViewModel::Instance();
}

float AccountView::PhotoFitFactor() {
    return GameUtil::IsPad() ? tabletPhotoScale : ResultMotion::TallScreenFactor(tallPhotoEase);
}

// The ends are open: more than three stars read as three, and zero reads as one.
const std::array<const char*, 3>& AccountView::FaceTexts(int stars) {
    static constexpr std::array<const char*, 3> three{"AWESOME", "NICE", "GOODJOB"};
    static constexpr std::array<const char*, 3> two{"THANKS", "NOTBAD", "NOTGREAT"};
    static constexpr std::array<const char*, 3> one{"LOOKBAD", "SERIOUSLY", "WELL"};
    return stars >= 3 ? three : stars == 2 ? two : one;
}

// The order of the first three calls matters: the origin is read before the frame is moved, and
// `Init` clears the last result before anything new is shown. The view model's reward row must
// already be set, because the popup check at the end reads it.
void AccountView::AccountUIShow(AssetRef<Texture> tex, float time, int stars, std::function<void()> callback) {
    TakePhoneOrigin();
    Init();
    SetPhoto(std::move(tex));
    if (phone) {
        phone->SetActive(true);
        phone->SetLocalScale(photoStartScale);
        RectTweens::SetLocalPosition(*phone, Vec3(0.f));
        // Scale and move share `time`, so the frame reaches its size and its place together. The
        // move's completion carries the sequence on.
        Tweens::Scale(*phone, PhotoFitFactor(), time).WithEase(Ease::Linear);
        // The callback runs before the content and the stars appear, so the caller can act on the
        // bare frame as it lands.
        RectTweens::LocalMove(*phone, phoneOriPos, time).OnComplete([this, stars, callback = std::move(callback)] {
            if (callback)
                callback();
            Show(phoneContent, true);
            StartRoutine(StarShow(stars));
            Canvas* canvas = World::Find("Canvas") ? World::Find("Canvas")->GetInChildren<Canvas>() : nullptr;
            SceneObject* uiCamera = World::Find("UI Camera");
            Camera* camera = uiCamera ? uiCamera->Get<Camera>() : nullptr;
            if (jxImage && canvas && camera)
                GameUtil::ShowCrossPromoView(*jxImage, *canvas, *camera, GameUtil::CrossHorizontalType::Left,
                                             GameUtil::CrossVerticalType::Middle);
        });
    }
    // Does not wait for the flight. It must follow `Init`, whose `Reset` would otherwise undo the
    // popup's preparation.
    const AccountViewModel* model = Model();
    if (model && model->unlockdata && model->unlockdata->Unlock_progress >= RewardPopView::completeProgress &&
        unlockPop)
        unlockPop->PrepareDisplay();
}

// Hides the later stages and clears both flags; with `continued` still set from an earlier result,
// the video and Next would never come in. The frame itself is left to `AccountUIShow`.
void AccountView::Init() {
    isChartBoostStart = false;
    continued = false;
    if (unlockPop)
        unlockPop->Reset();
    Show(phoneContent, false);
    Show(starRoot, false);
    Show(faceRoot, false);
    Show(rewardVideoRoot, false);
    Show(accountNextRoot, false);
    Show(coinRoot, false);
}

void AccountView::SetPhoto(AssetRef<Texture> tex) {
    if (!photoRawImage)
        return;
    if (photoRawImage->GetTexture())
        photoRawImage->SetTexture(nullptr);
    photoRawImage->SetTexture(std::move(tex));
}

// Null when the root, its "Stars" child, the indexed star or the named part is missing, so callers
// test the result. Just the upper bound is checked; the index must not be negative.
SceneObject* AccountView::StarChild(int index, const char* part) const {
    SceneObject* stars = starRoot ? starRoot->Find("Stars") : nullptr;
    if (!stars || index >= stars->ChildCount())
        return nullptr;
    return stars->Child(index).Find(part);
}

// Clears all three stars whatever the score, so that a two-star result leaves the third one dark.
void AccountView::InitStars() {
    for (int index = 0; index < 3; ++index)
        for (const char* part : {"light", "star"})
            if (SceneObject* object = StarChild(index, part))
                object->SetActive(false);
}

// Resets the stars while their root is still hidden, so no old star flashes up. With three stars
// the face follows after 3 × 0.25 + 0.2 = 0.95 s, with one star after 0.45 s.
Routine AccountView::StarShow(int stars) {
    InitStars();
    Show(starRoot, true);
    for (int index = 0; index < stars; ++index) {
        if (SceneObject* star = StarChild(index, "star")) {
            star->SetActive(true);
            star->SetLocalScale(0.f);
            // The chain's last step holds its own reference and tests it when it runs, since a
            // star may have no light.
            Ref<SceneObject> light = StarChild(index, "light");
            Tweens::Chain(*this)
                .Then(Tweens::Scale(*star, starPopScale, starPopTime))
                .Then(Tweens::Scale(*star, 1.f, starSettleTime))
                .ThenCall([light] {
                    if (light)
                        light->SetActive(true);
                });
        }
        // Waits even when the star object is missing, so the timing depends on the score alone.
        co_await Seconds(starGap);
    }
    co_await Seconds(afterStarsPause);
    FaceShow(stars);
}

std::string AccountView::RandomFaceText(int stars) {
    const auto& keys = FaceTexts(stars);
    return keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
}

// The guest's head picture is used only if it has a name and that name loads as a texture;
// otherwise `defaultFaceIcon` stands in. The effects are switched off here so that `FaceShow` can
// turn on just the one for this score.
void AccountView::SetFace(int stars) {
    AccountViewModel* model = Model();
    if (!model)
        return;
    const std::string head = GameMenuViewModel::StageLevelHeadIcon();
    model->SetFaceIcon(!head.empty() && Assets::TryLoad<Texture>(head) ? head : defaultFaceIcon);
    if (FaceParticleRoot)
        for (const auto& child : FaceParticleRoot->Children())
            child->SetActive(false);
    model->SetFaceText(Common::GetString(RandomFaceText(stars)));
}

// All four face references have to be assigned, because the coin stage is started from the chain
// at the end of this method.
void AccountView::FaceShow(int stars) {
    SetFace(stars);
    if (!faceRoot || !faceicon || !faceTextBG || !faceText)
        return;
    faceTextBG->SetLocalScale(0.f);
    faceText->SetAlpha(0.f);
    faceicon->SetLocalScale(0.f);
    faceRoot->SetActive(true);
    Ref<SceneObject> effects = FaceParticleRoot;
    // The effects are ordered by score: one star plays child 0, three stars play child 2. The view
    // model raises the star count to at least 1, which keeps the index from going below zero.
    Tweens::Scale(*faceicon, 1.f, faceIconTime).OnComplete([effects, stars] {
        if (!effects || stars - 1 >= effects->ChildCount())
            return;
        SceneObject& effect = effects->Child(stars - 1);
        effect.SetActive(true);
        if (ParticleSystem* particle = effect.GetInChildren<ParticleSystem>())
            particle->Play();
    });
    Text& text = *faceText;
    // Runs beside the icon's tween, not after it. Bubble, text and pause take 0.2 s each, so the
    // coins start 0.6 s after the face appears.
    Tweens::Chain(*this)
        .Then(Tweens::Scale(*faceTextBG, 1.f, faceBubbleTime))
        .Then(ResultMotion::Fade(text, 0.f, 1.f, faceTextTime))
        .ThenWait(faceTextPause)
        .ThenCall([this] { CoinAndRewardShow(); });
}

// The ad is requested once the coins have settled, 0.2 + 0.15 = 0.35 s in, while the timer below
// counts from the start of the method. At normal speed the ad therefore has about 0.65 s to report
// before the result goes on without it.
void AccountView::CoinAndRewardShow() {
    if (coinRoot) {
        coinRoot->SetLocalScale(0.f);
        coinRoot->SetActive(true);
        Tweens::Chain(*this)
            .Then(Tweens::Scale(*coinRoot, coinPopScale, coinPopTime))
            .Then(Tweens::Scale(*coinRoot, 1.f, coinSettleTime))
            .ThenCall([this] {
                // The first callback merely sets the flag, which stops the timer from continuing;
                // the second one continues the result itself.
                AdsManager::ShowChartBoost(
                    AdsManager::EInterstitialType::Account, [this] { isChartBoostStart = true; },
                    [this] {
                        isChartBoostStart = true;
                        Continue();
                    });
            });
    }
    // Also the sole way onward when there is no coin root, as no ad is requested then. Unscaled
    // time keeps the wait at one second even if the game's time is slowed.
    Tweens::After(*this, interstitialTimeout, [this] {
        if (!isChartBoostStart)
            Continue();
    }).InUnscaledTime();
}

void AccountView::Continue() {
    // Guards against a late ad: if the timer has already moved the result on and the ad's second
    // callback comes afterwards, that call ends here.
    if (continued)
        return;
    continued = true;
    Log::Info("插屏之后");
    // VIP levels get no double-coins offer, so they go straight to Next.
    if (CurrentLevelIsVIP() || !rewardVideoRoot) {
        AccountNextBtnShow();
        return;
    }
    // Taps are blocked for the 0.3 s in which the offer pops and settles.
    if (rewardBtn)
        rewardBtn->SetInteractable(false);
    SceneObject& video = *rewardVideoRoot;
    video.SetLocalScale(videoStartScale);
    video.SetActive(true);
    Tweens::Chain(*this)
        .Then(Tweens::Scale(video, videoPopScale, videoPopTime))
        .Then(Tweens::Scale(video, 1.f, videoSettleTime))
        .ThenCall([this] {
            if (rewardBtn)
                rewardBtn->SetInteractable(true);
            // Starts after the scaling is over and goes on until `CloseAccount` kills it. Next
            // follows `nextDelay` later, 2.3 s after the offer first appeared.
            if (rewardVideoRoot)
                ResultMotion::Wobble(*rewardVideoRoot);
        })
        .ThenWait(nextDelay)
        .ThenCall([this] { AccountNextBtnShow(); });
}

// Picks one of the two buttons before the root is shown, so the wrong one is never seen.
void AccountView::AccountNextBtnShow() {
    const bool vip = CurrentLevelIsVIP();
    ShowButton(accountNextBtnVIP, vip);
    ShowButton(accountNextBtn, !vip);
    Show(accountNextRoot, true);
    if (vip && accountNextBtnVIP) {
        SceneObject& button = accountNextBtnVIP->Object();
        button.SetLocalScale(videoStartScale);
        Tweens::Chain(*this)
            .Then(Tweens::Scale(button, vipPopScale, vipPopTime))
            .Then(Tweens::Scale(button, 1.f, vipSettleTime));
        return;
    }
    // Fades just the label; the button is already active while its text comes in.
    if (Text* label = accountNextBtn ? ResultMotion::ButtonText(*accountNextBtn) : nullptr)
        ResultMotion::Fade(*label, 0.f, 1.f, nextTextFadeTime);
}

// Once the frame has shrunk, the tweens on the video offer are killed and its rotation is set
// back, so the wobble cannot leave it tilted.
void AccountView::CloseAccount(float time) {
    if (!phone)
        return;
    Tweens::Scale(*phone, 0.f, time).OnComplete([this] {
        if (!rewardVideoRoot)
            return;
        Tweens::Kill(*rewardVideoRoot);
        rewardVideoRoot->SetLocalEuler(Vec3(0.f));
    });
}

void AccountView::ShowUnloclPopUnlockUI() {
    if (unlockPop)
        unlockPop->ShowUnloclPopUnlockUI();
}

void AccountView::ShowGetUI(int unlockType) {
    if (unlockPop)
        unlockPop->ShowGetUI(unlockType);
}

void AccountView::CloseUnlockPop(float time) {
    if (unlockPop)
        unlockPop->CloseUnlockPop(time);
}

// Without a popup nothing counts as unlocked, whereas `PopupButtonsEnabled` answers true in that
// case so that a missing popup does not block the commands.
bool AccountView::IsUnlock() const {
    return unlockPop && unlockPop->isUnlock;
}

bool AccountView::PopupButtonsEnabled() const {
    return !unlockPop || unlockPop->ButtonsEnabled();
}

std::string AccountView::UnlockItem() const {
    return unlockPop ? unlockPop->unlockItem : std::string();
}

VELMORA_COMPONENT(AccountView);

} // namespace velmora
