#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace velmora {

enum class RectAxis { Horizontal, Vertical };

/// The rectangle of an interface element, placed by anchors in the rectangle of its parent. It owns the x and y of its
/// object's local position, which it keeps at the pivot; rotation, scale and z stay the object's. It lives on its
/// object. An element whose parent has no rectangle, such as a canvas, is sized by its size delta alone.
///
/// The anchors are fractions of the parent's rectangle; where they differ, the element stretches with the parent and
/// the size delta is what it adds to the stretch. The anchored position is the pivot's offset from the anchors' point.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Keeps the rectangle where it is, so the anchored position changes with the pivot.
    void SetPivot(Vec2 newPivot);
    void SetSizeDelta(Vec2 delta);
    void SetAnchoredPosition(Vec2 position);

    /// In the element's own space, whose origin is the pivot.
    Box2 Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    /// Sets the size along one axis without moving the anchors.
    void SetSize(RectAxis axis, float size);
    void SetSize(Vec2 size);
    /// Places the rectangle on this box of the parent's space, whatever the anchors.
    void SetRectInParent(const Box2& box);
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

    /// The nearest rectangle above, or null.
    RectTransform* ParentRect() const;
    /// Moves the object's pivot to where the anchors put it, and does the same for the elements below.
    void Apply();

private:
    void OnBuilt() override { Apply(); }
    void OnCreate() override { Apply(); }

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100.f};
    Vec2 anchoredPosition;
};

/// The rectangle transform that every element has; added when missing.
RectTransform& RectOf(SceneObject& object);

} // namespace velmora
