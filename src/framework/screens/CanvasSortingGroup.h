#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/layout/Canvas.h"

namespace velmora {

class SortingGroupModifier;

/// Gives a panel, its renderers and its nested canvases one sorting order, so that the whole panel draws above or
/// below the others; its modifiers draw relative to it. The screen manager orders each open panel's group.
class CanvasSortingGroup : public Component {
public:
    void Describe(Fields& fields) override;

    void ApplySortingOrder(int newValue);
    int GetCurrentSortingOrder() const { return currentSortingOrder; }
    void AddModifier(SortingGroupModifier& modifier);
    void RemoveModifier(SortingGroupModifier& modifier);

    bool applyToRenderers = true;

private:
    void OnCreate() override;

    int currentSortingOrder = 0;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<SortingGroupModifier>> modifiers;
    Ref<Canvas> canvas;
};

/// Draws an element of a panel at an order relative to its panel's group, or at an order of its own.
class SortingGroupModifier : public Component {
public:
    enum class ModifyType { Relative, Override };

    void Describe(Fields& fields) override;
    void ApplySortingOrder(int baseValue);

    bool applyToRenderers = true;
    ModifyType modifyType = ModifyType::Relative;
    int value = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::vector<Ref<Renderer>> renderers;
    Ref<Canvas> canvas;
    bool modified = false;
    Ref<CanvasSortingGroup> canvasSorting;
};

} // namespace velmora
