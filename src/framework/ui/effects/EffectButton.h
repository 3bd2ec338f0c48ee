#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velmora {

class Button;

/// Gives a plain button the press effect and a sound. It lives on the button's element, adding a button if there is
/// none.
class EffectButton : public Component {
public:
    void Describe(Fields& fields) override;

    std::string soundKey = "Common:button";

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Click();

    Ref<Button> button;
    Tween tweenr;
};

/// Plays the button sound on a button's click, or when a toggle turns on, while the sound switch is on. It lives on
/// the widget's element.
class ButtonSoundEffect : public Component {
public:
    enum class UiType { Button = 0, Toggle = 1 };
    enum class ButtonType { Nomal = 0 };

    void Describe(Fields& fields) override;
    void Play();

    UiType uiType = UiType::Button;
    ButtonType MusicType = ButtonType::Nomal;

protected:
    void OnStart() override;
};

} // namespace velmora
