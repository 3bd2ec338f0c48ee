/*
 * Drives a component's life from its flags. FollowObject compares them with the object's activity
 * and calls the hooks that are due, so switching, creation and retirement share one path.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <utility>

namespace velmora {

// Before creation the switch is just remembered, and FollowObject reads it later.
void Component::SetEnabled(bool enable) {
    enabled = enable;
    if (created)
        FollowObject();
}

void Component::DestroyComponent() {
    World::Current().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (retired)
        return {};
    // Set before the start, because the first step runs inside it and may already call
    // StopAllRoutines.
    hasRoutines = true;
    return World::Current().routines.Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false))
        World::Current().routines.StopAllOf(*this);
}

void Component::FollowObject() {
    // Any hook may switch or destroy the object, so each step looks afresh.
    const auto awake = [this] { return owner->IsActive() && !retired; };
    if (awake() && !std::exchange(created, true))
        Call(&Component::OnCreate);
    if (running != (awake() && enabled)) {
        // Flipped before the hook, so an `OnEnable` that disables the component gets its
        // `OnDisable` from the nested call.
        running = !running;
        if (running && !started)
            World::Current().unstarted.emplace_back(this);
        Call(running ? &Component::OnEnable : &Component::OnDisable);
    }
    if (!awake())
        StopAllRoutines();
}

void Component::Retire() {
    if (std::exchange(retired, true))
        return;
    // With `retired` set this disables the component and stops its routines, ahead of `OnDestroy`.
    FollowObject();
    if (created)
        Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*hook)()) {
    Log::Guard(componentType->name, [&] { (this->*hook)(); });
}

} // namespace velmora
