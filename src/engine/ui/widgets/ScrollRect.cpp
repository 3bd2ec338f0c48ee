/*
 * Moves a content rectangle in answer to drags, the wheel, flicks and direct positioning. Drag
 * handlers place the content from where the drag began, and the late update measures its speed
 * from that movement; once the drag ends, the same update spends the speed as inertia or springs
 * the content back. Moves go through MoveContentTo, which raises the change event, and Overshoot
 * supplies the correction that limits and springs rely on.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/layout/Canvas.h"

namespace velmora {
namespace {

/// Below this speed, in canvas units per second, a flick has ended.
constexpr float restingSpeed = 1.f;
/// How quickly the measured speed of a drag follows the pointer.
constexpr float speedFollowing = 10.f;
/// How strongly a pull beyond the ends is resisted.
constexpr float rubberStiffness = 0.55f;

/// A pull beyond the ends moves the content less and less, and never beyond the viewport's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.f)
        return 0.f;
    // With a 400-unit view, a pull of 100 gives 1 - 1 / 1.1375, about 0.121, and so a shift of
    // about 48 units.
    return (1.f - 1.f / (std::abs(overStretch) * rubberStiffness / viewSize + 1.f)) * viewSize *
           (overStretch < 0.f ? -1.f : 1.f);
}

/// Moves towards the goal as a critically damped spring that settles in about `smoothTime` seconds.
float SmoothDamp(float current, float goal, float& speed, float smoothTime, float seconds) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * seconds;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (speed + omega * change) * seconds;
    speed = (speed - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // No overshoot past the goal.
    if ((goal - current > 0.f) == (result > goal)) {
        // Landing exactly on the goal with no speed left keeps the spring from swinging to the
        // other side.
        result = goal;
        speed = 0.f;
    }
    return result;
}

} // namespace

VELMORA_COMPONENT(ScrollRect);

void ScrollRect::Describe(Fields& fields) {
    fields("content", content);
    fields("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("movement", movement);
    fields("elasticity", elasticity);
    fields("inertia", inertia);
    fields("decelerationRate", decelerationRate);
    fields("scrollSensitivity", scrollSensitivity);
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content)
        return {};
    const Box2 box = ContentBox();
    const Box2 view = Viewport().Rect();
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = box.Size()[axis] - view.Size()[axis];
        // A 1000-unit content in a 400-unit view has 600 units of room; with its lower edge 150
        // below the view's, it reads 0.25.
        position[axis] = room <= 0.f ? 0.f : (view.min[axis] - box.min[axis]) / room;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(RectAxis::Horizontal, position.x);
    SetNormalizedPosition(RectAxis::Vertical, position.y);
}

void ScrollRect::SetNormalizedPosition(RectAxis axis, float position) {
    if (!content)
        return;
    const auto index = static_cast<int>(axis);
    const Box2 box = ContentBox();
    const Box2 view = Viewport().Rect();
    const float room = box.Size()[index] - view.Size()[index];
    const float wantedMin = view.min[index] - position * std::max(room, 0.f);
    Vec2 anchored = content->AnchoredPosition();
    // Shifting by the edge's distance from its goal leaves the anchors out of the sum.
    anchored[index] += wantedMin - box.min[index];
    MoveContentTo(anchored);
    velocity[index] = 0.f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*pointer*/) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& pointer) {
    if (!content || !ScreenPointToLocalPointInRectangle(Viewport(), pointer.position, pointerStart))
        return;
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& pointer) {
    Vec2 local;
    if (!dragging || !content || !ScreenPointToLocalPointInRectangle(Viewport(), pointer.position, local))
        return;
    // Measured from the drag's start rather than the last event, so resistance at the ends does
    // not build up and moving back retraces the path.
    Vec2 position = contentStart + Mask(local - pointerStart);
    const Vec2 over = Overshoot(position - content->AnchoredPosition());
    // Adding `over` alone would put the content at its end; taking off the resisted distance
    // leaves it partly beyond. Pulled 100 too far in a 400-unit view, it sits about 48 beyond.
    if (movement == Movement::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (over[axis] != 0.f)
                position[axis] -= RubberDelta(over[axis], Viewport().Size()[axis]) - over[axis];
    if (movement == Movement::Clamped)
        position += over;
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*pointer*/) {
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& pointer) {
    if (!content)
        return;
    // The wheel scrolls the one axis there is, or the vertical one.
    const Vec2 step = vertical ? Vec2{0.f, -pointer.scrollDelta} : Vec2{pointer.scrollDelta, 0.f};
    Vec2 position = content->AnchoredPosition() + Mask(step * scrollSensitivity);
    // Elastic content is held at its ends here too, so the wheel does not stretch it.
    if (movement != Movement::Unrestricted)
        position += Overshoot(position - content->AnchoredPosition());
    MoveContentTo(position);
}

void ScrollRect::OnLateUpdate() {
    if (!content)
        return;
    const float seconds = Time::UnscaledDelta();
    const Vec2 position = content->AnchoredPosition();
    if (!dragging && seconds > 0.f) {
        const Vec2 over = Overshoot();
        Vec2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == Movement::Elastic && over[axis] != 0.f) {
                next[axis] =
                    SmoothDamp(position[axis], position[axis] + over[axis], springSpeed[axis], elasticity, seconds);
                // The spring owns this axis now; leftover flick speed would move the content again
                // once it is back.
                velocity[axis] = 0.f;
            } else if (inertia) {
                // Raising to the frame's seconds makes the slowdown independent of frame rate: at
                // 0.135, 1000 units per second drop to about 367 after half a second.
                velocity[axis] *= std::pow(decelerationRate, seconds);
                if (std::abs(velocity[axis]) < restingSpeed)
                    velocity[axis] = 0.f;
                next[axis] += velocity[axis] * seconds;
            } else {
                velocity[axis] = 0.f;
            }
        }
        if (movement == Movement::Clamped)
            next += Overshoot(next - position);
        MoveContentTo(next);
    }
    // Blending evens out jittery pointer steps. At 60 frames per second a sixth of the new speed
    // is taken per frame; from a tenth of a second up, the cap takes exactly all of it.
    if (dragging && inertia && seconds > 0.f)
        velocity =
            LerpUnclamped(velocity, (position - lastPosition) / seconds, std::min(1.f, seconds * speedFollowing));
    // Read back after any move above, so the next frame's drag speed counts from where the content
    // really is.
    lastPosition = content->AnchoredPosition();
}

