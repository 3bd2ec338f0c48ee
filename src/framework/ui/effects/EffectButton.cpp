/*
 * Two components that hook into a widget's events at start. The first answers each click with a
 * sound and a squeeze, keeping the tween so that the next click can replace it. The second only
 * adds a sound, to a button or a toggle as its type says.
 */
#include "framework/ui/effects/EffectButton.h"

#include "engine/core/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/sound/Voice.h"
#include "framework/text/Common.h"
#include "framework/ui/effects/PressEffect.h"

namespace velmora {
namespace {

constexpr const char* buttonSound = "Common:button";

} // namespace

void EffectButton::Describe(Fields& fields) {
    fields("soundKey", soundKey);
}

void EffectButton::OnStart() {
    button = Object().Get<Button>();
    if (!button)
        button = &Object().Add<Button>();
    button->onClick.Add(this, &EffectButton::Click);
}

// The button can outlive this component, so the listener has to go before it would call into a
// destroyed object.
void EffectButton::OnDestroy() {
    if (button)
        button->onClick.Remove(this, &EffectButton::Click);
}

void EffectButton::Click() {
    if (!soundKey.empty())
        Common::PlaySoundEffect(soundKey);
    tweenr.Kill();
    tweenr = PlayPressEffect(Object()).WithOwner(*this);
}

void ButtonSoundEffect::Describe(Fields& fields) {
    fields("uiType", uiType);
    fields("MusicType", MusicType);
}

void ButtonSoundEffect::OnStart() {
    if (uiType == UiType::Button) {
        // Unlike the component above, this one adds no widget: without one it stays silent.
        if (Button* button = Object().Get<Button>())
            button->onClick.Add(this, [this] {
                if (Voice::GetVoice())
                    Play();
            });
    } else if (uiType == UiType::Toggle) {
        if (Toggle* toggle = Object().Get<Toggle>())
            toggle->onValueChanged.Add(this, [this](bool on) {
                if (on && Voice::GetVoice())
                    Play();
            });
    }
}

// The sound switch is tested in the listeners, not here, so a direct call does not consult it.
void ButtonSoundEffect::Play() {
    if (MusicType == ButtonType::Nomal)
        Common::PlaySoundEffect(buttonSound);
}

VELMORA_COMPONENT(EffectButton);
VELMORA_COMPONENT(ButtonSoundEffect);

} // namespace velmora
