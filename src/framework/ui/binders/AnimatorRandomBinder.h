#pragma once

#include "engine/ui/binding/Binder.h"
#include "engine/ui/binding/BindingTrigger.h"

namespace velmora {

class Animator;

/// Sets an animator parameter, whose name it draws at random from `parameterNames`, from a view model's value or
/// trigger at `path`, for figures that react in more than one way. A trigger that comes while the animator is not
/// ready is kept for one frame, in case the element is switched on again at once. It lives on the animator's element.
class AnimatorRandomBinder : public Binder {
public:
    enum class ParameterType { Bool = 0, Int = 1, Float = 2, Trigger = 3 };
    static constexpr int MaxRestoreFrameCount = 1;
    static inline bool enableDebug = false;

    void Describe(Fields& fields) override;

    std::string path;
    ParameterType parameterType = ParameterType::Bool;
    std::vector<std::string> parameterNames;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;
    void OnEnable() override;

private:
    void SetParameter();
    void SetAnimatorTrigger();
    void ResetAnimatorTrigger();
    void RestoreParameter();
    std::string DrawName() const;

    Ref<Animator> animator;
    Binding* binding = nullptr;
    Ref<BindingTrigger> triggerValue;
    bool pendingTriggerFlag = false;
    int64_t lastFrameCount = 0;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.f;
};

} // namespace velmora
