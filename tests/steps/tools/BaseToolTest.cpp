/*
 * Sends finger events through the menu's input channel to a tool and checks when a drag begins,
 * steps and ends. NotingTool counts the hooks that the base class calls, so the tests can see the
 * base's own rules without any real tool's work. SetAllowDrag connects the tool to the channel;
 * from there a press leads from Idle to Moving, and lifting the finger to Tweening or, without
 * autoBack, straight to Idle. The last tests cover hold-to-prepare, its effect on SqueezeTool and
 * the finger offset for another screen width.
 */
#include "steps/tools/BaseTool.h"
#include "steps/tools/SqueezeTool.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/input/InputGetter.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/tutorial/ToolHintViewModel.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// A tool that notes what the base hands it.
class NotingTool : public BaseTool {
public:
    using BaseTool::FaceToPoint;

    int begins = 0;
    int steps = 0;
    int ends = 0;
    std::vector<bool> operations;

protected:
    void DragBegin(PointerEventData& /*eventData*/) override { ++begins; }
    // operation is false while hold-to-prepare is still filling, so the notes show which steps
    // were allowed to do work.
    void Dragging(PointerEventData* /*eventData*/, bool operation) override {
        ++steps;
        operations.push_back(operation);
    }
    void DragEnd() override { ++ends; }
};

constexpr float surfaceZ = -1.f;

/// A tool at rest beside an invisible surface in front of the camera, and the in-game menu's screen-wide channel.
class BaseToolTest : public EngineTest {
protected:
    BaseToolTest() {
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.Add<Camera>();
        camera.SetPosition({0.f, 0.f, -5.f});
        SceneObject& surface = SceneObject::Create("MoveSurface");
        surface.SetPosition({0.f, 0.f, surfaceZ});
        surface.Add<BoxCollider>().size = Vec3(20.f, 20.f, 0.02f);
        menu = &SceneObject::Create("Menu").Add<GameMenuViewModel>();
        channel = &SceneObject::Create("ScreenInput").Add<InputGetter>();
        menu->screenToolInput = channel;
        hint = &SceneObject::Create("ToolHint").Add<ToolHintViewModel>();
        SceneObject& rest = SceneObject::Create("Rest");
        // The tool hangs under this object, so a local position of zero means it is back at rest.
        rest.SetPosition({1.f, 0.f, surfaceZ});
        tool = &SceneObject::Create("Tool", &rest).Add<NotingTool>();
        tool->moveSurface = surface.Get<BoxCollider>();
        tool->triggerPos = &SceneObject::Create("Tip", &tool->Object());
        Step();
    }
    // The switch is static, so a test that turns it on would otherwise leave it on for the next
    // one.
    ~BaseToolTest() override { BaseTool::enableDragPrepare = false; }

    /// Finger events through the channel, as the event system raises them.
    void Down(Vec2 at = centre) {
        pointer.position = at;
        channel->OnPointerDown(pointer);
    }
    void Move(Vec2 at) {
        pointer.position = at;
        channel->OnDrag(pointer);
    }
    void Up() { channel->OnPointerUp(pointer); }

    static constexpr Vec2 centre{270.f, 384.f};

    GameMenuViewModel* menu = nullptr;
    InputGetter* channel = nullptr;
    ToolHintViewModel* hint = nullptr;
    NotingTool* tool = nullptr;
    PointerEventData pointer;
};

TEST_F(BaseToolTest, AToolNeverAllowedIgnoresEveryPointerEvent) {
    Down();
    tool->OnBeginDrag(pointer);
    tool->OnDrag(pointer);
    Up();
    EXPECT_EQ(tool->begins + tool->steps + tool->ends, 0);
    EXPECT_EQ(tool->CurToolState(), BaseTool::ToolState::Idle);
}

TEST_F(BaseToolTest, AllowingTwiceListensOnceAndForbiddingStopsListening) {
    tool->SetAllowDrag(true);
    tool->SetAllowDrag(true);
    Down();
    EXPECT_EQ(tool->begins, 1);
    EXPECT_EQ(tool->steps, 1) << "a press is also the drag's first step";
    Up();
    EXPECT_EQ(tool->ends, 1);
    tool->SetAllowDrag(false);
    // Gives the tool time to fly back, so that the press below is ignored because dragging is
    // forbidden and not because of the flight.
    StepSeconds(1.f);
    Down();
    EXPECT_EQ(tool->begins, 1);
}

TEST_F(BaseToolTest, AChannelDragAfterAPressOnlyStepsAndItsEndWaitsForTheFingerToLift) {
    tool->SetAllowDrag(true);
    Down();
    channel->OnBeginDrag(pointer);
    EXPECT_EQ(tool->begins, 1) << "the second begin is ignored";
    EXPECT_EQ(tool->steps, 2) << "but its drag step runs";
    channel->OnEndDrag(pointer);
    EXPECT_EQ(tool->CurToolState(), BaseTool::ToolState::Moving);
    Up();
    EXPECT_EQ(tool->ends, 1);
    EXPECT_EQ(tool->CurToolState(), BaseTool::ToolState::Tweening);
}

TEST_F(BaseToolTest, AllowingAgainDuringADragEndsItAndTheNextPressStartsAnother) {
    tool->SetAllowDrag(true);
    // Without the flight back the tool is Idle as soon as the drag ends, so the next press is
    // accepted at once.
    tool->autoBack = false;
    Down();
    tool->SetAllowDrag(true);
    EXPECT_EQ(tool->ends, 1);
    EXPECT_EQ(tool->CurToolState(), BaseTool::ToolState::Idle);
    Down();
    EXPECT_EQ(tool->begins, 2);
}

