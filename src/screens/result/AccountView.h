#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <string>

namespace velmora {

class AccountViewModel;
class Button;
class RawImage;
class RewardPopView;
class Text;
class Texture;
class UiImage;

/// The result panel of the screen state "Account": the photo frame flies in, the stars pop one after another, the
/// guest's face and a reaction show, the coins pop, an interstitial may show, then the double-coins video and Next
/// come in. The reward popup that may follow belongs to the same panel (`unlockPop`), and the view hands its
/// operations on to it. It lives on the panel for as long as the cake scene; a result runs once per scene.
class AccountView : public Component {
public:
    static constexpr float photoMoveTime = 0.3f;
    static constexpr float photoStartScale = 4.f;
    static constexpr float starGap = 0.25f;
    static constexpr float interstitialTimeout = 1.f;
    static constexpr float nextDelay = 2.f;

    void Describe(Fields& fields) override;

    /// Starts the result with the photo, the stars and the callback that runs once the frame has arrived.
    void AccountUIShow(AssetRef<Texture> tex, float time, int stars, std::function<void()> callback);
    void CloseAccount(float time);

    void ShowUnloclPopUnlockUI();
    void ShowGetUI(int unlockType);
    void CloseUnlockPop(float time);
    bool IsUnlock() const;
    bool PopupButtonsEnabled() const;
    std::string UnlockItem() const;

    /// The frame's scale: 0.9 on a tablet, else larger on screens taller than 4 : 3.
    static float PhotoFitFactor();
    /// The reaction keys of the string table for a star count.
    static const std::array<const char*, 3>& FaceTexts(int stars);
    /// Whether the continuation after the interstitial has run, for this result.
    bool ContinuedAfterInterstitial() const { return continued; }

    Ref<SceneObject> phone;
    Ref<SceneObject> phoneContent;
    Ref<RawImage> photoRawImage;
    Ref<SceneObject> starRoot;
    Ref<SceneObject> faceRoot;
    Ref<SceneObject> faceicon;
    Ref<SceneObject> faceTextBG;
    Ref<Text> faceText;
    Ref<SceneObject> FaceParticleRoot;
    Ref<SceneObject> coinRoot;
    Ref<SceneObject> coinIcon;
    Ref<SceneObject> rewardVideoRoot;
    Ref<Button> rewardBtn;
    Ref<SceneObject> accountNextRoot;
    Ref<Button> accountNextBtn;
    Ref<Button> accountNextBtnVIP;
    Ref<UiImage> jxImage;
    Ref<RewardPopView> unlockPop;
    /// Shown for a guest without a head picture.
    std::string defaultFaceIcon = "UI/FaceSmile";

    Vec3 phoneOriPos{0.f};

protected:
    void OnCreate() override;

private:
    AccountViewModel* Model() const;
    void Init();
    void SetPhoto(AssetRef<Texture> tex);
    Routine StarShow(int stars);
    void InitStars();
    void FaceShow(int stars);
    void SetFace(int stars);
    static std::string RandomFaceText(int stars);
    void CoinAndRewardShow();
    void Continue();
    void AccountNextBtnShow();
    SceneObject* StarChild(int index, const char* part) const;

    void TakePhoneOrigin();

    bool originTaken = false;
    bool isChartBoostStart = false;
    bool continued = false;
};

} // namespace velmora
