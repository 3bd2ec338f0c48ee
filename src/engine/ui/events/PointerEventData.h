#pragma once

#include "engine/ui/events/Raycaster.h"

namespace velmora {

/// One pointer, a finger or the mouse, as the event system follows it from press to release. Handlers receive it by
/// reference and may read all of it; the event system owns it.
struct PointerEventData {
    static constexpr int mouseId = -1;

    int pointerId = mouseId;
    /// In pixels of the game's screen, origin bottom left.
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The wheel, away from the player, for scroll handlers.
    float scrollDelta = 0.f;

    /// What lies under the pointer now, and what lay under it at the press.
    PointerHit currentRaycast;
    PointerHit pressRaycast;

    /// The object that the pointer is over, the one that took the press (null when the press went nowhere or a drag
    /// of another object ended it), the object that was hit at the press, and the one that takes the drag.
    Ref<SceneObject> hovered;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;

    bool pressed = false;
    bool dragging = false;
    /// A release over the pressed object clicks it while this holds.
    bool eligibleForClick = false;
};

} // namespace velmora
