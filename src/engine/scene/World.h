#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

#include <deque>

namespace velmora {

/// A scene on its way in. It replaces the open one at the end of the first frame in which it is ready and allowed to.
struct SceneLoad {
    static constexpr float readyProgress = 0.9f;

    std::string name;
    float progress = 0.f;
    bool allowActivation = true;
    bool done = false; ///< Also when the load has failed.
    std::unique_ptr<SceneObject> objects;
};

/// Waits until the load is done.
Wait Loaded(std::shared_ptr<const SceneLoad> load);

/// All live objects, with their routines and tweens. The `Engine` owns the one world and calls its phases in each
/// frame.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    /// The hidden parent of the top-level objects.
    static SceneObject& Stage() { return *Current().stage; }

    /// Replaces everything but the kept objects with "Scenes/<name>", at the frame's end.
    static void LoadScene(std::string name);
    /// The same, spread over a few frames.
    static std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string name);
    static const std::string& SceneName() { return Current().sceneName; }

    /// An active object by its name, or by the end of its path.
    static SceneObject* Find(std::string_view path);
    template <class T>
    static T* FindComponent(Inactive inactive = Inactive::Skip) {
        return Stage().GetInChildren<T>(inactive);
    }
    /// Sends the message to every active object.
    static void Broadcast(std::string_view message, std::string_view argument);

    void PhysicsStep();
    /// Updates, then tweens, then routines.
    void Update();
    /// Late updates, then what was destroyed during the frame goes.
    void LateUpdate();
    /// After drawing: the routines that waited for that, then scene loads. Tells whether a scene was read or opened.
    bool EndFrame();
    void Pause(bool paused);
    void Focus(bool focused);
    /// Destroys every object, the kept ones too.
    void Clear();

    Event<std::string_view> onSceneLoaded;
    /// The scene's file is missing or bad, which has been reported; the open scene stays.
    Event<std::string_view> onSceneFailed;
    TweenPlayer tweens;

private:
    friend class Component;
    friend class SceneObject;

    void StartComponents();
    void CallRunning(std::vector<Ref<Component>>& components, void (Component::*hook)());
    void CallActive(void (Component::*hook)(bool), bool argument);
    void DestroyDoomed();
    /// Tells whether it read or opened a scene.
    bool AdvanceLoad();
    void Activate(SceneLoad& load);
    void DestroyTopLevel(bool keptToo);

    std::unique_ptr<SceneObject> stage = std::make_unique<SceneObject>();
    std::string sceneName;
    std::deque<std::shared_ptr<SceneLoad>> loads;
    RoutineScheduler routines;

    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> physicsSteppers;
    std::vector<Ref<Component>> updaters;
    std::vector<Ref<Component>> lateUpdaters;

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> remains; ///< Destroyed, but perhaps still on the call stack.
};

} // namespace velmora
