/*
 * Sizes and places a tree of rectangles in two passes: fitters from the leaves up, then groups
 * from the root down. Both passes rest on SizesOf, which a running group answers by asking the
 * same of its children.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/layout/LayoutGroup.h"

namespace velmora {
namespace {

void Override(Vec2& value, Vec2 authored) {
    // Each axis is decided alone, and zero counts as authored: {-1, 0} keeps the width and sets
    // the height to 0.
    for (int axis = 0; axis < 2; ++axis)
        if (authored[axis] >= 0.f)
            value[axis] = authored[axis];
}

float Fitted(ContentSizeFitter::Fit fit, const LayoutSizes& sizes, int axis) {
    // A preferred size never falls below the minimum: 50 and 30 give 50.
    return fit == ContentSizeFitter::Fit::MinSize ? sizes.min[axis] : std::max(sizes.min[axis], sizes.preferred[axis]);
}

void Fit(RectTransform& rect) {
    const ContentSizeFitter* fitter = rect.Object().Get<ContentSizeFitter>();
    if (!fitter || !fitter->IsRunning())
        return;
    // The width first: a text's height depends on it.
    if (fitter->horizontalFit != ContentSizeFitter::Fit::Unconstrained)
        rect.SetSize(RectAxis::Horizontal, Fitted(fitter->horizontalFit, Layout::SizesOf(rect), 0));
    // The sizes are asked for again, not reused, because the width may just have changed.
    if (fitter->verticalFit != ContentSizeFitter::Fit::Unconstrained)
        rect.SetSize(RectAxis::Vertical, Fitted(fitter->verticalFit, Layout::SizesOf(rect), 1));
}

template <class Visit>
void ForChildRects(RectTransform& rect, Visit&& visit) {
    // An inactive child, or one without a rectangle, ends the descent, so nothing below it is
    // visited.
    for (const auto& child : rect.Object().Children())
        if (child->IsActive())
            if (RectTransform* childRect = child->Get<RectTransform>())
                visit(*childRect);
}

void FitFromLeaves(RectTransform& rect) {
    // Children go first because a group's sizes can depend on the current size of its children.
    ForChildRects(rect, FitFromLeaves);
    Fit(rect);
}

void ArrangeFromRoot(RectTransform& rect) {
    // The group goes first because it sets the rectangles that the groups below it then divide.
    if (LayoutGroup* group = rect.Object().Get<LayoutGroup>(); group && group->IsRunning())
        group->Arrange();
    ForChildRects(rect, ArrangeFromRoot);
}

} // namespace

VELMORA_COMPONENT(LayoutElement);
VELMORA_COMPONENT(ContentSizeFitter);

Vec2 AlignmentPoint(Alignment alignment) {
    const auto index = static_cast<int>(alignment);
    // Relies on the enum listing rows of three from the top: MiddleRight is 5, giving (1, 0.5).
    return {static_cast<float>(index % 3) * 0.5f, 1.f - static_cast<float>(index / 3) * 0.5f};
}

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout);
    fields("minSize", minSize);
    fields("preferredSize", preferredSize);
    fields("flexibleSize", flexibleSize);
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontalFit", horizontalFit);
    fields("verticalFit", verticalFit);
}

namespace Layout {

void Rebuild(RectTransform& root) {
    FitFromLeaves(root);
    ArrangeFromRoot(root);
}

LayoutSizes SizesOf(const RectTransform& rect) {
    const SceneObject& object = rect.Object();
    LayoutSizes sizes;
    if (const LayoutGroup* group = object.Get<LayoutGroup>(); group && group->IsRunning())
        sizes = group->Sizes();
    else if (const LayoutSource* source = object.Get<LayoutSource>())
        sizes.preferred = source->PreferredSize(rect.Size().x);
    // Applied last, so authored sizes win over those of the group or the content.
    if (const LayoutElement* element = object.Get<LayoutElement>(); element && element->IsRunning()) {
        Override(sizes.min, element->minSize);
        Override(sizes.preferred, element->preferredSize);
        Override(sizes.flexible, element->flexibleSize);
    }
    return sizes;
}

bool IsLaidOut(const SceneObject& object) {
    const LayoutElement* element = object.Get<LayoutElement>();
    return object.IsActive() && !(element && element->IsRunning() && element->ignoreLayout);
}

} // namespace Layout

} // namespace velmora
