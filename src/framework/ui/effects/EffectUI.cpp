/*
 * Shows and hides an element, at once or by fading its graphics, and builds a clickable variant on
 * top. EnableUI records the wanted state first and then starts the effect, so enabledSelf tells
 * where the element is heading, not whether a fade has finished.
 */
#include "framework/ui/effects/EffectUI.h"

#include "engine/core/Fields.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/effects/PressEffect.h"

namespace velmora {
namespace {

constexpr float dissolveSeconds = 0.5f;

} // namespace

void EffectUI::Describe(Fields& fields) {
    fields("effectType", effectType);
}

void EffectUI::OnCreate() {
    origPosition = Object().Position();
    enabledSelf = Object().IsActive();
}

void EffectUI::EnableUI(bool enable) {
    if (enable == enabledSelf)
        return;
    enabledSelf = enable;
    switch (effectType) {
    case UIEffectType::None: Object().SetActive(enable); break;
    case UIEffectType::Dissolve: Dissolve(enable); break;
    case UIEffectType::MoveAnchor: break;
    }
}

// The graphics are those that show at this moment; the object goes off only when the fade out has run its course.
void EffectUI::Dissolve(bool show) {
    const std::vector<Graphic*> graphics = Object().GetAllInChildren<Graphic>();
    if (show)
        Object().SetActive(true);
    for (Graphic* graphic : graphics) {
        Tweens::Kill(*graphic);
        // Each fade starts from its far end, so one reversed half way jumps to 0 or 1 first.
        graphic->SetAlpha(show ? 0.f : 1.f);
        Tweens::Property(
            *graphic, [graphic] { return graphic->GetColor().a; }, [graphic](float a) { graphic->SetAlpha(a); },
            show ? 1.f : 0.f, dissolveSeconds);
    }
    // Drops the switch-off of an earlier fade out: hidden and shown again after 0.2 seconds, the
    // element would otherwise vanish 0.3 seconds later.
    Tweens::Kill(Object());
    Tweens::Chain(Object()).ThenWait(dissolveSeconds).ThenCall([this, show] {
        if (!show)
            Object().SetActive(false);
    });
}

void UIButton::OnCreate() {
    EffectUI::OnCreate();
    button = Object().Get<Button>();
}

void UIButton::InitButton(std::function<void()> clickCallBack) {
    if (!button)
        return;
    // Removes every listener on the button, so a repeated call replaces the callback instead of
    // stacking a second one.
    button->onClick.Clear();
    button->onClick.Add(this, [this, clickCallBack = std::move(clickCallBack)] {
        // Ignoring clicks during a fade out also protects its pending switch-off, which the Kill
        // below would drop.
        if (!enabledSelf)
            return;
        Tweens::Kill(Object());
        PlayPressEffect(Object());
        if (clickCallBack)
            clickCallBack();
    });
}

VELMORA_COMPONENT(EffectUI);
VELMORA_COMPONENT(UIButton);

} // namespace velmora
