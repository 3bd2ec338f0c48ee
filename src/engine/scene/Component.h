#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// A piece of behaviour or data on a scene object, which owns it. Hold one as a `Ref<T>`.
///
/// Components also exist asleep inside templates, so a constructor has no effects: the work begins in `OnCreate`.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *owner; }
    const ComponentType& Type() const { return *componentType; }

    /// Lists the authored fields and commands. "enabled" is read for every component.
    virtual void Describe(Fields& /*fields*/) {}

    void SetEnabled(bool enable);
    bool IsEnabled() const { return enabled; }
    /// Enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    /// Removes the component alone, at the frame's end.
    void DestroyComponent();

    /// Runs the routine's first step before returning. It is stopped when the component is destroyed or its object is
    /// switched off, but not when the component is merely disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object comes into the world, active or not, before anything that came with it is created.
    virtual void OnBuilt() {}
    /// At the object's first activation, when the authored fields of the whole scene or copy are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, in the order in which the components were enabled.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After the frame's updates, tweens and routines.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it was created. References to what is destroyed along with it still hold.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnMessage(std::string_view /*message*/, std::string_view /*argument*/) {}

private:
    friend class SceneObject;
    friend class World;
    friend struct ComponentType;

    /// Calls the hooks that bring the component in line with its object and its own switch.
    void FollowObject();
    void Retire();
    void Call(void (Component::*hook)());

    SceneObject* owner = nullptr;
    const ComponentType* componentType = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool retired = false;
    bool hasRoutines = false;
};

} // namespace velmora
