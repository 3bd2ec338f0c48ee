/*
 * Runs a card from its entrance to its removal. OnCreate wires the buttons and starts the
 * countdown, OnUpdate counts down, and both the buttons and the timeout end in Close, which raises
 * onClosed and destroys the object after the outgoing tween.
 */
#include "desktop/DesktopCard.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"

#include <cmath>

namespace velmora {
namespace {

constexpr float swingSeconds = 0.3f;

} // namespace

void DesktopCard::Describe(Fields& fields) {
    fields("popupContent", popupContent);
    fields("closeButton", closeButton);
    fields("confirmButton", confirmButton);
    fields("countdown", countdown);
    fields("seconds", seconds);
    fields("closeWhenFinished", closeWhenFinished);
}

int DesktopCard::SecondsLeft() const {
    // Rounded up, so 2.1 seconds show as 3 and 0 appears only when the time is up.
    return static_cast<int>(std::ceil(left));
}

// Cards count in real time: the game's clock may be slowed or stopped behind them.
void DesktopCard::OnCreate() {
    left = seconds;
    counting = seconds > 0.f;
    if (closeButton)
        closeButton->onClick.Add(this, [this] { Close(false); });
    if (confirmButton)
        confirmButton->onClick.Add(this, [this] { Close(true); });
    if (popupContent) {
        popupContent->SetLocalScale(0.f);
        Tweens::Scale(*popupContent, 1.f, swingSeconds).WithEase(Ease::OutBack).InUnscaledTime();
    }
    ShowCountdown();
}

void DesktopCard::OnUpdate() {
    // A card on its way out stops counting, so onFinished can't follow a button press.
    if (!counting || closing)
        return;
    left = std::max(0.f, left - Time::UnscaledDelta());
    ShowCountdown();
    if (left > 0.f)
        return;
    // Cleared first so that the event is raised once. Listeners hear it before Close, and if one
    // closes the card itself, the call below does nothing.
    counting = false;
    onFinished.Raise();
    if (closeWhenFinished)
        Close(false);
}

void DesktopCard::Close(bool confirmed) {
    if (closing)
        return;
    // Set before the animation starts, so a second press can't raise onClosed again.
    closing = true;
    const auto gone = [this, confirmed] {
        onClosed.Raise(confirmed);
        Object().Destroy();
    };
    // With nothing to animate, the card goes at once, within this call.
    if (!popupContent) {
        gone();
        return;
    }
    // The entrance may still be running and would pull the scale back towards 1.
    Tweens::Kill(*popupContent);
    Tweens::Scale(*popupContent, 0.f, swingSeconds)
        .WithEase(Ease::InBack)
        .InUnscaledTime()
        .WithOwner(*this)
        .OnComplete(gone);
}

void DesktopCard::ShowCountdown() {
    if (countdown && counting)
        countdown->SetText(std::to_string(SecondsLeft()));
}

VELMORA_COMPONENT(DesktopCard);

} // namespace velmora
