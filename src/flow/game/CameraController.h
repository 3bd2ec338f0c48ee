#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velmora {

/// Moves the cake scene's camera between authored viewpoints. It sits on the camera's object, one per cake scene, and
/// is reached through static calls so that the game-flow states need no reference to it; without one they answer an
/// empty tween and change nothing.
class CameraController : public Component {
public:
    static constexpr const char* DefaultPos = "DefaultPos";

    void Describe(Fields& fields) override;

    /// Stops the move under way where it is and tweens to the target's pose; 0 s means the usual half second.
    /// Answers the move, which a routine may wait for.
    static Tween MoveCamera(const SceneObject& target, float time);
    /// The same toward the viewpoint of that name under "CameraPos", taking the time as it is.
    static Tween MoveCamera(std::string_view targetName, float time);

    static inline Ref<CameraController> instance;

    Ref<SceneObject> cameraPos;

protected:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;

private:
    static constexpr float defaultTime = 0.5f;

    Tween MoveTo(const SceneObject& target, float time);
};

} // namespace velmora
