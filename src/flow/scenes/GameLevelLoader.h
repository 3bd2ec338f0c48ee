#pragma once

#include "engine/scene/World.h"
#include "engine/ui/binding/ViewModel.h"

namespace velmora {

/// The loading scene's view model: it loads the scenes that `LevelLoaderManager` names in the background, one after
/// another, publishes the progress, and takes its loading panel away after the last. It travels with its panel across
/// the scene change and lives until it has destroyed that panel.
class GameLevelLoader : public ViewModel {
public:
    void Describe(Fields& fields) override;

    float Progress() const { return progress; }
    int ProgressPercent() const { return progressPercent; }
    bool AlmostDone() const { return almostDone; }

    static inline bool SceneLoadDone = false;

    float shortWait = 0.5f;
    float offset = 0.1f;
    bool sceneActivation = true;
    Ref<SceneObject> loadingPanel;

protected:
    void Publish(PropertyTable& properties) override;

private:
    static constexpr float highestProgress = 0.99f;
    static constexpr int percentScale = 99;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void SetProgress(float value);
    void ShowPercent();
    void LoadNext();
    Routine Load(std::string sceneName);

    int currentLoadIndex = 0;
    std::shared_ptr<SceneLoad> async;
    bool almostDone = false;
    float progress = 0.f;
    std::string tipsText;
    int tipsPictureIndex = 0;
    int progressPercent = 0;
    float waitTimer = 0.f;
};

} // namespace velmora
