#pragma once

#include "engine/ui/binding/Binder.h"
#include "engine/ui/binding/BindingTrigger.h"

namespace velmora {

class Graphic;
class ScrollRect;

/// Scrolls its list so that the item a view model selects at `indexPath` comes into view, easing there over
/// `lerpDuration`, and on a trigger sweeps once through the whole list. While it moves, `protectGroup` blocks touches.
/// It lives on the scroll view's element and reads the layout of the first layout group at or below it.
class FocusIndexedItemBinder : public Binder {
public:
    void Describe(Fields& fields) override;

    void SetSelectIndex(int index);
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    std::string indexPath;
    bool enableShow = false;
    std::string showTriggerPath;
    float lerpDuration = 0.3f;
    Ref<Graphic> protectGroup;
    Vec2 childPrefabSize{};
    int fixedCount = 1;
    float topOffset = 0.f, downOffset = 0.f, leftOffset = 0.f, rightOffset = 0.f;
    Vec2 itemSize{};

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ReadLayout();
    Vec2 Target() const;
    void Protect(bool block);

    Ref<ScrollRect> scrollRect;
    int selectIndex = -1;
    bool needShowing = false, showing = false, enableLerp = false;
    float timer = 0.f;
    Vec2 targetPosition{}, startPosition{};
    Ref<BindingTrigger> triggerValue;
};

} // namespace velmora
