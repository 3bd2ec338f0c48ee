/*
 * Switches toggles on and off and keeps a group to at most one that is on. A click goes through
 * SetIsOn, which asks the group's Permits and then lets Force store the state, redraw the mark and
 * raise the event. Permits is more than a question: when it allows a toggle to switch on, it has
 * already forced the others off.
 */
#include "engine/ui/widgets/Toggle.h"

namespace velmora {

VELMORA_COMPONENT(Toggle);
VELMORA_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn);
    fields("mark", mark);
    fields("group", group);
}

void Toggle::OnPointerClick(PointerEventData& /*pointer*/) {
    if (IsInteractable())
        SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on != isOn && (!group || group->Permits(*this, on)))
        Force(on, notify);
}

void Toggle::Force(bool on, bool notify) {
    isOn = on;
    ShowMark();
    if (notify)
        onValueChanged.Raise(isOn);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group)
        group->Leave(*this);
    group = newGroup;
    if (group)
        group->Join(*this);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    // Describe fills in the group without joining it; setting it to itself adds this toggle to the
    // member list.
    SetGroup(group.Get());
    ShowMark();
}

void Toggle::OnDestroy() {
    if (group)
        group->Leave(*this);
}

void Toggle::ShowMark() {
    if (mark)
        mark->SetTint(Color::white.WithAlpha(isOn ? 1.f : 0.f));
}

void ToggleGroup::Describe(Fields& fields) {
    fields("allowSwitchOff", allowSwitchOff);
}

bool ToggleGroup::Permits(const Toggle& toggle, bool on) {
    if (!on)
        return allowSwitchOff || ActiveToggle() != &toggle;
    // The loop runs over a copy because Force raises onValueChanged, and a listener that joins or
    // leaves would change the list under it.
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(toggles))
        if (other && other.Get() != &toggle && other->IsOn())
            other->Force(false, true);
    return true;
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase(toggles, Ref<Toggle>());
    if (std::ranges::find(toggles, Ref<Toggle>(toggle)) != toggles.end())
        return;
    // One that joins switched on gives way to the one that was on already.
    const bool clash = toggle.IsOn() && ActiveToggle();
    // The clash is worked out before this line, or ActiveToggle could find the newcomer itself.
    toggles.emplace_back(toggle);
    if (clash)
        toggle.Force(false, false);
}

void ToggleGroup::Leave(const Toggle& toggle) {
    std::erase_if(toggles, [&toggle](const Ref<Toggle>& member) { return !member || member.Get() == &toggle; });
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles)
        if (toggle && toggle->IsOn())
            return toggle.Get();
    return nullptr;
}

} // namespace velmora
