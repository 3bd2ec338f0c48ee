/*
 * Passes a view model's value or trigger on to an animator parameter picked at random from a list.
 * `OnStart` binds the one property that fits the parameter type; its setter stores the value and
 * then tries to apply it. An animator that is not initialized takes nothing, so enabling the
 * element applies the stored value again, or fires a trigger that was missed a moment ago.
 */
#include "framework/ui/binders/AnimatorRandomBinder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/helpers/ArrayExtention.h"

namespace velmora {

void AnimatorRandomBinder::Describe(Fields& fields) {
    fields("path", path);
    fields("parameterType", parameterType);
    fields("parameterNames", parameterNames);
}

void AnimatorRandomBinder::Publish(PropertyTable& properties) {
    // The value is stored before it is applied, since `SetParameter` may return early and
    // `RestoreParameter` then needs it.
    properties.Write("BoolValue", [this](bool value) {
        boolValue = value;
        SetParameter();
    });
    properties.Write("IntValue", [this](int value) {
        intValue = value;
        SetParameter();
    });
    properties.Write("FloatValue", [this](float value) {
        floatValue = value;
        SetParameter();
    });
    properties.Write("TriggerValue", [this](BindingTrigger* trigger) {
        BindingTrigger::Follow(
            triggerValue, trigger, *this, [this] { SetAnimatorTrigger(); }, [this] { ResetAnimatorTrigger(); });
    });
}

void AnimatorRandomBinder::OnStart() {
    animator = Object().Get<Animator>();
    if (!animator) {
        Log::Error("Require Animator Component ({})", Object().name);
        return;
    }
    // The names must match those written in `Publish`, as they choose which setter runs.
    switch (parameterType) {
    case ParameterType::Bool: binding = &Bind(path, "BoolValue"); break;
    case ParameterType::Int: binding = &Bind(path, "IntValue"); break;
    case ParameterType::Float: binding = &Bind(path, "FloatValue"); break;
    case ParameterType::Trigger: binding = &Bind(path, "TriggerValue", {.resetWhenSourceLost = true}); break;
    default: Log::Error("Unknown parameter type {}", static_cast<int>(parameterType)); break;
    }
}

void AnimatorRandomBinder::OnEnable() {
    // The first enabling can come before `OnStart`, when there is no binding yet and so nothing to
    // restore.
    if (binding && binding->IsBound())
        RestoreParameter();
}

std::string AnimatorRandomBinder::DrawName() const {
    // Drawn afresh at each call, so a restored value may reach another parameter than the one set
    // before.
    return ArrayExtention::RandomObject(parameterNames);
}

void AnimatorRandomBinder::SetParameter() {
    if (!animator || !animator->IsInitialized()) {
        if (enableDebug)
            Log::Warning("SetParameter on uninitialized animator");
        return;
    }
    const std::string name = DrawName();
    switch (parameterType) {
    case ParameterType::Bool: animator->SetBool(name, boolValue); break;
    case ParameterType::Int: animator->SetInteger(name, intValue); break;
    case ParameterType::Float: animator->SetFloat(name, floatValue); break;
    default: break;
    }
}

void AnimatorRandomBinder::SetAnimatorTrigger() {
    const std::string name = DrawName();
    pendingTriggerFlag = false;
    if (animator && animator->IsInitialized()) {
        animator->SetTrigger(name);
        return;
    }
    // The frame is noted so that `RestoreParameter` can tell a fresh trigger from a stale one.
    lastFrameCount = Time::Frame();
    pendingTriggerFlag = true;
    if (enableDebug)
        Log::Warning("SetAnimatorTrigger {} on uninitialized animator", name);
}

void AnimatorRandomBinder::ResetAnimatorTrigger() {
    const std::string name = DrawName();
    // A reset also withdraws a trigger that is still waiting for the animator.
    pendingTriggerFlag = false;
    if (animator && animator->IsInitialized())
        animator->ResetTrigger(name);
    else if (enableDebug)
        Log::Warning("ResetAnimatorTrigger {} on uninitialized animator", name);
}

void AnimatorRandomBinder::RestoreParameter() {
    if (parameterType != ParameterType::Trigger) {
        if (enableDebug)
            Log::Info("Restore parameter, type={}, sourceName={}", static_cast<int>(parameterType), path);
        SetParameter();
        return;
    }
    // With a limit of 1, a trigger missed in frame 100 still fires if the element is enabled in
    // frame 100 or 101, but not in 102.
    if (pendingTriggerFlag && Time::Frame() - lastFrameCount <= MaxRestoreFrameCount && animator) {
        if (enableDebug)
            Log::Info("Restore trigger, sourceName={}, validTime={}", path, Time::Frame() - lastFrameCount);
        animator->SetTrigger(DrawName());
    }
    // Cleared whether it fired or not, so that a later enabling does not bring up an old trigger.
    pendingTriggerFlag = false;
}

VELMORA_COMPONENT(AnimatorRandomBinder);

} // namespace velmora
