/*
 * Places the children of rows, columns and grids, and reports how much room such a group would
 * like. Arrange writes the children's rectangles, while Sizes only measures; both work on the
 * children that LaidOutChildren lets through, in their order in the tree. Rows and columns share
 * one implementation, in which `main` is the axis the children follow and the other axis is the
 * cross axis.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace velmora {
namespace {

/// The padding before and after the content along an axis; for the vertical axis, below and above.
Vec2 PaddingOf(const Padding& padding, int axis) {
    return axis == 0 ? Vec2{padding.left, padding.right} : Vec2{padding.bottom, padding.top};
}

} // namespace

VELMORA_COMPONENT(HorizontalLayoutGroup);
VELMORA_COMPONENT(VerticalLayoutGroup);
VELMORA_COMPONENT(GridLayoutGroup);

void Padding::Describe(Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("childAlignment", childAlignment);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : Object().Children())
        if (RectTransform* rect = child->Get<RectTransform>(); rect && Layout::IsLaidOut(*child))
            children.push_back(rect);
    return children;
}

void AxisLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("childControlWidth", childControlWidth);
    fields("childControlHeight", childControlHeight);
    fields("childForceExpandWidth", childForceExpandWidth);
    fields("childForceExpandHeight", childForceExpandHeight);
}

// A child whose axis isn't controlled keeps its size. Along the main axis the result is the
// preferred size, and Arrange hands out the spare room later. Across it, an expanding or flexible
// child fills the room but keeps its minimum: a room of 200 and a minimum of 250 give 250.
float AxisLayoutGroup::ChildSize(const RectTransform& child, int axis, float room) const {
    if (!Controls(axis))
        return child.Size()[axis];
    const LayoutSizes sizes = Layout::SizesOf(child);
    const float preferred = std::max(sizes.min[axis], sizes.preferred[axis]);
    return axis != main && (Expands(axis) || sizes.flexible[axis] > 0.f) ? std::max(room, sizes.min[axis]) : preferred;
}

void AxisLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LaidOutChildren();
    // Also keeps the unsigned `size() - 1` below from wrapping round.
    if (children.empty())
        return;
    const int cross = 1 - main;
    const Box2 rect = RectOf(Object()).Rect();
    const Vec2 mainPadding = PaddingOf(padding, main);
    const Vec2 crossPadding = PaddingOf(padding, cross);
    const float mainRoom = rect.Size()[main] - mainPadding.x - mainPadding.y;
    const float crossRoom = rect.Size()[cross] - crossPadding.x - crossPadding.y;

    std::vector<float> sizes;
    std::vector<float> shares;
    float total = spacing * static_cast<float>(children.size() - 1);
    float allShares = 0.f;
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, main, mainRoom));
        const float flexible = Layout::SizesOf(*child).flexible[main];
        // Forced expansion counts as at least one share. An uncontrolled child gets none, so its
        // size stays its own.
        shares.push_back(Controls(main) ? (Expands(main) ? std::max(flexible, 1.f) : flexible) : 0.f);
        total += sizes.back();
        allShares += shares.back();
    }
    const float spare = mainRoom - total;
    // In a room of 300, children of 100 and 50 with a spacing of 10 leave 140 spare; one share
    // each makes them 170 and 120. Children are not shrunk when the room is too small.
    if (spare > 0.f && allShares > 0.f) {
        for (size_t index = 0; index < sizes.size(); ++index)
            sizes[index] += spare * shares[index] / allShares;
        // The room is now used up, which leaves the alignment below nothing to shift.
        total = mainRoom;
    }

    const Vec2 align = AlignmentPoint(childAlignment);
    // Rows run left to right and columns top to bottom.
    const float mainAlign = main == 0 ? align.x : 1.f - align.y;
    // Content longer than the room starts at the leading edge and runs over at the far end,
    // whatever the alignment.
    float along = std::max(0.f, mainRoom - total) * mainAlign;
    for (size_t index = 0; index < children.size(); ++index) {
        const float crossSize = ChildSize(*children[index], cross, crossRoom);
        // Not clamped, unlike the main axis: a centred child larger than the room sticks out
        // equally on both sides.
        const float crossAt = rect.min[cross] + crossPadding.x + (crossRoom - crossSize) * align[cross];
        Box2 box;
        if (main == 0)
            box = {{rect.min.x + mainPadding.x + along, crossAt},
                   {rect.min.x + mainPadding.x + along + sizes[index], crossAt + crossSize}};
        else
            box = {{crossAt, rect.max.y - mainPadding.y - along - sizes[index]},
                   {crossAt + crossSize, rect.max.y - mainPadding.y - along}};
        children[index]->SetRectInParent(box);
        along += sizes[index] + spacing;
    }
}

// Sums the children along the main axis and takes the largest across it. An uncontrolled child's
// current size serves as both its minimum and its preferred size. Controlled children preferring
// 100 and 50, with a spacing of 10 and padding of 5 at both ends, make a preferred size of 170.
LayoutSizes AxisLayoutGroup::Sizes() const {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int cross = 1 - main;
    LayoutSizes sizes;
    for (const RectTransform* child : children) {
        const LayoutSizes own = Layout::SizesOf(*child);
        const float preferred = Controls(main) ? std::max(own.min[main], own.preferred[main]) : child->Size()[main];
        const float crossPreferred =
            Controls(cross) ? std::max(own.min[cross], own.preferred[cross]) : child->Size()[cross];
        sizes.preferred[main] += preferred;
        sizes.min[main] += Controls(main) ? own.min[main] : preferred;
        sizes.preferred[cross] = std::max(sizes.preferred[cross], crossPreferred);
        sizes.min[cross] = std::max(sizes.min[cross], Controls(cross) ? own.min[cross] : crossPreferred);
    }
    const float gaps = children.empty() ? 0.f : spacing * static_cast<float>(children.size() - 1);
    const Vec2 mainPadding = PaddingOf(padding, main);
    const Vec2 crossPadding = PaddingOf(padding, cross);
    sizes.preferred[main] += gaps + mainPadding.x + mainPadding.y;
    sizes.min[main] += gaps + mainPadding.x + mainPadding.y;
    sizes.preferred[cross] += crossPadding.x + crossPadding.y;
    sizes.min[cross] += crossPadding.x + crossPadding.y;
    return sizes;
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("constraint", constraint);
    fields("constraintCount", constraintCount);
}

// Returns columns and rows, both divisions rounding up. A fixed row count is an upper bound: 5
// children in 4 rows give (5 + 3) / 4 = 2 columns, which fill only 3 rows.
Vec2i GridLayoutGroup::Grid(int count, float width) const {
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount: columns = fixed; break;
    case Constraint::FixedRowCount: columns = (count + fixed - 1) / fixed; break;
    case Constraint::Flexible:
        // Columns need one gap fewer than there are cells, so one spacing is added to the width
        // first: 330 wide with cells of 100 and a spacing of 10 gives 340 / 110, so 3 columns.
        columns = FloorToInt((width - padding.left - padding.right + spacing.x) / (cellSize.x + spacing.x));
        break;
    }
    // At least one column keeps the division below valid even for no children, and no more columns
    // than children keeps empty ones out of the alignment.
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    return {columns, (count + columns - 1) / columns};
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const Box2 rect = RectOf(Object()).Rect();
    const auto count = static_cast<int>(children.size());
    const Vec2i grid = Grid(count, rect.Size().x);
    const Vec2 step = cellSize + spacing;
    // The last cell has no gap after it: 3 columns of 100 with a spacing of 10 are 330 - 10 = 320
    // wide.
    const Vec2 block = Vec2(grid) * step - spacing;
    const Vec2 room = rect.Size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    const Vec2 align = AlignmentPoint(childAlignment);
    const float left = rect.min.x + padding.left + (room.x - block.x) * align.x;
    // The alignment gives the share of spare room below the block, so the rest of it goes above.
    const float top = rect.max.y - padding.top - (room.y - block.y) * (1.f - align.y);
    for (int index = 0; index < count; ++index) {
        // Cells fill row by row from the top left: with 3 columns, child 4 lands in column 1 of
        // row 1.
        const Vec2 cell{static_cast<float>(index % grid.x), static_cast<float>(index / grid.x)};
        const Vec2 min{left + cell.x * step.x, top - cell.y * step.y - cellSize.y};
        children[static_cast<size_t>(index)]->SetRectInParent({min, min + cellSize});
    }
}

LayoutSizes GridLayoutGroup::Sizes() const {
    const auto count = static_cast<int>(LaidOutChildren().size());
    const Vec2 padded{padding.left + padding.right, padding.top + padding.bottom};
    // With no rows, the formula below would subtract a spacing that no cell has added.
    if (count == 0)
        return {padded, padded, {}};
    // A flexible grid takes its columns from the element's current width, so the height it asks
    // for changes with that width.
    const Vec2 size = Vec2(Grid(count, RectOf(Object()).Size().x)) * (cellSize + spacing) - spacing + padded;
    return {size, size, {}};
}

} // namespace velmora
