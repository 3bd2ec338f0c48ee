#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"

namespace velmora {

class Loading;

/// Brings the game up from the first scene: picks the quality, shows the loading screen, waits for tracking, makes
/// the managers, starts adverts and hands over to the consent check, which loads the next scene. Lives with the first
/// scene.
class Init : public Component {
public:
    void Describe(Fields& fields) override;

    /// The level for a device of this shader level, memory and processor count.
    static int QualityFor(int shaderLevel, int memoryMb, int processors);

    AssetRef<ObjectTemplate> loadingPre;
    Ref<Loading> mLoading;
    Ref<SceneObject> performance;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine StartUp();
    static void AdjustQuality();
};

} // namespace velmora
