/*
 * Keeps the one current world and runs its frame phases, scene loads and destruction. Components
 * queue in `unstarted` until the next hook phase starts them and enters them in the lists of the
 * hooks they have. Doomed objects and components go at the end of `LateUpdate` and again in
 * `EndFrame`, which then advances the foremost scene load and frees the remains. Hooks may destroy
 * nearly anything, so loops that call them hold `Ref`s and test each before use.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"

namespace velmora {
namespace {

World* current = nullptr;

// Null stands for both a missing file and a failed read, each already reported; `AdvanceLoad`
// takes it as a failed load.
std::unique_ptr<SceneObject> ReadOrReport(const std::string& name) {
    try {
        if (const auto document = Content::FindJson("Scenes/" + name))
            return ReadScene(*document);
        Log::Alert("there is no scene \"{}\"", name);
    } catch (const std::exception& error) {
        Log::Alert("cannot load the scene \"{}\": {}", name, error.what());
    }
    return nullptr;
}

} // namespace

// Shares the load, so `done` can still be read after the world has dropped it from its queue.
Wait Loaded(std::shared_ptr<const SceneLoad> load) {
    return Until([load = std::move(load)] { return load->done; });
}

World::World() {
    current = this;
    stage->isStage = stage->inWorld = stage->activeInWorld = true;
}

World::~World() {
    // Must run while `current` is still set, because goodbyes may reach the world through
    // `Current`.
    Clear();
    current = nullptr;
}

World& World::Current() {
    if (!current)
        ThrowNullReference("World");
    return *current;
}

// Superseded loads are marked done although they never open, so that routines awaiting them go on.
// The preset progress makes `AdvanceLoad` take the new load for ready, so it is read and opened in
// the same frame.
void World::LoadScene(std::string name) {
    // It supersedes whatever was on its way, and has no frames to spread over.
    for (const auto& load : std::exchange(Current().loads, {}))
        load->done = true;
    LoadSceneInBackground(std::move(name))->progress = SceneLoad::readyProgress;
}

std::shared_ptr<SceneLoad> World::LoadSceneInBackground(std::string name) {
    // Loads open in the order they were asked for; one that may not activate yet holds up those
    // behind it.
    const auto load = Current().loads.emplace_back(std::make_shared<SceneLoad>());
    load->name = std::move(name);
    return load;
}

SceneObject* World::Find(std::string_view path) {
    return Stage().FindNearest(path, [](SceneObject& object) { return object.IsActive(); });
}

void World::Broadcast(std::string_view message, std::string_view argument) {
    // Gathers the receivers before sending, as a message may change the tree being walked.
    std::vector<Ref<SceneObject>> objects;
    Stage().Walk([&objects](SceneObject& object) { objects.emplace_back(object); }, Inactive::Skip);
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->Send(message, argument);
}

void World::PhysicsStep() {
    CallRunning(physicsSteppers, &Component::OnPhysicsStep);
}

void World::Update() {
    CallRunning(updaters, &Component::OnUpdate);
    tweens.Advance();
    routines.Resume(Wait::Phase::Update);
}

void World::LateUpdate() {
    CallRunning(lateUpdaters, &Component::OnLateUpdate);
    DestroyDoomed();
}

bool World::EndFrame() {
    routines.Resume(Wait::Phase::FrameEnd);
    // What the routines have just destroyed goes before a new scene comes in.
    DestroyDoomed();
    const bool loaded = AdvanceLoad();
    remains.clear();
    return loaded;
}

void World::Pause(bool paused) {
    CallActive(&Component::OnPause, paused);
}

void World::Focus(bool focused) {
    CallActive(&Component::OnFocus, focused);
}

void World::Clear() {
    // Goodbyes may create objects, such as a singleton that is asked for once more.
    constexpr int mostRounds = 4;
    // The limit keeps a goodbye that creates an object each time from looping forever; what
    // remains is reported below.
    for (int round = 0; round < mostRounds && stage->ChildCount() > 0; ++round)
        DestroyTopLevel(true);
    for (const auto& leftover : stage->Children())
        Log::Error("{} is left over at shutdown", leftover->name);
    loads.clear();
    tweens.KillUnowned();
    remains.clear();
}

void World::StartComponents() {
    // `OnStart` may queue further components, so it repeats until none are left. Each batch is
    // taken out of the member first, so additions do not disturb the loop.
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            // The exchange comes last: a component that is not running is dropped without being
            // marked as started, and one queued twice starts once.
            if (!component || !component->running || std::exchange(component->started, true))
                continue;
            if (component->Type().hasPhysicsStep)
                physicsSteppers.push_back(component);
            if (component->Type().hasUpdate)
                updaters.push_back(component);
            if (component->Type().hasLateUpdate)
                lateUpdaters.push_back(component);
            component->Call(&Component::OnStart);
        }
    }
}

void World::CallRunning(std::vector<Ref<Component>>& components, void (Component::*hook)()) {
    // Starting first lets new components receive this very hook, and lengthens the lists before
    // the loop rather than during it.
    StartComponents();
    std::erase(components, Ref<Component>());
    for (const Ref<Component>& component : components)
        if (component && component->running)
            component->Call(hook);
}

void World::CallActive(void (Component::*hook)(bool), bool argument) {
    const std::vector<Component*> found = stage->GetAllInChildren<Component>();
    for (const Ref<Component>& component : std::vector<Ref<Component>>(found.begin(), found.end()))
        if (Component* receiver = component.Get())
            Log::Guard(receiver->Type().name, [&] { (receiver->*hook)(argument); });
}

void World::DestroyDoomed() {
    // Destroying may doom more, so it goes on until both lists stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        SceneObject::DestroyAll(std::exchange(doomedObjects, {}));
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component)
                continue;
            component->Retire();
            component->Expire();
            auto& siblings = component->Object().components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Moved out before the erase, which would otherwise free a component whose own code
            // may still be running.
            remains.push_back(std::move(*place));
            siblings.erase(place);
            ++SceneObject::hierarchyVersion;
        }
    }
}

bool World::AdvanceLoad() {
    if (loads.empty())
        return false;
    const std::shared_ptr<SceneLoad> load = loads.front();
    const bool reading = !load->objects;
    if (reading)
        load->objects = ReadOrReport(load->name);
    // A background load goes from 0 to 0.9 in the frame that reads it and opens in a later one at
    // the earliest. A failed load has no objects and passes the test below at once, allowed or
    // not.
    const bool wasReady = std::exchange(load->progress, SceneLoad::readyProgress) > 0.f;
    if (load->objects && !(wasReady && load->allowActivation))
        return reading;

    // Leaves the queue before activation, since waking components may ask for another scene and
    // change the queue.
    loads.pop_front();
    load->progress = 1.f;
    load->done = true;
    if (load->objects)
        Activate(*load);
    else
        onSceneFailed.Raise(load->name);
    return true;
}

void World::Activate(SceneLoad& load) {
    DestroyTopLevel(false);
    tweens.KillUnowned();
    sceneName = load.name;

    // The whole scene is in place before its first component wakes.
    const std::unique_ptr<SceneObject> holder = std::move(load.objects);
    std::vector<Ref<SceneObject>> arrivals;
    // Objects move from the file's holder to the stage, which becomes their parent. Emptying the
    // holder first lets it die without them.
    for (auto& object : std::exchange(holder->children, {})) {
        object->parent = stage.get();
        arrivals.emplace_back(stage->children.emplace_back(std::move(object)).get());
    }
    for (const Ref<SceneObject>& object : arrivals)
        if (object)
            object->EnterWorld();
    // Activity is spread over the whole stage before any component wakes; one that an earlier one
    // destroyed is skipped.
    std::vector<Ref<Component>> waking;
    for (const auto& object : stage->children)
        object->SpreadActivity(waking);
    ++SceneObject::hierarchyVersion;
    for (const Ref<Component>& component : waking)
        if (component)
            component->FollowObject();
    onSceneLoaded.Raise(sceneName);
}

void World::DestroyTopLevel(bool keptToo) {
    // Collected first, because destroying changes the list of children.
    std::vector<Ref<SceneObject>> leaving;
    for (const auto& object : stage->Children())
        if (keptToo || !object->kept)
            leaving.emplace_back(object.get());
    SceneObject::DestroyAll(leaving);
}

} // namespace velmora
