/*
 * Checks how the room's camera rig answers drags, twists, keys, the wheel and a change of mode.
 * Fingers, keys and the wheel go in through the injected input, while the touch area's events are
 * handed straight to the control's handlers. Injected input is followed by a frame step before the
 * result is read or the handler called. Table-driven tests reuse one rig, so each case sets its
 * own starting pose, and the twist and key cases also release their input.
 */
#include "room/camera/CameraControl.h"
#include "engine/platform/Input.h"
#include "engine/ui/events/PointerEventData.h"
#include "support/EngineTest.h"

#include <numbers>

namespace velmora {
namespace {

// The camera's place fixes the starting distance: from (0, 3, -4) to the rig at the origin is the
// square root of 9 + 16, which is 5. The guest limits are both 5, so that mode leaves no room to
// zoom.
constexpr const char* rigJson = R"({"name": "Rig", "children": [
      {"name": "ArtCamera", "position": [0, 3, -4]},
      {"name": "Touch"},
      {"name": "Control", "CameraControl": {"mCameraControl": "Rig", "mArtCamera": "ArtCamera", "mMainTouch": "Touch",
        "buildxRange": [-2, 2], "buildzRange": [-3, 1], "buildangleRange": [-60, 60],
        "buildminDistance": 3, "buildmaxDistance": 8, "guestminDistance": 5, "guestmaxDistance": 5}}]})";

class CameraControlTest : public EngineTest {
protected:
    void SetUp() override {
        rig = &Spawn(rigJson);
        camera = rig->Find("ArtCamera");
        control = rig->Find("Control")->Get<CameraControl>();
        Step();
    }

    // Brings the angle into the signed form that the ranges use: 290 becomes -70.
    float Yaw() const {
        const float yaw = camera->WorldEuler().y;
        return yaw > 180.f ? yaw - 360.f : yaw;
    }

    /// A drag event of the touch area.
    void Drag(Vec2 delta, int pointerId = PointerEventData::mouseId) {
        PointerEventData pointer;
        pointer.pointerId = pointerId;
        pointer.delta = delta;
        control->OnMoving(*rig->Find("Touch"), pointer);
    }

    /// Two fingers down, then the second swung round the first by `degrees`, and the drag event that follows.
    void Twist(float degrees) {
        // The move begins before the second finger swings, so the swing falls between the begin
        // and the drag event. That event has no delta of its own, which leaves the twist as the
        // only movement.
        const Vec2 centre(500.f, 500.f);
        Input::InjectPointerDown(0, centre);
        Input::InjectPointerDown(1, centre + Vec2(100.f, 0.f));
        Step();
        PointerEventData begin;
        control->OnBeginMove(*rig->Find("Touch"), begin);
        const float radians = Radians(degrees);
        Input::InjectPointerMove(1, centre + 100.f * Vec2(std::cos(radians), std::sin(radians)));
        Step();
        Drag({0.f, 0.f}, 1);
    }

    SceneObject* rig = nullptr;
    SceneObject* camera = nullptr;
    CameraControl* control = nullptr;
};

TEST_F(CameraControlTest, EachModeTakesItsRangesAndTheDistanceFromTheCamera) {
    EXPECT_TRUE(control->IsEnabled());
    EXPECT_FLOAT_EQ(control->Distance(), 5.f);
    // The step equals a twentieth of the distance range: (8 - 3) / 20 = 0.25. In guest mode the
    // range is 5 to 5, which gives 0.
    EXPECT_FLOAT_EQ(control->Step(), 0.25f);
    EXPECT_EQ(control->xRange, Vec2(-2.f, 2.f));

    // The rig starts away from the origin so that the return made by guest mode can be seen.
    rig->SetPosition({1.f, 0.f, 1.f});
    control->SwitchSetting(MainSceneState::guest);
    EXPECT_FALSE(control->IsEnabled());
    EXPECT_EQ(control->xRange, Vec2(0.f));
    EXPECT_FLOAT_EQ(control->Step(), 0.f);
    StepSeconds(0.6f);
    EXPECT_LT(glm::length(rig->Position()), 1e-4f);
    // Guest mode clamps a drag to the origin.
    Drag({300.f, 300.f});
    EXPECT_LT(glm::length(rig->Position()), 1e-4f);
}

