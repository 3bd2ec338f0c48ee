#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace velmora {

class AccountView;
class AccountViewModel;
class Button;
class RewardDisplay;
class Text;
class TextAdapter;
class UiImage;

/// The reward popup that may follow the result panel: the reward's outline fades in and its icon fills from the
/// progress before the level to the progress after it; then either Next comes, or, once the reward is complete, the
/// popup turns into the reveal of the reward (its `RewardDisplay`), with its name, a claim by video and, a little
/// later, Next. It lives on the result panel beside its `AccountView`, which hands it its operations; its buttons are
/// the commands of the `AccountViewModel`.
class RewardPopView : public Component {
public:
    /// Progress, in percent, at which a reward counts as won.
    static constexpr float completeProgress = 99.f;

    void Describe(Fields& fields) override;

    /// Back to its closed state, at the start of every result.
    void Reset();
    /// Starts loading the reward display of the current level's row.
    void PrepareDisplay();
    void ShowUnloclPopUnlockUI();
    void ShowGetUI(int unlockType);
    void CloseUnlockPop(float time);
    /// False from the popup's closing on, so that its buttons act once; their binders ask the commands every frame.
    bool ButtonsEnabled() const { return buttonsEnabled; }
    /// What the percentage shows for a progress: whole numbers without decimals.
    static std::string ProgressText(float progress);

    Ref<SceneObject> unlockPopRoot;
    Ref<SceneObject> unlockPop_UnlockRoot;
    Ref<SceneObject> unlockPop_GetRoot;
    Ref<SceneObject> unlockTitle;
    Ref<SceneObject> getTitle;
    Ref<SceneObject> unlockProgress;
    Ref<UiImage> unlockBGIcon;
    Ref<UiImage> unlockIcon;
    Ref<Text> unlockProgressText;
    Ref<UiImage> unlockLight;
    Ref<Button> unlockNextBtn;
    Ref<Button> getNextBtn;
    Ref<Button> getRewardVideoBtn;
    Ref<TextAdapter> getItemNameAdapter;
    Ref<RewardDisplay> display;

    /// The reward's item key once the display is prepared; empty otherwise.
    std::string unlockItem;
    /// The reward reached `completeProgress` in this result.
    bool isUnlock = false;
    Ref<AccountView> accountView;

private:
    AccountViewModel* Model() const;
    Routine LoadDisplay();
    void ChangeTitle(SceneObject& object, bool show, float time);
    void ShowUnlockProgress();
    void ShowUnlockLight();
    void SetUnlockProgress(float start, float end);
    void IsShowGet();
    void ShowUnlockNextBtn();
    void RevealDisplay();
    void SetButtonsInteractable(bool interactable);

    Ref<SceneObject> coinpanel;
    bool buttonsEnabled = true;
};

} // namespace velmora
