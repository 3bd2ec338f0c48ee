/*
 * Loads the scenes of `sceneSequence` one at a time: a routine starts each load, and `OnUpdate`
 * follows it, lets it activate and moves on to the next. The two share `async`, which is null
 * between loads, so that updates then do nothing. The bound progress and percentage are refreshed
 * along the way.
 */
#include "flow/scenes/GameLevelLoader.h"

#include "engine/core/Time.h"
#include "engine/scene/Assets.h"
#include "engine/ui/binding/PropertyTable.h"
#include "flow/scenes/LevelLoaderManager.h"

namespace velmora {

void GameLevelLoader::Describe(Fields& fields) {
    fields("shortWait", shortWait);
    fields("offset", offset);
    fields("sceneActivation", sceneActivation);
    fields("loadingPanel", loadingPanel);
}

void GameLevelLoader::Publish(PropertyTable& properties) {
    properties.Field("Progress", progress);
    properties.Field("ProgressPercent", progressPercent);
    properties.Field("TipsPictureIndex", tipsPictureIndex);
}

void GameLevelLoader::OnCreate() {
    // Static, so it would still be true from an earlier loader.
    SceneLoadDone = false;
    progress = 0.01f;
    progressPercent = 0;
    Time::SetScale(1.f);
    Assets::UnloadUnused();
}

// The loader rides on its panel, so that it goes on working after the loaded scene has replaced its own.
void GameLevelLoader::OnStart() {
    if (loadingPanel)
        loadingPanel->KeepAcrossScenes();
    waitTimer = shortWait;
    SetProgress(0.f);
    LoadNext();
    RegisterSource();
}

void GameLevelLoader::LoadNext() {
    const auto& scenes = LevelLoaderManager::sceneSequence;
    if (currentLoadIndex < static_cast<int>(scenes.size()))
        StartRoutine(Load(scenes[static_cast<size_t>(currentLoadIndex)]));
}

// The name is taken by value, so the routine keeps its own copy across the waits.
Routine GameLevelLoader::Load(std::string sceneName) {
    ShowPercent();
    co_await EndOfFrame();
    async = World::LoadSceneInBackground(std::move(sceneName));
    // Holds the scene back until `OnUpdate` releases it; with `sceneActivation` off, nothing here
    // does.
    async->allowActivation = false;
    co_await Loaded(async);
}

void GameLevelLoader::OnUpdate() {
    if (!async)
        return;
    waitTimer -= Time::Delta();
    // The lower bound is the value already shown, so the bar never runs back: at 0.6, a second
    // scene starting at 0 + 0.1 leaves it at 0.6.
    SetProgress(Clamp(async->progress + offset, progress, highestProgress));
    almostDone = async->progress >= SceneLoad::readyProgress;
    if (almostDone && sceneActivation)
        async->allowActivation = true;
    // Even a scene that loads at once is held until its `shortWait` has run out.
    if (async->done && waitTimer < 0.f) {
        ++currentLoadIndex;
        async.reset();
        if (currentLoadIndex < static_cast<int>(LevelLoaderManager::sceneSequence.size())) {
            waitTimer = shortWait;
            LoadNext();
        } else {
            SetProgress(highestProgress);
            SceneLoadDone = true;
            if (loadingPanel)
                loadingPanel->Destroy();
        }
    }
    ShowPercent();
}

void GameLevelLoader::OnDestroy() {
    ViewModel::OnDestroy();
}

void GameLevelLoader::SetProgress(float value) {
    Set(progress, value, "Progress");
}

// The fraction is cut off: 0.6 × 99 = 59.4 shows 59, and the highest progress, 0.99, shows 98.
void GameLevelLoader::ShowPercent() {
    Set(progressPercent, static_cast<int>(progress * static_cast<float>(percentScale)), "ProgressPercent");
}

VELMORA_COMPONENT(GameLevelLoader);

} // namespace velmora
