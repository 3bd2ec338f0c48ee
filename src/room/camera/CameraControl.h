#pragma once

#include "engine/scene/Component.h"
#include "room/menu/MainSceneState.h"

namespace velmora {

struct PointerEventData;

/// Lets the player look round the room in build mode: a drag pans the camera rig over the floor, a pinch or the wheel
/// moves the camera nearer or further, and a twist or the arrow keys turn it about the vertical, each within the
/// ranges of the current mode. It lives on the room camera, as long as the room scene; the room menu switches its mode.
class CameraControl final : public Component {
public:
    /// Screen pixels of drag to world units of pan.
    static constexpr float panPerPixel = 0.005f;
    /// The wheel's zoom step, as a share of the distance range.
    static constexpr float wheelStepShare = 0.05f;
    /// Degrees of twist per frame while an arrow key is held.
    static constexpr float keyTurnStep = 10.f;

    void Describe(Fields& fields) override;

    void Init(MainSceneState state);
    void SwitchSetting(MainSceneState state);
    void SetControl(bool enable) { isControl = enable; }

    void OnClick(SceneObject& touchArea, PointerEventData& pointer);
    void OnBeginMove(SceneObject& touchArea, PointerEventData& pointer);
    void OnEndMove(SceneObject& touchArea, PointerEventData& pointer);
    void OnMoving(SceneObject& touchArea, PointerEventData& pointer);

    float Distance() const { return distance; }
    float Step() const { return step; }
    float TurnAngleDelta() const { return turnAngleDelta; }
    /// The direction of a screen vector, counter-clockwise from +x, in [0, 360).
    static float Direction(Vec2 vector);

    Ref<SceneObject> mCameraControl;
    Ref<SceneObject> mArtCamera;
    Ref<SceneObject> mMainTouch;
    Vec2 xRange;
    Vec2 zRange;
    Vec2 angleRange;
    Vec2 guestxRange;
    Vec2 guestzRange;
    Vec2 guestangleRange;
    float guestminDistance = 0.f;
    float guestmaxDistance = 0.f;
    Vec2 buildxRange;
    Vec2 buildzRange;
    Vec2 buildangleRange;
    float buildminDistance = 0.f;
    float buildmaxDistance = 0.f;
    float scaleFactor = 1.f;
    float maxDistance = 0.f;
    float minDistance = 0.f;
    float angleSpeed = 0.4f;
    float minTurnAngle = 2.f;
    float pinchTurnRatio = 3.1415927f;
    float turnAngleStart = 0.f;
    bool isControl = true;
    bool openAngle = false;

private:
    static constexpr float guestReturnSeconds = 0.5f;

    void OnStart() override;
    void OnUpdate() override;
    void FollowWheelAndKeys();
    void UpdateCameraPosition();
    void MoveCameraCenter(Vec2 delta);
    void ScaleAndRotateCamera();
    void RestartDrag();
    float CameraYaw() const;
    /// An angle of (−180, 540) in (−180, 180].
    static float CheckAngle(float value);
    void StopTurning();

    int oldTouchCount = 0;
    float distance = 0.f;
    float turnAngleCumulative = 0.f;
    float turnAngleDelta = 0.f;
    float turnAngle = 0.f;
    float step = 0.f;
    bool startRotate = false;
    bool startMoving = false;
    Vec3 mTouchCameraPos;
    bool isInit = false;
};

} // namespace velmora
