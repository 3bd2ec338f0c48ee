/*
 * Connects a button to a bound command in both directions. Each frame the command's answer is
 * copied to the button's interactable flag, and a click runs the command before, after or without
 * the squeeze. All of it depends on OnStart finding a button, since the binding stays null
 * otherwise.
 */
#include "framework/ui/effects/EffectButtonBinder.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/binding/Command.h"
#include "engine/ui/widgets/Button.h"
#include "framework/text/Common.h"
#include "framework/ui/effects/PressEffect.h"

namespace velmora {

void EffectButtonBinder::Describe(Fields& fields) {
    fields("path", path);
    fields("soundKey", soundKey);
    fields("excuteType", excuteType);
    fields("doExcuteType", doExcuteType);
    fields("interactableEvent", interactableCalls);
}

void EffectButtonBinder::Publish(PropertyTable& properties) {
    properties.Write("Command", [this](Command* bound) { command = bound; });
}

void EffectButtonBinder::OnStart() {
    button = Object().Get<Button>();
    if (!button) {
        Log::Error("Require Button Component ({})", Object().name);
        return;
    }
    binding = &Bind(path, "Command", {.resetWhenSourceLost = true});
    button->onClick.Add(this, &EffectButtonBinder::Click);
}

// No notice comes when a command's answer changes, so the button asks once a frame.
void EffectButtonBinder::OnUpdate() {
    if (!binding || !binding->IsBound() || !command || !button)
        return;
    const bool canExecute = command->CanExecute();
    if (canExecute == button->IsInteractable())
        return;
    // The flag is set before the listeners run, so they read the new value from the button.
    button->SetInteractable(canExecute);
    interactableEvent.Raise();
    RunAll(interactableCalls);
}

void EffectButtonBinder::OnDestroy() {
    if (button)
        button->onClick.Remove(this, &EffectButtonBinder::Click);
    Binder::OnDestroy();
}

// A new click cuts the last one's squeeze short, and with it an action that was waiting for the squeeze to end.
void EffectButtonBinder::Click() {
    tweenr.Kill();
    if (doExcuteType == DoExcuteType::No) {
        ExcuteAction();
    } else {
        tweenr = PlayPressEffect(Object()).WithOwner(*this);
        // OnClick runs the command as the squeeze begins; OnCompleteEffect runs it when the
        // 0.3-second squeeze ends.
        if (excuteType == ExcuteType::OnClick)
            ExcuteAction();
        else
            tweenr.OnComplete([this] { ExcuteAction(); });
    }
    // Played for every click that arrives, whether or not the command could run.
    if (!soundKey.empty())
        Common::PlaySoundEffect(soundKey);
}

void EffectButtonBinder::ExcuteAction() {
    // Asked again here because the answer may have changed since the last frame's check, or while
    // the squeeze was playing.
    if (binding && binding->IsBound() && command && command->CanExecute())
        command->Execute();
}

VELMORA_COMPONENT(EffectButtonBinder);

} // namespace velmora
