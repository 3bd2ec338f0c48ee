/*
 * Hides the objects on enabling, notes the time, and lets the per-frame update show them once the
 * delay has passed.
 */
#include "framework/ui/effects/DelayEnableObject.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace velmora {

void DelayEnableObject::Describe(Fields& fields) {
    fields("delayTime", delayTime);
    fields("objects", objects);
}

void DelayEnableObject::OnEnable() {
    avilable = true;
    ShowObjects(false);
    lastTime = Time::UnscaledNow();
}

void DelayEnableObject::OnUpdate() {
    // The flag makes the showing happen once per enabling; with a delay of 0 it happens on the
    // first update.
    if (!avilable || Time::UnscaledNow() - lastTime < delayTime)
        return;
    ShowObjects(true);
    avilable = false;
}

void DelayEnableObject::OnDisable() {
    avilable = false;
    ShowObjects(false);
}

void DelayEnableObject::ShowObjects(bool show) {
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->SetActive(show);
}

VELMORA_COMPONENT(DelayEnableObject);

} // namespace velmora
