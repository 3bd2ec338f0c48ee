/*
 * Opens and closes a menu by scaling its height while turning the button. Clicks and view-model
 * writes both end in SetMenuState, and a click then also pushes the new state back through the
 * binding.
 */
#include "framework/ui/binders/ToggleMenuBinder.h"

#include "engine/core/Fields.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/widgets/Button.h"

namespace velmora {
namespace {

constexpr float toggleSeconds = 0.25f;
constexpr float openTurnDegrees = 30.f;

} // namespace

void ToggleMenuBinder::Describe(Fields& fields) {
    fields("menuStatePath", menuStatePath);
    fields("menuContent", menuContent);
}

void ToggleMenuBinder::Publish(PropertyTable& properties) {
    properties.ReadWrite("MenuState", [this] { return menuState; }, [this](bool open) { SetMenuState(open, true); });
}

void ToggleMenuBinder::OnStart() {
    button = Object().Get<Button>();
    if (!button)
        button = &Object().Add<Button>();
    // The button must be set before Bind below, because an incoming value reaches SetMenuState,
    // which dereferences it.
    button->onClick.Add(this, &ToggleMenuBinder::Click);
    binding = &Bind(menuStatePath, "MenuState", {.mode = BindingMode::TwoWay});
}

void ToggleMenuBinder::Click() {
    SetMenuState(!menuState, true);
    if (binding && binding->IsBound())
        binding->UpdateSource();
}

// Opening stops a close under way, so a quick reopen keeps the menu switched on.
void ToggleMenuBinder::SetMenuState(bool open, bool needAnim) {
    Tweens::Kill(button->Object());
    if (!menuContent)
        return;
    SceneObject& menu = *menuContent;
    Tweens::Kill(menu);
    menuState = open;
    // Needed for closing too, so that the rolling up can be seen; x and z keep their scale and
    // only y runs to 1 or 0.
    menu.SetActive(true);
    const float seconds = needAnim ? toggleSeconds : 0.f;
    const Vec3 scale = menu.LocalScale();
    Tweens::Scale(menu, Vec3(scale.x, open ? 1.f : 0.f, scale.z), seconds);
    Tween turn = Tweens::LocalRotate(button->Object(), Euler({0.f, 0.f, open ? openTurnDegrees : 0.f}), seconds);
    // The switch-off hangs on the button's turn, not on the menu's scaling, so killing the
    // button's tweens is what cancels it.
    if (!open)
        turn.OnComplete([&menu] { menu.SetActive(false); });
}

VELMORA_COMPONENT(ToggleMenuBinder);

} // namespace velmora
