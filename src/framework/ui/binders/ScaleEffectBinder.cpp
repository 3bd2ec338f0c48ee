/*
 * Stores a flag and turns it into a scale only when a trigger says so. Publish routes the
 * trigger's two callbacks to RefreshState, one animated and one not, and both read the flag as it
 * stands at that moment.
 */
#include "framework/ui/binders/ScaleEffectBinder.h"

#include "engine/core/Fields.h"
#include "engine/scene/Tweens.h"

namespace velmora {
namespace {

constexpr float scaleSeconds = 0.3f;

} // namespace

void ScaleEffectBinder::Describe(Fields& fields) {
    fields("statePath", statePath);
    fields("triggerPath", triggerPath);
    fields("falseScale", falseScale);
    fields("trueScale", trueScale);
    fields("scaleEase", scaleEase);
}

void ScaleEffectBinder::Publish(PropertyTable& properties) {
    properties.Write("ShowState", [this](bool show) { showState = show; });
    properties.Write("TriggerValue", [this](BindingTrigger* trigger) {
        BindingTrigger::Follow(
            triggerValue, trigger, *this, [this] { RefreshState(showState, true); },
            [this] { RefreshState(showState, false); });
    });
}

void ScaleEffectBinder::OnStart() {
    Bind(statePath, "ShowState");
    if (!triggerPath.empty())
        Bind(triggerPath, "TriggerValue");
    // Gives the element a defined scale before any trigger; a flag that changes later waits for
    // one.
    RefreshState(showState, false);
}

void ScaleEffectBinder::RefreshState(bool show, bool useAnim) {
    tweenr.Kill();
    const Vec3 goal = show ? trueScale : falseScale;
    if (!useAnim) {
        Object().SetLocalScale(goal);
        return;
    }
    // Jumps to the opposite end first, so the animation covers the full distance even if the
    // element already rests at the goal.
    Object().SetLocalScale(show ? falseScale : trueScale);
    tweenr = Tweens::Scale(Object(), goal, scaleSeconds).WithEase(scaleEase);
}

VELMORA_COMPONENT(ScaleEffectBinder);

} // namespace velmora
