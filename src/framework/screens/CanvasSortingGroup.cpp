/*
 * Spreads one sorting order over a panel and lets chosen elements deviate from it. A group
 * collects its renderers, modifiers and canvas when created, and ApplySortingOrder then writes the
 * order to all of them. A modifier created later finds the nearest group above it when it starts,
 * takes over its current order and joins its list until destroyed.
 */
#include "framework/screens/CanvasSortingGroup.h"

#include <algorithm>

namespace velmora {
namespace {

// Inactive objects are included, so an element that is switched on later already has the right
// order. Renderers added afterwards are not in the list.
std::vector<Ref<Renderer>> RenderersBelow(SceneObject& object) {
    const std::vector<Renderer*> found = object.GetAllInChildren<Renderer>(Inactive::Include);
    return {found.begin(), found.end()};
}

// Canvases among the renderers are passed over; only the object's own canvas is ordered, through
// its setter. References that have become empty are skipped.
void Order(const std::vector<Ref<Renderer>>& renderers, const Ref<Canvas>& canvas, int order) {
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer && !dynamic_cast<Canvas*>(renderer.Get()))
            renderer->sortingOrder = order;
    if (canvas)
        canvas->SetSortingOrder(order);
}

} // namespace

void CanvasSortingGroup::Describe(Fields& fields) {
    fields("applyToRenderers", applyToRenderers);
}

void CanvasSortingGroup::OnCreate() {
    if (applyToRenderers)
        renderers = RenderersBelow(Object());
    for (SortingGroupModifier* modifier : Object().GetAllInChildren<SortingGroupModifier>(Inactive::Include))
        modifiers.emplace_back(modifier);
    canvas = Object().Get<Canvas>();
}

void CanvasSortingGroup::ApplySortingOrder(int newValue) {
    currentSortingOrder = newValue;
    Order(applyToRenderers ? renderers : std::vector<Ref<Renderer>>(), canvas, newValue);
    // Modifiers go last because the group's renderers include those below them, and the modifier's
    // order must win. The loop runs over a copy, so a change to the list meanwhile can't upset it.
    const auto modifiersNow = modifiers;
    for (const Ref<SortingGroupModifier>& modifier : modifiersNow)
        if (modifier)
            modifier->ApplySortingOrder(newValue);
}

void CanvasSortingGroup::AddModifier(SortingGroupModifier& modifier) {
    if (std::find(modifiers.begin(), modifiers.end(), &modifier) == modifiers.end())
        modifiers.emplace_back(&modifier);
}

void CanvasSortingGroup::RemoveModifier(SortingGroupModifier& modifier) {
    std::erase(modifiers, Ref<SortingGroupModifier>(&modifier));
}

void SortingGroupModifier::Describe(Fields& fields) {
    fields("applyToRenderers", applyToRenderers);
    fields("modifyType", modifyType);
    fields("value", value);
}

void SortingGroupModifier::OnCreate() {
    if (applyToRenderers)
        renderers = RenderersBelow(Object());
    canvas = Object().Get<Canvas>();
}

void SortingGroupModifier::OnStart() {
    // A group has already applied its order to this modifier, so there is nothing to look for.
    if (modified)
        return;
    for (SceneObject* above = Object().Parent(); above; above = above->Parent())
        if (CanvasSortingGroup* group = above->Get<CanvasSortingGroup>()) {
            ApplySortingOrder(group->GetCurrentSortingOrder());
            group->AddModifier(*this);
            canvasSorting = group;
            return;
        }
}

void SortingGroupModifier::OnDestroy() {
    if (canvasSorting)
        canvasSorting->RemoveModifier(*this);
}

void SortingGroupModifier::ApplySortingOrder(int baseValue) {
    modified = true;
    // With a base of 100 and a value of 5, Relative gives 105 and Override gives 5.
    const int order = modifyType == ModifyType::Relative ? baseValue + value : value;
    Order(applyToRenderers ? renderers : std::vector<Ref<Renderer>>(), canvas, order);
}

VELMORA_COMPONENT(CanvasSortingGroup);
VELMORA_COMPONENT(SortingGroupModifier);

} // namespace velmora
