/*
 * Drives a sheet from its waiting pose onto a small four-vertex cake and back, and checks each
 * stage of the sweep. A front moves from right to left, and a vertex waits in its pose until the
 * front has passed it; when the end vertex has arrived, the finish callback follows a second
 * later. Init must come before StartMove and starts everything afresh, and StopMove cancels the
 * report. The fixture notes the time of each finish, so tests can check both that it came and
 * when.
 */
#include "steps/stencil/ShapeMaskController.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// A sheet of four vertices in a row along x, on the cake at the origin; its waiting pose lies up and to the right.
class ShapeMaskControllerTest : public EngineTest {
protected:
    ShapeMaskControllerTest() {
        SceneObject& cake = SceneObject::Create("Cake");
        body = &cake.Add<MeshRenderer>();
        body->mesh = Mesh::Create("Row");
        body->mesh->positions = {{-1.f, 0.f, -1.f}, {0.f, 0.f, -1.f}, {0.5f, 0.5f, -1.f}, {1.f, 0.f, -1.f}};
        body->mesh->SetSubmeshCount(1);
        body->mesh->SetTriangles(0, {0, 1, 2, 1, 3, 2});
        body->mesh->Apply();
        SceneObject& sheet = SceneObject::Create("Sheet");
        controller = &sheet.Add<ShapeMaskController>();
        controller->originGO = &SceneObject::Create("Origin", &sheet);
        controller->targetGO = &SceneObject::Create("Target", &sheet);
        controller->targetGO->SetPosition(waiting);
        controller->OnMoveFinishCallback.Add(&sheet, [this] { finishes.push_back(Time::Now()); });
    }

    const ShapeMaskData& Origin() const { return *controller->_oriChanger; }
    /// Steps until the move has arrived, and answers when that was.
    float StepUntilArrived() {
        EXPECT_TRUE(StepUntil([this] { return controller->currentDiscence == 0.f; }, 20.f));
        return Time::Now();
    }

    static constexpr Vec3 waiting{3.f, 2.f, 0.5f};
    MeshRenderer* body = nullptr;
    ShapeMaskController* controller = nullptr;
    std::vector<float> finishes;
};

TEST_F(ShapeMaskControllerTest, TheSheetLandsFromRightToLeftAndReportsOneSecondAfterArriving) {
    controller->Init(*body, false);
    ASSERT_EQ(Origin().pos.size(), 4u);
    EXPECT_EQ(Origin().pos[0], body->mesh->positions[0] + waiting) << "built in the waiting pose";
    controller->StartMove(false);
    EXPECT_EQ(controller->force, 18.f);
    EXPECT_EQ(controller->lastmg, 1.5f) << "half a unit right of the sheet";
    // The mesh version shows whether vertices were written at all, which comparing positions would
    // not.
    const uint32_t written = controller->oriMesh->mesh->Version();
    Step();
    EXPECT_EQ(controller->startX, ShapeMaskController::noneReleased) << "the front has not reached the sheet";
    EXPECT_EQ(controller->oriMesh->mesh->Version(), written) << "nothing written before the front";
    // The front moves 0.8 a second: after 0.7 s it has passed the right end (x 1) and not yet the middle.
    StepSeconds(0.7f);
    // The front is now at about 1.5 - 0.8 * 0.7 = 0.94, left of the vertex at x 1 and still right
    // of the one at 0.5.
    EXPECT_NE(Origin().pos[3], Origin().oriPos[3] + waiting) << "released";
    EXPECT_EQ(Origin().pos[1], Origin().oriPos[1] + waiting) << "still waiting";
    // startX is the waiting x of the vertex released first: the target's 3 plus its own 1.
    EXPECT_EQ(controller->startX, 4.f);
    const float arrived = StepUntilArrived();
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Vec2(Origin().pos[i]), Vec2(Origin().oriPos[i])) << i;
    EXPECT_TRUE(finishes.empty()) << "not at arrival";
    EXPECT_TRUE(controller->isActive);
    StepSeconds(2.f);
    ASSERT_EQ(finishes.size(), 1u);
    // Arrival and report are each seen only at a step, so the second between them may be off by up
    // to two physics steps.
    EXPECT_NEAR(finishes[0] - arrived, 1.f, 2.f * Time::physicsStep);
    EXPECT_FALSE(controller->isActive);
    EXPECT_EQ(body->mesh->positions[3], Vec3(1.f, 0.f, -1.f)) << "the cake's own mesh is untouched";
    EXPECT_EQ(controller->oriMesh->mesh->positions[3], Origin().pos[3]) << "written in the origin's space";
}

