#pragma once

#include "engine/ui/layout/Layout.h"

namespace velmora {

struct Padding {
    void Describe(Fields& fields);

    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

/// Sizes and places the children of its element, such as the items of a list. It lives on its element; the layout
/// pass calls it before each draw.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Places the children in the element's current rectangle.
    virtual void Arrange() = 0;
    /// What the children add up to, padding included.
    virtual LayoutSizes Sizes() const = 0;

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

protected:
    /// The children that take part, in order.
    std::vector<RectTransform*> LaidOutChildren() const;
};

/// A row or a column.
class AxisLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;
    LayoutSizes Sizes() const override;

    float spacing = 0.f;
    /// Sizes the children by their preferred sizes, rather than leaving their sizes alone.
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// Shares out the room left over among children that are sized.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    explicit AxisLayoutGroup(int mainAxis) : main(mainAxis) {}

private:
    float ChildSize(const RectTransform& child, int axis, float room) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    int main;
};

class HorizontalLayoutGroup : public AxisLayoutGroup {
public:
    HorizontalLayoutGroup() : AxisLayoutGroup(0) {}
};

class VerticalLayoutGroup : public AxisLayoutGroup {
public:
    VerticalLayoutGroup() : AxisLayoutGroup(1) {}
};

/// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Describe(Fields& fields) override;
    void Arrange() override;
    LayoutSizes Sizes() const override;

    Vec2 cellSize{100.f};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

private:
    /// Columns and rows for this many children in this width.
    Vec2i Grid(int count, float width) const;
};

} // namespace velmora
