#include "engine/Engine.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

Engine* current = nullptr;

} // namespace

/// In the order in which they start; they stop in reverse.
struct Engine::Systems {
    std::unique_ptr<Window> window;
    AudioMixer audio;
    HttpClient http;
    PhysicsWorld physics;
    NavigationWorld navigation;
    World world;
};

// Half a step in hand keeps a jittering frame time from giving one frame two steps and the next one none.
Engine::Engine(EngineOptions engineOptions)
    : options(std::move(engineOptions)), physicsBacklog(Time::physicsStep / 2.f) {
    if (std::error_code error; !is_directory(options.contentFolder, error))
        throw std::runtime_error("there is no content folder at " + options.contentFolder.string());
    std::unique_ptr<Window> window = options.window ? std::make_unique<Window>(*options.window) : nullptr;
    Content::Mount(options.contentFolder);
    Preferences::Open(options.dataFolder.empty() ? Path() : options.dataFolder / "preferences.json");
    current = this;
    systems = std::make_unique<Systems>();
    systems->window = std::move(window);
    // A headless run is timed alike but heard by nobody.
    if (options.window && !options.window->headless)
        systems->audio.OpenDevice();
}

Engine::~Engine() {
    systems->world.Clear();
    Preferences::Save();
    Assets::UnloadAll();
    systems.reset();
    Content::UnmountAll();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        ThrowNullReference("Engine");
    return *current;
}

void Engine::Step(float seconds) {
    stopwatch.BeginFrame();
    // Pictures taken between frames belong to none.
    Graphics::TakeWorkTime();
    Time::Advance(seconds);
    Input::BeginFrame();
    systems->audio.Advance(Time::UnscaledDelta());
    systems->http.Pump();
    StepPhysics();
    systems->navigation.Update(Time::Delta());
    systems->world.Update();
    systems->world.LateUpdate();
    if (systems->window && drawFrames) {
        Graphics::RenderFrame();
        stopwatch.BeginDrawing();
        systems->window->Present();
        if (finishFrames)
            systems->window->WaitForDevice();
        stopwatch.EndDrawing();
        NoteFirstFrameOfScene();
    }
    RenderTexture::TrimPool();
    const bool loadedScene = systems->world.EndFrame();
    stopwatch.AddDrawing(Graphics::TakeWorkTime());
    lastFrame = stopwatch.EndFrame(loadedScene);
}

// The times since the start to the first frame and to a scene's first frame are the launch times that players feel.
void Engine::NoteFirstFrameOfScene() {
    if (World::SceneName().empty() || World::SceneName() == lastDrawnScene)
        return;
    lastDrawnScene = World::SceneName();
    Log::Info("the first frame of {} is drawn {:.2f} s after the start", lastDrawnScene,
              SystemInfo::SecondsSinceProcessStart());
}

void Engine::StepPhysics() {
    for (physicsBacklog += Time::Delta(); physicsBacklog >= Time::physicsStep; physicsBacklog -= Time::physicsStep) {
        systems->world.PhysicsStep();
        systems->physics.Step(Time::physicsStep);
    }
}

void Engine::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause)
        return;
    systems->world.Pause(pause);
    systems->audio.SetSuspended(pause);
    if (pause)
        Preferences::Save();
}

void Engine::SetFocused(bool focus) {
    if (std::exchange(focused, focus) != focus)
        systems->world.Focus(focus);
}

} // namespace velmora
