/*
 * Holds the setters that raise the version when a colour really changes, which makes CanvasMesh
 * fill the graphic again.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/ui/layout/Canvas.h"

namespace velmora {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

void Graphic::SetColor(Color newColor) {
    if (color == newColor)
        return;
    color = newColor;
    SetDirty();
}

void Graphic::SetTint(Color newTint) {
    // Setting the same tint at every update, as UiAnimator does, costs no refill.
    if (std::exchange(tint, newTint) != newTint)
        SetDirty();
}

Canvas* Graphic::OwnCanvas() const {
    return Object().GetInParents<Canvas>();
}

} // namespace velmora