TEST_F(CameraControlTest, ADragPansTheRigAgainstTheFingerWithinItsRectangle) {
    struct Case {
        float yaw;
        Vec2 delta;
        Vec3 rigAfter;
    };
    // At yaw 0, 100 pixels move the rig 0.5 units against the finger. By that measure 2000 pixels
    // would be 10 units, so those cases stop at the limits, 2 in x and 1 in z. At yaw 90 an upward
    // drag runs along x, which shows that the pan follows the camera's heading.
    const Case cases[] = {
        {0.f, {100.f, 0.f}, {-0.5f, 0.f, 0.f}},  {0.f, {0.f, 100.f}, {0.f, 0.f, -0.5f}},
        {0.f, {-2000.f, 0.f}, {2.f, 0.f, 0.f}},  {0.f, {0.f, -2000.f}, {0.f, 0.f, 1.f}},
        {90.f, {0.f, 100.f}, {-0.5f, 0.f, 0.f}},
    };
    for (const Case& drag : cases) {
        rig->SetPosition(Vec3(0.f));
        camera->SetLocalRotation(Euler(0.f, drag.yaw, 0.f));
        PointerEventData begin;
        control->OnBeginMove(*rig->Find("Touch"), begin);
        Drag(drag.delta);
        EXPECT_LT(glm::distance(rig->Position(), drag.rigAfter), 1e-4f) << drag.yaw << " " << drag.delta.x;
    }
}

TEST_F(CameraControlTest, ATwistTurnsOnlyWhenAllowedAndBeyondTheSmallestStep) {
    struct Case {
        bool openAngle;
        float degrees;
        float turnDelta;
    };
    // A twist of 1.9 degrees is still ignored and one of 3 is taken, with its sign kept. The
    // expected delta is the angle times pi, so 3 degrees give about 9.42.
    const Case cases[] = {
        {false, 3.f, 0.f},
        {true, 1.9f, 0.f},
        {true, 3.f, 3.f * std::numbers::pi_v<float>},
        {true, -3.f, -3.f * std::numbers::pi_v<float>},
    };
    for (const Case& twist : cases) {
        control->openAngle = twist.openAngle;
        camera->SetLocalRotation(Quat(1.f, 0.f, 0.f, 0.f));
        Twist(twist.degrees);
        EXPECT_NEAR(control->TurnAngleDelta(), twist.turnDelta, 1e-3f) << twist.degrees;
        const float before = Yaw();
        Step();
        // Two frames at 0.4 of the delta each: 2 * 0.4 * 9.42 is about 7.54 degrees.
        Step();
        // It keeps turning at the last step until the next event.
        EXPECT_NEAR(Yaw() - before, 2.f * 0.4f * twist.turnDelta, 1e-2f) << twist.degrees;
        // Both fingers go up and the move ends before the next case, which puts two fingers down
        // afresh.
        Input::InjectPointerUp(0, {500.f, 500.f});
        Input::InjectPointerUp(1, {600.f, 500.f});
        Step();
        PointerEventData end;
        control->OnEndMove(*rig->Find("Touch"), end);
    }
}

TEST_F(CameraControlTest, BeyondTheAngleRangeOnlyATurnBackInwardsMoves) {
    struct Case {
        float yaw;
        Input::Key key;
        bool turns;
    };
    // The case at -60 lies exactly on the limit, where Left is expected not to turn. The check
    // compares only the size of the turn, more than one degree in a frame.
    const Case cases[] = {
        {-70.f, Input::Key::Left, true}, {-70.f, Input::Key::Right, false}, {70.f, Input::Key::Right, true},
        {70.f, Input::Key::Left, false}, {-60.f, Input::Key::Left, false},  {0.f, Input::Key::Right, true},
    };
    for (const Case& turn : cases) {
        camera->SetLocalRotation(Euler(0.f, turn.yaw, 0.f));
        Input::InjectKey(turn.key, true);
        Step();
        EXPECT_EQ(std::abs(Yaw() - turn.yaw) > 1.f, turn.turns) << turn.yaw;
        Input::InjectKey(turn.key, false);
        Step();
    }
}

TEST_F(CameraControlTest, TheWheelStepsTheDistanceWithinItsRange) {
    Input::InjectWheel(-1.f);
    Step();
    EXPECT_FLOAT_EQ(control->Distance(), 5.25f);
    EXPECT_NEAR(glm::distance(camera->Position(), rig->Position()), 5.25f, 1e-4f);
    // From 5.25 down to 3 takes nine notches of 0.25; the rest push against the lower limit.
    for (int notch = 0; notch < 40; ++notch) {
        Input::InjectWheel(1.f);
        Step();
    }
    EXPECT_FLOAT_EQ(control->Distance(), 3.f);
}

TEST_F(CameraControlTest, LiftingOneFingerOfAPinchDoesNotPanOnTheNextEvent) {
    Twist(1.f);
    // The lifted finger still counts in the frame in which it goes.
    Input::InjectPointerUp(1, {600.f, 500.f});
    Step();
    Drag({0.f, 0.f}, 0);
    Input::InjectPointerMove(0, {520.f, 500.f});
    Step();
    // The first event after the lift is swallowed, although it carries 20 pixels. The next one
    // pans again: 20 pixels at 0.005 units each give -0.1.
    Drag({20.f, 0.f}, 0);
    EXPECT_LT(glm::length(rig->Position()), 1e-4f);
    Input::InjectPointerMove(0, {540.f, 500.f});
    Step();
    Drag({20.f, 0.f}, 0);
    EXPECT_NEAR(rig->Position().x, -0.1f, 1e-4f);
}

} // namespace
} // namespace velmora
