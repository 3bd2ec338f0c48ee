#pragma once

#include "engine/core/Event.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/layout/RectTransform.h"

namespace velmora {

/// A list that the player drags: it moves its content inside its viewport, which clips it, keeps moving after a flick
/// and slows down, and springs back when pulled beyond its ends. It lives on its element; the content is a child of
/// the viewport, and what moves is the content's anchored position.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    void Describe(Fields& fields) override;

    /// 0 shows the content's left or bottom end, 1 its right or top end. A content no larger than the viewport reads
    /// as 0 on that axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(RectAxis axis, float position);
    Vec2 Velocity() const { return velocity; }
    /// The rectangle that shows the content: the viewport, or else its own.
    RectTransform& Viewport() const;
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData& pointer) override;
    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void OnScroll(PointerEventData& pointer) override;

    Ref<RectTransform> content;
    /// Its own rectangle when none is set.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Seconds that springing back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that a flick keeps after a second.
    float decelerationRate = 0.135f;
    /// Canvas units per step of the wheel.
    float scrollSensitivity = 60.f;
    Event<Vec2> onValueChanged;

private:
    void OnLateUpdate() override;

    /// The content's and the viewport's rectangles in the viewport's space.
    Box2 ContentBox() const;
    /// How far the content must move to sit within the viewport.
    Vec2 Overshoot(Vec2 extraMove = {}) const;
    Vec2 Mask(Vec2 move) const;
    void MoveContentTo(Vec2 anchored);

    bool dragging = false;
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 velocity;
    Vec2 springSpeed;
    Vec2 lastPosition;
};

} // namespace velmora
