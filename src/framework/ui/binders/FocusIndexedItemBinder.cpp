/*
 * Moves a scroll view's content in two ways: a sweep through the whole range, and an eased move to
 * a selected item. The bound setters only note what is wanted and where the move starts and ends;
 * `OnUpdate` does the moving, frame by frame. Both ways share one timer, and the sweep goes first.
 * The goal of a move is worked out from item size, spacing and padding, which `OnStart` reads from
 * the layout group before it binds.
 */
#include "framework/ui/binders/FocusIndexedItemBinder.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// Content within this much of the viewport's size has nothing to scroll.
constexpr float scrollSlack = 0.1f;

int LineOf(int index, int perLine) {
    // Turns an item's index into its row or column, counted from 0. With three per line, index 5
    // gives ceil(6 / 3) - 1 = 1 and index 6 gives ceil(7 / 3) - 1 = 2. The lower bound of 1 keeps
    // a count of 0 from dividing by zero.
    return static_cast<int>(std::ceil(static_cast<float>(index + 1) / static_cast<float>(std::max(1, perLine)))) - 1;
}

} // namespace

void FocusIndexedItemBinder::Describe(Fields& fields) {
    fields("indexPath", indexPath);
    fields("enableShow", enableShow);
    fields("showTriggerPath", showTriggerPath);
    fields("lerpDuration", lerpDuration);
    fields("protectGroup", protectGroup);
    fields("childPrefabSize", childPrefabSize);
}

void FocusIndexedItemBinder::Publish(PropertyTable& properties) {
    properties.Write("SelectIndex", [this](int index) { SetSelectIndex(index); });
    // The trigger only raises a flag; the sweep itself begins in the next `OnUpdate`.
    properties.Write("TriggerValue", [this](BindingTrigger* trigger) {
        BindingTrigger::Follow(
            triggerValue, trigger, *this,
            [this] {
                needShowing = true;
                timer = 0.f;
            },
            [this] { SetNormalizedPosition(1.f); });
    });
}

void FocusIndexedItemBinder::OnStart() {
    scrollRect = Object().Get<ScrollRect>();
    ReadLayout();
    if (protectGroup) {
        // The object stays active from here on, and touches are blocked or let through by its
        // raycast flag alone.
        protectGroup->Object().SetActive(true);
        Protect(false);
    }
    // Without a trigger path the sweep runs once by itself at the start.
    needShowing = enableShow && showTriggerPath.empty();
    if (enableShow && !showTriggerPath.empty())
        Bind(showTriggerPath, "TriggerValue");
    // Bound after the layout is read, because an index that arrives needs the item size and the
    // scroll view.
    Bind(indexPath, "SelectIndex", {.namedAnnouncementsOnly = true});
}

void FocusIndexedItemBinder::ReadLayout() {
    LayoutGroup* layout = Object().GetInChildren<LayoutGroup>();
    if (!layout)
        return;
    // The item size includes the spacing, so it is the distance from one line to the next. A row
    // or column has one item per line; a grid takes its constraint count.
    if (const auto* row = dynamic_cast<HorizontalLayoutGroup*>(layout)) {
        fixedCount = 1;
        itemSize.x = childPrefabSize.x + row->spacing;
    } else if (const auto* column = dynamic_cast<VerticalLayoutGroup*>(layout)) {
        fixedCount = 1;
        itemSize.y = childPrefabSize.y + column->spacing;
    } else if (const auto* grid = dynamic_cast<GridLayoutGroup*>(layout)) {
        fixedCount = grid->constraintCount;
        itemSize = childPrefabSize + grid->spacing;
    }
    topOffset = layout->padding.top;
    downOffset = layout->padding.bottom;
    leftOffset = layout->padding.left;
    rightOffset = layout->padding.right;
}

void FocusIndexedItemBinder::SetSelectIndex(int index) {
    selectIndex = index;
    // An index of -1 means no selection: it is recorded, but the list stays where it is.
    if (index == -1 || !scrollRect || !scrollRect->content)
        return;
    enableLerp = true;
    timer = 0.f;
    // Starting from the current position lets a new selection take over in the middle of a move.
    // It must be set before `Target`, which builds on it.
    startPosition = scrollRect->content->AnchoredPosition();
    targetPosition = Target();
    Protect(true);
}

Vec2 FocusIndexedItemBinder::Target() const {
    const RectTransform& content = *scrollRect->content;
    const Vec2 view = (scrollRect->viewport ? *scrollRect->viewport : *Object().Get<RectTransform>()).Size();
    const Vec2 size = content.Size();
    // The axis that does not scroll, or content that fits the view, keeps its position.
    Vec2 target = startPosition;
    const int line = LineOf(selectIndex, fixedCount);
    if (scrollRect->vertical) {
        if (size.y >= view.y + scrollSlack)
            target.y =
                line == 0 ? 0.f : std::min(itemSize.y * static_cast<float>(line) - topOffset, size.y - downOffset);
    } else if (size.x >= view.x + scrollSlack) {
        target.x = line == 0 ? 0.f
                             : std::clamp(view.x * 0.5f - itemSize.x * static_cast<float>(line),
                                          view.x - size.x - rightOffset, -leftOffset);
    }
    return target;
}

float FocusIndexedItemBinder::NormalizedPosition() const {
    if (!scrollRect)
        return 0.f;
    const Vec2 position = scrollRect->NormalizedPosition();
    return scrollRect->horizontal ? position.x : position.y;
}

void FocusIndexedItemBinder::SetNormalizedPosition(float position) {
    if (!scrollRect)
        return;
    if (scrollRect->horizontal)
        scrollRect->SetNormalizedPosition(RectAxis::Horizontal, position);
    scrollRect->SetNormalizedPosition(RectAxis::Vertical, position);
}

// A move under way when a sweep begins is not cancelled: once the sweep is over it jumps to its goal.
void FocusIndexedItemBinder::OnUpdate() {
    if (needShowing) {
        Protect(true);
        needShowing = false;
        showing = true;
    }
    if (showing) {
        timer += Time::Delta();
        if (timer > lerpDuration) {
            showing = false;
            Protect(false);
        }
        // Runs from 1 down to 0: halfway through the duration it stands at 0.5. The clamp makes
        // the last frame, whose timer is past the duration, end at exactly 0.
        SetNormalizedPosition(1.f - std::clamp(timer / lerpDuration, 0.f, 1.f));
    } else if (enableLerp && scrollRect && scrollRect->content) {
        timer += Time::Delta();
        if (timer > lerpDuration) {
            enableLerp = false;
            Protect(false);
        }
        // In the last frame this is 1, so the content lands on its goal although the move is
        // already marked as over.
        const float t = std::clamp(timer / lerpDuration, 0.f, 1.f);
        scrollRect->content->SetAnchoredPosition(startPosition + (targetPosition - startPosition) * t);
    }
}

void FocusIndexedItemBinder::Protect(bool block) {
    if (protectGroup)
        protectGroup->raycastTarget = block;
}

VELMORA_COMPONENT(FocusIndexedItemBinder);

} // namespace velmora
