#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <functional>

namespace velmora {

class Button;
class RectTransform;

/// An on/off switch: a knob that slides between two places over an "on" and an "off" background, each of which
/// toggles it when tapped. It lives on its element, as long as the scene does.
class SwitchButton : public Component {
public:
    static constexpr float closePos = -2.f;
    static constexpr float openPos = 31.f;

    void Describe(Fields& fields) override;
    /// From code: no change is announced.
    void SetIson(bool _ison);
    void Click();

    /// Hears a tap's new state.
    std::function<void(bool)> OnChange;
    Ref<Button> openbg, closebg;
    Ref<RectTransform> dot;
    bool Ison = true;
    Vec3 dotVec{};
    bool init = false;

protected:
    void OnStart() override;

private:
    void ReadKnob();
    void Switch();
};

} // namespace velmora
