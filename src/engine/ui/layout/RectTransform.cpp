/*
 * Turns anchors, size delta and pivot into a rectangle and a local position. The size is not
 * stored: it is worked out on demand from the parent's rectangle, which asks its own parent in
 * turn. The setters store their values and then run Apply, which moves the object and carries the
 * change down to the child rectangles.
 */
#include "engine/ui/layout/RectTransform.h"

namespace velmora {
namespace {

/// The parent's rectangle, or an empty one at the origin when there is none.
Box2 ParentBox(const RectTransform& rect) {
    const RectTransform* parent = rect.ParentRect();
    return parent ? parent->Rect() : Box2{};
}

} // namespace

VELMORA_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("sizeDelta", sizeDelta);
    fields("anchoredPosition", anchoredPosition);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, anchorMax);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    SetAnchors(anchorMin, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    // Only the size delta enters, because Apply itself shifts the stretched part with the pivot.
    // With a size delta of 100, going from pivot 0.5 to 0 lowers the anchored position by 50.
    anchoredPosition += (newPivot - pivot) * sizeDelta;
    pivot = newPivot;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    Apply();
}

Box2 RectTransform::Rect() const {
    const Vec2 size = ParentBox(*this).Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot * size, (Vec2(1.f) - pivot) * size};
}

void RectTransform::SetSize(RectAxis axis, float size) {
    const auto index = static_cast<int>(axis);
    // The parent's share of the size is fixed, so adding the difference to the delta gives the
    // size asked for: a share of 300 with a delta of -20 is 280, and asking for 200 makes the
    // delta -100.
    sizeDelta[index] += size - Size()[index];
    Apply();
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta += size - Size();
    Apply();
}

void RectTransform::SetRectInParent(const Box2& box) {
    const Box2 parent = ParentBox(*this);
    const Vec2 anchorsLow = parent.min + parent.Size() * anchorMin;
    const Vec2 anchorsHigh = parent.min + parent.Size() * anchorMax;
    sizeDelta = box.Size() - (anchorsHigh - anchorsLow);
    anchoredPosition = box.min + box.Size() * pivot - anchorsLow + (anchorsHigh - anchorsLow) * pivot;
    Apply();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Box2 rect = Rect();
    const SceneObject& object = Object();
    return {object.PointToWorld({rect.min, 0.f}), object.PointToWorld({rect.min.x, rect.max.y, 0.f}),
            object.PointToWorld({rect.max, 0.f}), object.PointToWorld({rect.max.x, rect.min.y, 0.f})};
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::Apply() {
    const Box2 parent = ParentBox(*this);
    const Vec2 anchorsLow = parent.min + parent.Size() * anchorMin;
    const Vec2 anchorsHigh = parent.min + parent.Size() * anchorMax;
    const Vec2 position = anchorsLow + (anchorsHigh - anchorsLow) * pivot + anchoredPosition;
    SceneObject& object = Object();
    if (Vec2(object.LocalPosition()) != position)
        object.SetLocalPosition({position, object.LocalPosition().z});
    // Children are visited even when this object did not move, since a change of size alone moves
    // their anchor points. A child without a rectangle ends the walk on its branch.
    for (const auto& child : object.Children())
        if (RectTransform* rect = child->Get<RectTransform>())
            rect->Apply();
}

RectTransform& RectOf(SceneObject& object) {
    return object.GetOrAdd<RectTransform>();
}

} // namespace velmora
