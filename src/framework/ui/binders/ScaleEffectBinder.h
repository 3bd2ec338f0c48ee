#pragma once

#include "engine/scene/Ease.h"
#include "engine/scene/Tween.h"
#include "engine/ui/binding/Binder.h"
#include "engine/ui/binding/BindingTrigger.h"

namespace velmora {

/// Scales its element to one of two scales by a view model's flag at `statePath`, but only when the trigger at
/// `triggerPath` fires: set springs there from the other scale, reset snaps. It lives on its element.
class ScaleEffectBinder : public Binder {
public:
    void Describe(Fields& fields) override;
    void RefreshState(bool show, bool useAnim);

    std::string statePath, triggerPath;
    Vec3 falseScale{1.f, 1.f, 1.f}, trueScale{1.f, 1.f, 1.f};
    Ease scaleEase = Ease::InOutBack;
    bool showState = false;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;

private:
    Tween tweenr;
    Ref<BindingTrigger> triggerValue;
};

} // namespace velmora
