/*
 * Runs the show and hide animations of popups with tweens. Both components turn enter and exit
 * into one Play call, which first kills the running tweens, then starts new ones from fixed end
 * states, and reports back when the scale of the content has finished. PopupAnim also fades a
 * background and controls its button.
 */
#include "framework/screens/PopupAnim.h"

#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/widgets/Button.h"
#include "framework/screens/ScreenManager.h"

namespace velmora {
namespace {

void KillAll(std::vector<Tween>& tweeners) {
    for (const Tween& tween : tweeners)
        tween.Kill();
    tweeners.clear();
}

} // namespace

Tween ScalePopup(SceneObject& content, bool show, std::function<void()> done) {
    // The starting scale is set at once, so the content doesn't show at its old size before the
    // tween's first step. The Back easings swing slightly past the end values.
    content.SetLocalScale(show ? 0.f : 1.f);
    return Tweens::Scale(content, show ? 1.f : 0.f, PopupAnim::duration)
        .WithEase(show ? Ease::OutBack : Ease::InBack)
        .OnComplete(std::move(done));
}

void PopupAnim::Describe(Fields& fields) {
    fields("bg", bg);
    fields("popupContent", popupContent);
}

void PopupAnim::OnCreate() {
    if (bg) {
        // The colours are taken once, here, and not in Play, where a cut-off fade could have left
        // the background half transparent.
        origiColor = bg->GetColor();
        hideColor = origiColor.WithAlpha(0.f);
        bgButton = bg->Object().Get<Button>();
    }
}

void PopupAnim::EnterAnim(Callback enterCompleteCallBack, PanelItem& panelItem) {
    Play(true, std::move(enterCompleteCallBack), panelItem);
}

void PopupAnim::ExitAnim(Callback exitCompleteCallBack, PanelItem& panelItem) {
    Play(false, std::move(exitCompleteCallBack), panelItem);
}

// The background's button stays inert until the popup has fully come in, so a tap meant for what was behind it does
// not close it at once.
void PopupAnim::Play(bool show, Callback callback, PanelItem& panelItem) {
    KillAll(tweeners);
    if (bg) {
        bg->SetColor(show ? hideColor : origiColor);
        if (bgButton)
            bgButton->SetInteractable(false);
        UiImage& image = *bg;
        tweeners.push_back(Tweens::Value(image, show ? hideColor : origiColor, show ? origiColor : hideColor, duration,
                                         [&image](Color color) { image.SetColor(color); })
                               .OnComplete([this, show] {
                                   // After a hide this leaves the button inert; the next completed
                                   // show enables it again.
                                   if (bgButton)
                                       bgButton->SetInteractable(show);
                               }));
    }
    // The end of the scale tween triggers the callback, not the end of the fade. The item is
    // captured by reference, so it must outlive the tween.
    if (popupContent)
        tweeners.push_back(ScalePopup(*popupContent, show, [callback, &panelItem] { callback(panelItem); }));
}

void PopupAnimScale::Describe(Fields& fields) {
    fields("popupContent", popupContent);
}

void PopupAnimScale::EnterAnim(Callback enterCompleteCallBack, PanelItem& panelItem) {
    Play(true, std::move(enterCompleteCallBack), panelItem);
}

void PopupAnimScale::ExitAnim(Callback exitCompleteCallBack, PanelItem& panelItem) {
    Play(false, std::move(exitCompleteCallBack), panelItem);
}

void PopupAnimScale::Play(bool show, Callback callback, PanelItem& panelItem) {
    KillAll(tweeners);
    if (popupContent)
        tweeners.push_back(ScalePopup(*popupContent, show, [callback, &panelItem] { callback(panelItem); }));
}

VELMORA_COMPONENT(PopupAnim);
VELMORA_COMPONENT(PopupAnimScale);

} // namespace velmora