TEST_F(ShapeMaskControllerTest, AVertexOnTheFrontWaitsUntilTheFrontHasPassedIt) {
    controller->Init(*body, false);
    controller->StartMove(false);
    // The right end lies at x 1: set the front on it exactly, without the time that would move it on.
    controller->lastmg = 1.f;
    // With a speed of 0 the front stays at exactly 1 through the step, which tests the boundary
    // itself.
    controller->speed = 0.f;
    Step();
    EXPECT_EQ(controller->startX, ShapeMaskController::noneReleased);
    controller->lastmg = 0.999f;
    Step();
    EXPECT_EQ(controller->startX, waiting.x + 1.f);
}

TEST_F(ShapeMaskControllerTest, ThePeelFlyingBackAndTheEndVertexOfTies) {
    // Two vertices share the largest x: the first in mesh order ends a forward move.
    body->mesh->positions[2] = {1.f, 0.7f, -1.f};
    body->mesh->Apply();
    controller->Init(*body, true);
    // Vertices 2 and 3 tie at x 1 and the lower index wins; in the same way 0, 1 and 3 tie for the
    // lowest y and give 0.
    EXPECT_EQ(Origin().maxPosIndex.x, 2.f);
    EXPECT_EQ(Origin().minPosIndex.y, 0.f);
    EXPECT_EQ(controller->totalDiscence, 0.f);
    controller->StartMove(true);
    EXPECT_EQ(controller->force, 13.f);
    EXPECT_EQ(controller->totalDiscence, 0.f) << "it starts where it was built";
    Step();
    EXPECT_EQ(controller->GetProgressPercentage(), 0.f);
    StepUntilArrived();
    EXPECT_EQ(Vec2(Origin().pos[2]), Vec2(controller->_tarChanger->pos[2]));
    // The total distance is 0, so the progress stays 0 where a plain quotient would divide by
    // zero.
    EXPECT_EQ(controller->GetProgressPercentage(), 0.f) << "no distance to measure progress by";
}

TEST_F(ShapeMaskControllerTest, AWaitingPoseOnlyDeeperEndsTheMoveAtOnce) {
    // The target differs from the origin in z alone; distance is measured across x and y, so it is
    // 0 from the first step and only the one-second wait remains.
    controller->targetGO->SetPosition({0.f, 0.f, 2.f});
    controller->Init(*body, false);
    controller->StartMove(false);
    Step();
    EXPECT_EQ(controller->currentDiscence, 0.f) << "depth does not count";
    StepSeconds(1.1f);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(ShapeMaskControllerTest, ARebuildStartsAfreshAndAStoppedMoveReportsNothing) {
    controller->Init(*body, false);
    controller->StartMove(false);
    StepSeconds(1.f);
    const ShapeMaskData* first = controller->_oriChanger.Get();
    controller->Init(*body, false);
    EXPECT_NE(controller->_oriChanger.Get(), first);
    EXPECT_FALSE(controller->isActive);
    EXPECT_EQ(controller->currentDiscence, -1.f);
    EXPECT_EQ(Origin().pos[1], Origin().oriPos[1] + waiting);
    Step();
    EXPECT_EQ(controller->originGO->GetAllInChildren<ShapeMaskData>().size(), 1u) << "the old data are gone";
    controller->StartMove(false);
    StepUntilArrived();
    // Stops in the second between arrival and report, when the callback is still due.
    controller->StopMove();
    StepSeconds(2.f);
    EXPECT_TRUE(finishes.empty());
    EXPECT_FALSE(controller->isActive);
}

} // namespace
} // namespace velmora
