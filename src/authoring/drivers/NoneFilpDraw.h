#pragma once

#include "authoring/canvas/Brushes.h"
#include "cake/level/LevelDefineAsset.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Sprays a cake of its own with the mouse: when it starts it builds the level's finished body under `root` with a
/// projecting canvas and a collider; while the left button is held, the brush's nozzle stands in front of the point
/// under the mouse, one unit toward the camera, and sprays.
class NoneFilpDraw : public Component {
public:
    void Describe(Fields& fields) override;

    /// Where the nozzle stands on the depth axis, whatever the hit's depth.
    static constexpr float nozzleDepth = -1.f;

    StanderdBrush_NoneFlip brush;
    AssetRef<LevelDefineAsset> levelData;
    Ref<SceneObject> root;
    Ref<SceneObject> generatedObject;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace velmora
