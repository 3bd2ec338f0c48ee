#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace velmora {

class Button;

/// An element that is shown and hidden with an effect: at once, or fading all its graphics in and out. It lives on
/// its element.
class EffectUI : public Component {
public:
    enum class UIEffectType { None = 0, MoveAnchor = 1, Dissolve = 2 };

    void Describe(Fields& fields) override;

    /// Does nothing when the element is already so.
    void EnableUI(bool enable);
    bool EnabledSelf() const { return enabledSelf; }

    UIEffectType effectType = UIEffectType::None;

protected:
    void OnCreate() override;
    virtual void ResetParamOnEnable() {}

    Vec3 origPosition{};
    bool enabledSelf = false;

private:
    void Dissolve(bool show);
};

/// A button of the `EffectUI` family: while it is shown, a click squeezes it and calls back.
class UIButton : public EffectUI {
public:
    void InitButton(std::function<void()> clickCallBack);

protected:
    void OnCreate() override;

private:
    Ref<Button> button;
};

} // namespace velmora
