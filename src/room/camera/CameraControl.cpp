/*
 * Turns pointer, wheel and key input into camera motion in two ways. Pans act at once: the drag
 * handlers move the rig and clamp it to the mode's floor range. Zoom and twist are only noted, in
 * `distance` and `turnAngleDelta`, and OnUpdate applies them to the camera each frame.
 * SwitchSetting has to run first, since it fills the ranges that both ways clamp against; Init
 * does so before it subscribes the handlers.
 */
#include "room/camera/CameraControl.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/input/EventTriggerListener.h"

#include <cmath>

namespace velmora {
namespace {

constexpr float fullTurn = 360.f;
constexpr float halfTurn = 180.f;

} // namespace

void CameraControl::Describe(Fields& fields) {
    fields("mCameraControl", mCameraControl);
    fields("mArtCamera", mArtCamera);
    fields("mMainTouch", mMainTouch);
    fields("guestxRange", guestxRange);
    fields("guestzRange", guestzRange);
    fields("guestangleRange", guestangleRange);
    fields("guestminDistance", guestminDistance);
    fields("guestmaxDistance", guestmaxDistance);
    fields("buildxRange", buildxRange);
    fields("buildzRange", buildzRange);
    fields("buildangleRange", buildangleRange);
    fields("buildminDistance", buildminDistance);
    fields("buildmaxDistance", buildmaxDistance);
    fields("scaleFactor", scaleFactor);
    fields("angleSpeed", angleSpeed);
    fields("minTurnAngle", minTurnAngle);
    fields("pinchTurnRatio", pinchTurnRatio);
    fields("isControl", isControl);
    fields("openAngle", openAngle);
}

void CameraControl::OnStart() {
    Init(MainSceneState::build);
}

// Without a touch area `isInit` stays false, so OnUpdate leaves the camera alone, though the
// mode's ranges are already set.
void CameraControl::Init(MainSceneState state) {
    SwitchSetting(state);
    if (!mMainTouch)
        return;
    EventTriggerListener& listener = EventTriggerListener::Get(*mMainTouch);
    listener.OnClick.Add(this, &CameraControl::OnClick);
    listener.OnBeginDragging.Add(this, &CameraControl::OnBeginMove);
    listener.OnEndDragging.Add(this, &CameraControl::OnEndMove);
    listener.OnDragging.Add(this, &CameraControl::OnMoving);
    isInit = true;
}

void CameraControl::SwitchSetting(MainSceneState state) {
    // Zoom goes on from where the camera stands now; the next OnUpdate clamps this into the range
    // of the new mode.
    if (mArtCamera)
        distance = glm::length(mArtCamera->LocalPosition());
    if (state == MainSceneState::guest) {
        SetEnabled(false);
        xRange = guestxRange, zRange = guestzRange, angleRange = guestangleRange;
        maxDistance = guestmaxDistance, minDistance = guestminDistance;
        if (mCameraControl) {
            // A move still running would fight the new one over the rig's position, so it is ended
            // first.
            Tweens::Kill(*mCameraControl);
            Tweens::Move(*mCameraControl, Vec3(0.f), guestReturnSeconds);
        }
    } else if (state == MainSceneState::build) {
        SetEnabled(true);
        xRange = buildxRange, zRange = buildzRange, angleRange = buildangleRange;
        maxDistance = buildmaxDistance, minDistance = buildminDistance;
        if (mCameraControl)
            Tweens::Kill(*mCameraControl);
    }
    // With distances from 10 to 30, one wheel step is 20 * 0.05 = 1 unit.
    step = (maxDistance - minDistance) * wheelStepShare;
}

void CameraControl::OnUpdate() {
    if (!isInit || !isControl || !mCameraControl || !mArtCamera)
        return;
    FollowWheelAndKeys();
    distance = Clamp(distance, minDistance, maxDistance);
    UpdateCameraPosition();
}

// On the desktop the mouse stands in for the fingers: the wheel zooms and the arrow keys twist. While fingers are down
// the twist is theirs.
void CameraControl::FollowWheelAndKeys() {
    const float wheel = Input::WheelDelta();
    if (wheel < 0.f)
        distance += step;
    else if (wheel > 0.f)
        distance -= step;
    // Leaves `turnAngleDelta` as the pinch set it; the key branch below would reset it to zero.
    if (Input::TouchCount() > 0)
        return;
    if (Input::GetKey(Input::Key::Left))
        turnAngleDelta = keyTurnStep;
    else if (Input::GetKey(Input::Key::Right))
        turnAngleDelta = -keyTurnStep;
    else
        turnAngleDelta = 0.f;
}

void CameraControl::UpdateCameraPosition() {
    const Vec3 rig = mCameraControl->Position();
    // The turning axis is the vertical line through the rig, so a turn keeps the camera's height
    // and its horizontal distance from the rig.
    const Vec3 pivot(rig.x, mArtCamera->Position().y, rig.z);
    const float yaw = CameraYaw();
    const bool inside = yaw > angleRange.x && yaw < angleRange.y;
    // Past a limit only a turn that leads back is let through. The yaw is tested before the turn,
    // so a step may overshoot: with a limit of 40 and the default speed, a key press at yaw 39
    // turns 10 * 0.4 = 4 degrees to 43, and from there only negative deltas count.
    const bool turnsBackIn =
        (yaw < angleRange.x && turnAngleDelta > 0.f) || (yaw > angleRange.y && turnAngleDelta < 0.f);
    if (inside || turnsBackIn)
        mArtCamera->RotateAround(pivot, axisY, angleSpeed * turnAngleDelta);
    // Keeps the direction from the rig and sets only the length, which is how zoom takes effect. A
    // camera exactly on the rig has no direction to normalize and is left there.
    const Vec3 away = mArtCamera->Position() - rig;
    if (glm::length(away) > 0.f)
        mArtCamera->SetPosition(rig + glm::normalize(away) * distance);
}

float CameraControl::CameraYaw() const {
    return CheckAngle(mArtCamera->WorldEuler().y);
}

float CameraControl::CheckAngle(float value) {
    // Yaw limits may be negative, so 350 becomes -10 and can be compared with them; 180 stays 180.
    return value > halfTurn ? value - fullTurn : value;
}

void CameraControl::MoveCameraCenter(Vec2 delta) {
    if (!mCameraControl || !mArtCamera)
        return;
    // Turns the screen drag by the camera's yaw, so that panning follows the view and not the
    // world axes. The rig moves against the drag: at yaw 0, dragging 200 pixels to the right
    // lowers x by 200 * 0.005 = 1 unit.
    const Vec3 move = Euler(Vec3(0.f, CameraYaw(), 0.f)) * Vec3(delta.x, 0.f, delta.y);
    mTouchCameraPos.x = Clamp(mTouchCameraPos.x - panPerPixel * move.x, xRange.x, xRange.y);
    mTouchCameraPos.z = Clamp(mTouchCameraPos.z - panPerPixel * move.z, zRange.x, zRange.y);
    mCameraControl->SetPosition(mTouchCameraPos);
}

void CameraControl::OnClick(SceneObject& /*touchArea*/, PointerEventData& /*pointer*/) {}

void CameraControl::OnBeginMove(SceneObject& /*touchArea*/, PointerEventData& /*pointer*/) {
    RestartDrag();
    startMoving = true;
}

void CameraControl::OnEndMove(SceneObject& /*touchArea*/, PointerEventData& /*pointer*/) {
    oldTouchCount = Input::TouchCount();
    RestartDrag();
    startMoving = false;
}

// Takes the pan position afresh from the rig, which tweens may have moved since the last drag; a
// stale value would make the rig jump on the next pan. The gathered twist is dropped too, so the
// next pinch must pass the start threshold again.
void CameraControl::RestartDrag() {
    startRotate = false;
    turnAngleCumulative = 0.f;
    if (mCameraControl)
        mTouchCameraPos = mCameraControl->Position();
    turnAngleDelta = 0.f;
    turnAngle = 0.f;
}

void CameraControl::OnMoving(SceneObject& /*touchArea*/, PointerEventData& pointer) {
    if (pointer.pointerId == PointerEventData::mouseId) {
        MoveCameraCenter(pointer.delta);
        return;
    }
    const int touches = Input::TouchCount();
    if (touches == 0)
        return;
    if (touches >= 2) {
        if (Input::GetTouch(0).phase == Input::TouchPhase::Moved ||
            Input::GetTouch(1).phase == Input::TouchPhase::Moved)
            ScaleAndRotateCamera();
    } else if (oldTouchCount >= 2) {
        // One finger of a pinch was lifted. This event only restarts the drag; the count stored
        // below then lets the next one pan from the rig's present place.
        RestartDrag();
        startMoving = true;
    } else {
        MoveCameraCenter(pointer.delta);
    }
    oldTouchCount = touches;
}

float CameraControl::Direction(Vec2 vector) {
    if (glm::length(vector) == 0.f)
        return 0.f;
    // acos covers only 0 to 180 degrees, so the sign of y picks the half: (0, -1) gives 90 and
    // then 360 - 90 = 270. The clamp keeps a rounding error beyond 1 from yielding NaN.
    const float angle = Degrees(std::acos(Clamp(glm::normalize(vector).x, -1.f, 1.f)));
    return vector.y < 0.f ? fullTurn - angle : angle;
}

void CameraControl::ScaleAndRotateCamera() {
    const Input::Touch first = Input::GetTouch(0);
    const Input::Touch second = Input::GetTouch(1);
    const Vec2 before0 = first.position - first.delta;
    const Vec2 before1 = second.position - second.delta;
    // Positive when the fingers close in: 300 pixels apart before and 280 now gives 20, which
    // moves the camera away.
    const float spread = glm::distance(before0, before1) - glm::distance(first.position, second.position);
    distance = Clamp(distance + spread * scaleFactor * Time::Delta(), minDistance, maxDistance);

    turnAngle = Direction(second.position - first.position);
    turnAngleDelta = DeltaAngle(Direction(before1 - before0), turnAngle);
    if (!startRotate) {
        if (!openAngle)
            return StopTurning();
        // The sum is signed and outlives StopTurning, so small twists one way add up over several
        // events while trembling to and fro cancels out. With `openAngle` off, a pinch only zooms.
        turnAngleCumulative += turnAngleDelta;
        if (std::abs(turnAngleCumulative) > turnAngleStart)
            startRotate = true;
        else
            return StopTurning();
    }
    // Twists up to the minimum are dropped as jitter. With the defaults, 3 degrees become about
    // 9.42 here and turn the camera by about 3.77 after `angleSpeed`.
    if (std::abs(turnAngleDelta) > minTurnAngle)
        turnAngleDelta *= pinchTurnRatio;
    else
        StopTurning();
}

void CameraControl::StopTurning() {
    turnAngleDelta = 0.f;
    turnAngle = 0.f;
}

VELMORA_COMPONENT(CameraControl);

} // namespace velmora
