#pragma once

#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Graphic.h"

namespace velmora {

/// The colours by which a widget shows its state on its target graphic.
struct StateColors {
    void Describe(Fields& fields);

    Color normal = Color::white;
    Color highlighted{0.96f, 0.96f, 0.96f, 1.f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

/// The base of widgets that the player presses: it knows whether it may be used and tints its target graphic to show
/// hovering, pressing and being switched off. It lives on its element.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    void Describe(Fields& fields) override;

    /// Its own switch, and that of every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value);

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnPointerEnter(PointerEventData& pointer) override;
    void OnPointerExit(PointerEventData& pointer) override;

    /// The graphic that shows the state; its own when none is set.
    Ref<Graphic> targetGraphic;
    StateColors colors;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowState(); }
    void OnUpdate() override { ShowState(); }
    void OnDisable() override;
    bool IsPressed() const { return pressed; }

private:
    void ShowState();

    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
};

} // namespace velmora
