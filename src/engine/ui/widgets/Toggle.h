#pragma once

#include "engine/core/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace velmora {

class ToggleGroup;

/// A switch that a click flips, showing its mark while it is on. In a group, at most one of the group's toggles is on.
/// It lives on its element.
class Toggle : public Selectable, public PointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEventData& pointer) override;

    bool IsOn() const { return isOn; }
    /// Tells `onValueChanged` of a change, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* newGroup);
    ToggleGroup* Group() const { return group.Get(); }

    /// Shown while the toggle is on.
    Ref<Graphic> mark;
    Event<bool> onValueChanged;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;

    /// Sets the state whatever the group says.
    void Force(bool on, bool notify);
    void ShowMark();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` false, one stays on once one has been. It lives on its
/// element; toggles join it by naming it.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Turns the others off when one turns on. Answers whether the toggle may turn off.
    bool Permits(const Toggle& toggle, bool on);
    void Join(Toggle& toggle);
    void Leave(const Toggle& toggle);
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

    bool allowSwitchOff = false;

private:
    std::vector<Ref<Toggle>> toggles;
};

} // namespace velmora