RectTransform& ScrollRect::Viewport() const {
    return viewport ? *viewport : RectOf(Object());
}

Box2 ScrollRect::ContentBox() const {
    const Box2 own = content->Rect();
    // Only the position is carried over, so the content's own scale and rotation do not count.
    const Vec2 at = Viewport().Object().PointToLocal(content->Object().Position());
    return {own.min + at, own.max + at};
}

Vec2 ScrollRect::Overshoot(Vec2 extraMove) const {
    const Box2 box{ContentBox().min + extraMove, ContentBox().max + extraMove};
    const Box2 view = Viewport().Rect();
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        // Negative spare means the content is larger than the view and has to cover it: a view of
        // 0 to 400 with content at 50 to 650 gives an offset of -50. With a spare of 100 and a
        // pivot of 1, the upper edges meet instead.
        const float spare = view.Size()[axis] - box.Size()[axis];
        if (spare >= 0.f)
            // A short content rests where its pivot puts it, such as a list at the top.
            offset[axis] = view.min[axis] + spare * content->Pivot()[axis] - box.min[axis];
        else if (box.min[axis] > view.min[axis])
            offset[axis] = view.min[axis] - box.min[axis];
        else if (box.max[axis] < view.max[axis])
            offset[axis] = view.max[axis] - box.max[axis];
    }
    return Mask(offset);
}

Vec2 ScrollRect::Mask(Vec2 move) const {
    return {horizontal ? move.x : 0.f, vertical ? move.y : 0.f};
}

void ScrollRect::MoveContentTo(Vec2 anchored) {
    const Vec2 before = content->AnchoredPosition();
    // The late update calls this even when nothing has moved, so listeners hear of real moves
    // only.
    if (anchored == before)
        return;
    content->SetAnchoredPosition(anchored);
    onValueChanged.Raise(NormalizedPosition());
}

} // namespace velmora
