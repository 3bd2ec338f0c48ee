/*
 * Plays the reward popup as a chain of tweens in which the end of one step starts the next.
 * ShowUnloclPopUnlockUI brings in the title, then come the outline, the light and the filling
 * icon, and IsShowGet decides between the plain Next button and the reveal through ShowGetUI and
 * RevealDisplay. Reset must come before a new run, and PrepareDisplay early enough for the reward
 * to be loaded by the reveal. The figures pass through the AccountViewModel, whose unlockdata must
 * be set before the light has faded in, as the fill starts from it.
 */
#include "screens/reward/RewardPopView.h"

#include "engine/core/Log.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/text/TextAdapter.h"
#include "screens/result/AccountView.h"
#include "screens/result/AccountViewModel.h"
#include "screens/result/ResultMotion.h"
#include "screens/reward/RewardDisplay.h"
#include "services/tracking/BrightcaskHelper.h"

#include <fmt/core.h>

#include <cmath>

namespace velmora {
namespace {

constexpr float titleFadeTime = 0.2f;
constexpr float progressDelay = 0.2f;
constexpr float outlineFadeTime = 0.5f;
constexpr float lightFadeTime = 0.5f;
constexpr float lightTurnSeconds = 5.f;
constexpr float fillTime = 1.f;
constexpr float nextTextFadeTime = 1.f;
constexpr float revealShrinkTime = 0.2f;
constexpr float displayPopScale = 1.3f;
constexpr float displayPopTime = 0.3f;
constexpr float displaySettleTime = 0.1f;
constexpr float revealNextDelay = 2.f;

int CurrentLevel() {
    return GlobalManager::Instance().GetManager<DataManager>(true).CurrentLevelKey();
}

// Null when the level has no row; LoadDisplay and IsShowGet then stop without showing a reward.
const UnlockTemplate* CurrentRow() {
    const UnlockTemplate* row = UnlockTemplate::Tem(CurrentLevel());
    if (!row)
        Log::Error("Get unlockdata failed,level ID:{}", CurrentLevel());
    return row;
}

void Show(const Ref<SceneObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}

// For references to components: it switches the object that carries the component, where Show
// takes the object itself.
template <class T>
void ShowElement(const Ref<T>& element, bool show) {
    if (element)
        element->Object().SetActive(show);
}

} // namespace

void RewardPopView::Describe(Fields& fields) {
    fields("unlockPopRoot", unlockPopRoot);
    fields("unlockPop_UnlockRoot", unlockPop_UnlockRoot);
    fields("unlockPop_GetRoot", unlockPop_GetRoot);
    fields("unlockTitle", unlockTitle);
    fields("getTitle", getTitle);
    fields("unlockProgress", unlockProgress);
    fields("unlockBGIcon", unlockBGIcon);
    fields("unlockIcon", unlockIcon);
    fields("unlockProgressText", unlockProgressText);
    fields("unlockLight", unlockLight);
    fields("unlockNextBtn", unlockNextBtn);
    fields("getNextBtn", getNextBtn);
    fields("getRewardVideoBtn", getRewardVideoBtn);
    fields("getItemNameAdapter", getItemNameAdapter);
    fields("display", display);
}

AccountViewModel* RewardPopView::Model() const {
    return AccountViewModel::Instance();
}

std::string RewardPopView::ProgressText(float progress) {
    // The default float format drops a zero fraction but keeps a real one: 40 gives "40%" and 12.5
    // gives "12.5%".
    return fmt::format("{}%", progress);
}

void RewardPopView::Reset() {
    unlockItem.clear();
    isUnlock = false;
    if (display)
        display->HideAll();
    if (unlockPopRoot) {
        unlockPopRoot->SetActive(false);
        // CloseUnlockPop leaves the root at scale 0, so without this the next popup would open
        // invisible.
        unlockPopRoot->SetLocalScale(1.f);
    }
    SetButtonsInteractable(true);
}

void RewardPopView::SetButtonsInteractable(bool interactable) {
    // The flag is kept beside the widgets' own state because the binders ask for it through
    // ButtonsEnabled and would otherwise switch the buttons back on.
    buttonsEnabled = interactable;
    for (const Ref<Button>& button : {unlockNextBtn, getNextBtn, getRewardVideoBtn})
        if (button)
            button->SetInteractable(interactable);
}

void RewardPopView::PrepareDisplay() {
    StartRoutine(LoadDisplay());
}

Routine RewardPopView::LoadDisplay() {
    const UnlockTemplate* row = CurrentRow();
    if (!row || !display)
        co_return;
    // Copied before the wait, so that nothing after it depends on the pointer into the table.
    const RewardColumns columns = *row;
    co_await display->InitGetShow(columns);
    // Set after loading has ended, also when a resource was missing, as InitGetShow logs that and
    // returns normally.
    unlockItem = columns.Item;
}

void RewardPopView::ChangeTitle(SceneObject& object, bool show, float time) {
    const ObjectAdapter* adapter = object.Get<ObjectAdapter>();
    // An object with an adapter shows the variant in nowUse, so the fade goes to the image there;
    // without one the object itself is searched.
    SceneObject* inUse = adapter && adapter->nowUse ? adapter->nowUse.Get() : &object;
    if (UiImage* image = inUse->GetInChildren<UiImage>())
        ResultMotion::Fade(*image, show ? 0.f : 1.f, show ? 1.f : 0.f, time);
}

void RewardPopView::ShowUnloclPopUnlockUI() {
    // Looked up once and kept, because CloseUnlockPop needs the same panel to show it again.
    if (!coinpanel)
        if (ScreenManager* screens = ScreenManager::Instance())
            coinpanel = screens->GetPanel("CoinPanel");
    Show(coinpanel, false);
    // All parts are switched off before the root is switched on, so nothing from an earlier result
    // shows through.
    ShowElement(unlockLight, false);
    Show(unlockPop_GetRoot, false);
    Show(unlockTitle, false);
    Show(unlockProgress, false);
    ShowElement(unlockNextBtn, false);
    if (accountView) {
        Show(accountView->phone, false);
        if (SceneObject* video = accountView->rewardVideoRoot.Get()) {
            // The endless tween on the panel's video button is stopped, and since it may stop in
            // mid-swing, the rotation is set back to upright.
            Tweens::Kill(*video);
            video->SetLocalEuler(Vec3(0.f));
        }
    }
    Show(unlockPop_UnlockRoot, true);
    Show(unlockPopRoot, true);
    if (unlockTitle) {
        unlockTitle->SetActive(true);
        ChangeTitle(*unlockTitle, true, titleFadeTime);
    }
    // Unscaled time lets the delay run on even when the game time is slowed or paused.
    Tweens::After(*this, progressDelay, [this] { ShowUnlockProgress(); }).InUnscaledTime();
}

void RewardPopView::ShowUnlockProgress() {
    Show(unlockProgress, true);
    ShowElement(unlockBGIcon, true);
    ShowElement(unlockIcon, false);
    ShowElement(unlockProgressText, false);
    // Without an outline there is no fade whose end could start the next step, so the light
    // follows directly.
    if (!unlockBGIcon) {
        ShowUnlockLight();
        return;
    }
    unlockBGIcon->SetColor(Color::white);
    ResultMotion::Fade(*unlockBGIcon, 0.f, 1.f, outlineFadeTime).OnComplete([this] { ShowUnlockLight(); });
}

void RewardPopView::ShowUnlockLight() {
    // Kept as a lambda since both paths below need it, and copied into the completion callback,
    // which runs after this method has returned.
    const auto fill = [this] {
        const AccountViewModel* model = Model();
        if (model && model->unlockdata)
            SetUnlockProgress(model->unlockdata->Start_progress, model->unlockdata->Unlock_progress);
    };
    if (!unlockLight) {
        fill();
        return;
    }
    ShowElement(unlockLight, true);
    unlockLight->SetColor(Color::white);
    ResultMotion::Fade(*unlockLight, 0.f, 1.f, lightFadeTime).OnComplete([this, fill] {
        // Checked again because the light may have gone during the fade. The turn starts when the
        // light is fully visible, and the fill begins at the same moment.
        if (unlockLight)
            Tweens::Spin(unlockLight->Object(), {0.f, 0.f, 360.f}, lightTurnSeconds)
                .WithEase(Ease::Linear)
                .WithLoops(Tween::forever);
        fill();
    });
}

void RewardPopView::SetUnlockProgress(float start, float end) {
    // Decided from the end value before the fill starts, so that IsShowGet finds the answer when
    // the tween ends: 99 counts as complete, 98.9 does not.
    if (end >= completeProgress)
        isUnlock = true;
    ShowElement(unlockIcon, true);
    ShowElement(unlockProgressText, true);
    AccountViewModel* model = Model();
    if (!model)
        return;
    // The icon takes a share from 0 to 1 and the text a percentage: from 40 to 75 the icon fills
    // from 0.4 to 0.75. Both start values are set at once, so the icon and text just switched on
    // do not show old figures.
    model->SetUnlockIconFillAmount(start / 100.f);
    model->SetUnlockProgressText(ProgressText(start));
    // Two tweens of equal length run side by side; only this one carries the completion, so
    // IsShowGet is called once.
    Tweens::Value(*model, start / 100.f, end / 100.f, fillTime, [model](float amount) {
        model->SetUnlockIconFillAmount(amount);
    }).OnComplete([this] { IsShowGet(); });
    Tweens::Value(*model, start, end, fillTime, [model](float percent) {
        // Cut and not rounded, so the text never runs ahead of the fill: 74.9 still shows "74%".
        model->SetUnlockProgressText(fmt::format("{}%", static_cast<int>(std::trunc(percent))));
    });
}

void RewardPopView::IsShowGet() {
    if (!isUnlock) {
        ShowUnlockNextBtn();
        return;
    }
    if (const UnlockTemplate* row = CurrentRow())
        ShowGetUI(row->UnlockEffectType);
}

void RewardPopView::ShowUnlockNextBtn() {
    if (!unlockNextBtn)
        return;
    ShowElement(unlockNextBtn, true);
    // The button appears at once; only its label fades in.
    if (Text* label = ResultMotion::ButtonText(*unlockNextBtn))
        ResultMotion::Fade(*label, 0.f, 1.f, nextTextFadeTime);
}

void RewardPopView::ShowGetUI(int unlockType) {
    // Reports the item key that LoadDisplay stored, which is empty as long as the loading has not
    // finished.
    BrightcaskHelper::Track(BrightcaskHelper::BK_EVENT_RewardedPopup, {0, unlockItem});
    // Selects the kind inside the display first; the display's root is hidden below and opened by
    // RevealDisplay once the progress parts have gone.
    if (display)
        display->SetGetShowActive(unlockType);
    const AccountViewModel* model = Model();
    // The key goes first: a name shown for the first time fills itself from its key as it wakes.
    if (getItemNameAdapter && model && model->unlockdata) {
        getItemNameAdapter->m_key = model->unlockdata->name;
        getItemNameAdapter->ResetText(model->unlockdata->name);
    }
    ShowElement(getItemNameAdapter, false);
    if (display)
        Show(display->getShowRoot, false);
    Show(getTitle, false);
    ShowElement(getNextBtn, false);
    ShowElement(getRewardVideoBtn, false);
    Show(unlockPop_GetRoot, true);
    if (unlockBGIcon)
        Tweens::Scale(unlockBGIcon->Object(), 0.f, revealShrinkTime);
    if (unlockIcon)
        Tweens::Scale(unlockIcon->Object(), 0.f, revealShrinkTime);
    // The end of this fade leads on to RevealDisplay; without a text it is called directly, so the
    // reveal happens in both cases.
    if (unlockProgressText)
        ResultMotion::Fade(*unlockProgressText, unlockProgressText->Alpha(), 0.f, revealShrinkTime).OnComplete([this] {
            RevealDisplay();
        });
    else
        RevealDisplay();
    // The titles change places after the old one has shrunk away. It is switched off before its
    // scale returns to 1, so it is ready for the next result without showing again.
    if (unlockTitle)
        Tweens::Scale(*unlockTitle, 0.f, revealShrinkTime).OnComplete([this] {
            if (unlockTitle) {
                unlockTitle->SetActive(false);
                unlockTitle->SetLocalScale(1.f);
            }
            if (getTitle) {
                getTitle->SetActive(true);
                ChangeTitle(*getTitle, true, titleFadeTime);
            }
        });
}

void RewardPopView::RevealDisplay() {
    for (const Ref<UiImage>& icon : {unlockBGIcon, unlockIcon})
        if (icon) {
            // Switched off and then set back to full size, since the shrink left them at 0 and the
            // next result uses the same images.
            icon->Object().SetActive(false);
            icon->Object().SetLocalScale(1.f);
        }
    if (unlockProgressText) {
        unlockProgressText->Object().SetActive(false);
        // The fade in ShowGetUI left the alpha at 0; it is restored while the text is off.
        unlockProgressText->SetAlpha(1.f);
    }
    ShowElement(getItemNameAdapter, true);
    SceneObject* root = display ? display->getShowRoot.Get() : nullptr;
    if (!root)
        return;
    root->SetActive(true);
    root->SetLocalScale(0.f);
    // The display grows from 0 to 1.3 in 0.3 s and settles at 1 in 0.1 s. The video button follows
    // at 0.4 s, and Next 2 s after that.
    Tweens::Chain(*this)
        .Then(Tweens::Scale(*root, displayPopScale, displayPopTime))
        .Then(Tweens::Scale(*root, 1.f, displaySettleTime))
        .ThenCall([this] {
            if (getRewardVideoBtn) {
                ShowElement(getRewardVideoBtn, true);
                ResultMotion::Wobble(getRewardVideoBtn->Object());
            }
            Tweens::After(*this, revealNextDelay, [this] { ShowElement(getNextBtn, true); }).InUnscaledTime();
        });
}

void RewardPopView::CloseUnlockPop(float time) {
    // Comes first, so that no second press gets through while the popup shrinks.
    SetButtonsInteractable(false);
    if (display)
        display->Dispose();
    // The light's turn and the button's wobble loop forever and would run on after the popup has
    // closed.
    if (unlockLight)
        Tweens::Kill(unlockLight->Object());
    if (getRewardVideoBtn)
        Tweens::Kill(getRewardVideoBtn->Object());
    if (unlockPopRoot)
        Tweens::Scale(*unlockPopRoot, 0.f, time);
    // The coin panel returns at once and does not wait for the shrink to end.
    Show(coinpanel, true);
}

VELMORA_COMPONENT(RewardPopView);

} // namespace velmora