TEST_F(BaseToolTest, TheToolSlidesOnTheSurfaceAndFliesBackToRestIgnoringPressesOnTheWay) {
    tool->SetAllowDrag(true);
    Down();
    Move({100.f, 300.f});
    const Vec3 held = tool->Object().Position();
    // The box is 0.02 thick around z -1, so its face towards the camera lies at -1.01.
    EXPECT_NEAR(held.z, surfaceZ - 0.01f, 1e-3f) << "on the surface's near face";
    Up();
    ASSERT_EQ(tool->CurToolState(), BaseTool::ToolState::Tweening);
    StepSeconds(0.2f);
    Down();
    EXPECT_EQ(tool->begins, 1) << "a press during the flight back is ignored";
    StepSeconds(0.4f);
    EXPECT_EQ(tool->CurToolState(), BaseTool::ToolState::Idle);
    EXPECT_NEAR(glm::length(tool->Object().LocalPosition()), 0.f, 1e-4f);
}

TEST_F(BaseToolTest, WithoutAutoBackTheToolStaysWhereTheFingerLeftIt) {
    tool->autoBack = false;
    tool->SetAllowDrag(true);
    Down();
    Move({100.f, 300.f});
    const Vec3 held = tool->Object().Position();
    Up();
    StepSeconds(1.f);
    EXPECT_EQ(tool->CurToolState(), BaseTool::ToolState::Idle);
    EXPECT_NEAR(glm::distance(tool->Object().Position(), held), 0.f, 1e-5f);
}

TEST_F(BaseToolTest, TheDragNodeTiltsTowardTheFingerWithinItsZones) {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // The neutral point is at 40 percent of the height, not half. From there the yaw goes 50
    // degrees either way to the screen's edges, 140 at x 0 and 40 at full width, and the pitch
    // goes from 25 to 50 at full height and to 0 at height 0.
    const Vec2 middle{width * 0.5f, height * 0.4f};
    const struct {
        Vec2 finger;
        Vec3 tilt;
    } cases[] = {
        {middle, {25.f, 90.f, 0.f}},
        {{0.f, middle.y}, {25.f, 140.f, 0.f}},
        {{width, middle.y}, {25.f, 40.f, 0.f}},
        {{middle.x, height}, {50.f, 90.f, 0.f}},
        {{middle.x, 0.f}, {0.f, 90.f, 0.f}},
    };
    for (const auto& [finger, tilt] : cases) {
        const Vec3 got = tool->FaceToPoint(finger);
        EXPECT_NEAR(glm::distance(got, tilt), 0.f, 1e-4f) << finger.x << ", " << finger.y;
    }
}

TEST_F(BaseToolTest, HoldToPrepareHoldsTheWorkForASecondWhileTheHintFillsUp) {
    BaseTool::enableDragPrepare = true;
    tool->SetAllowDrag(true);
    Down();
    StepSeconds(0.5f);
    // Time alone brings no drag step here; each one comes from an event, so the press and the two
    // moves give exactly three notes, at 0, 0.5 and 1.1 s.
    Move(centre);
    EXPECT_NEAR(hint->ToolAvailable(), 0.5f, 0.05f);
    StepSeconds(0.6f);
    Move(centre);
    EXPECT_EQ(tool->operations, (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(hint->ToolAvailable(), 1.f);
    Up();
    EXPECT_FLOAT_EQ(hint->ToolAvailable(), 0.f);
}

// The bag asks its line step every frame while it is dragged and free; hold-to-prepare keeps it from asking at first.
TEST_F(BaseToolTest, HeldToPrepareTheBagFindsNoLineInTheFirstSecondAndLetsGoWhereTheFingerWas) {
    BaseTool::enableDragPrepare = true;
    auto& bag = SceneObject::Create("Bag", tool->Object().Parent()).Add<SqueezeTool>();
    bag.moveSurface = tool->moveSurface;
    bag.triggerPos = &SceneObject::Create("Nozzle", &bag.Object());
    int asked = 0;
    // Answers yes from the first call on, so the bag attaches as soon as it asks and the count
    // shows when that was.
    bag.attachedDetectFunction = [&asked](Vec3) { return ++asked > 0; };
    // Both tools would listen to the same channel, so the fixture's is switched off and the bag
    // alone follows the finger.
    tool->SetAllowDrag(false);
    bag.SetAllowDrag(true);
    Down();
    Move({100.f, 300.f});
    const Vec3 finger = bag.Object().Position();
    StepSeconds(0.9f);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(bag.IsAttached());
    StepSeconds(0.2f);
    EXPECT_TRUE(bag.IsAttached());
    // Moves the bag off by half a unit, as following a line would, so Detach has to bring it back
    // to where the finger held it.
    bag.Object().SetPosition(finger + Vec3(0.5f, 0.f, 0.f));
    bag.Detach();
    EXPECT_FALSE(bag.IsAttached());
    EXPECT_NEAR(glm::distance(bag.Object().Position(), finger), 0.f, 1e-5f);
}

class BaseToolScreenTest : public EngineTest {};

TEST_F(BaseToolScreenTest, TheFingerOffsetIsGivenForAScreen720Wide) {
    // The width is 1.5 times 720, so the expected -22.5 and 7.5 are 1.5 times an offset of -15 and
    // 5. The size is set before the tool exists, and no frame runs in between.
    Screen::SetWindowSize({1080, 1920}, Screen::defaultDpi);
    const NotingTool& tool = SceneObject::Create("Tool").Add<NotingTool>();
    EXPECT_FLOAT_EQ(tool.dragOffest.x, -22.5f);
    EXPECT_FLOAT_EQ(tool.dragOffest.y, 7.5f);
}

} // namespace
} // namespace velmora
