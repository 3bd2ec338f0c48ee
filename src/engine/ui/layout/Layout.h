#pragma once

#include "engine/ui/layout/RectTransform.h"

namespace velmora {

/// Where content sits in the room it has: text in its rectangle, children in a layout group.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The fraction of the spare room that lies to the left of and below the content: 0, 0.5 or 1 on each axis.
Vec2 AlignmentPoint(Alignment alignment);

/// How large an element would like to be, for the layout groups and fitters above it.
struct LayoutSizes {
    Vec2 min;
    Vec2 preferred;
    /// Shares of the room left over; 0 takes none.
    Vec2 flexible;
};

/// Something of an element that knows its own preferred size, such as a text or a picture.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// The preferred size when the element has this width, which matters to text that wraps.
    virtual Vec2 PreferredSize(float width) const = 0;
};

/// Overrides the sizes that a layout group reads from its element, or keeps the element out of the layout.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    bool ignoreLayout = false;
    Vec2 minSize{-1.f};       ///< Negative leaves it to the element.
    Vec2 preferredSize{-1.f}; ///< Negative leaves it to the element.
    Vec2 flexibleSize{-1.f};  ///< Negative leaves it to the element.
};

/// Gives an element the size that its content asks for, along either axis.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    void Describe(Fields& fields) override;

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
};

/// The pass that sizes and places elements by their layout groups and fitters. Canvases run it before each draw;
/// `Canvas::UpdateAll` runs it at once.
namespace Layout {

/// Lays out the element and all below it: fitters from the leaves up, then groups from the root down.
void Rebuild(RectTransform& root);
/// What the element would like, from its layout element, its layout group or its content.
LayoutSizes SizesOf(const RectTransform& rect);
/// Whether the element takes part in its parent's layout.
bool IsLaidOut(const SceneObject& object);

} // namespace Layout

} // namespace velmora
