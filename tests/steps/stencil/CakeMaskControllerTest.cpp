/*
 * Checks the curved flight of a cake-shaped sheet: first the curve arithmetic on bare points, then
 * whole moves driven frame by frame. The fixture gives the controller a cake body to copy and an
 * origin and a target object that mark the two ends. A test calls Init to build the sheet and then
 * StartMove, where false flies from the target pose onto the cake and true the other way. Progress
 * is read from lerpValue, isActive and the vertex data, and the end from the counter that the
 * finish callback raises.
 */
#include "steps/stencil/CakeMaskController.h"
#include "steps/stencil/CubicPoly3D.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

// Compares by distance because the curve is worked out in floats; on failure the actual point is
// printed, which a plain true or false would not show.
testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    if (glm::distance(actual, expected) < 1e-5f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(CakeMaskCurveTest, TheCurveRunsFromTheFirstPointToTheLastThroughTheSidePoint) {
    // With two points only there is no side point, so the curve must be the straight line: at 0.25
    // it gives (0.5, 1, -0.5).
    const std::vector<Vec3> straight{{0.f, 0.f, 0.f}, {2.f, 4.f, -2.f}};
    EXPECT_TRUE(Near(CakeMaskController::GetCurvePoint(straight, 0.f), straight[0]));
    EXPECT_TRUE(Near(CakeMaskController::GetCurvePoint(straight, 1.f), straight[1]));
    for (const float t : {0.25f, 0.5f, 0.8f})
        EXPECT_TRUE(Near(CakeMaskController::GetCurvePoint(straight, t), straight[1] * t)) << "even speed at " << t;
    const std::vector<Vec3> round{{0.f, 0.f, 0.f}, {1.f, 0.f, 1.f}, {2.f, 0.f, 0.f}};
    EXPECT_TRUE(Near(CakeMaskController::GetCurvePoint(round, 0.5f), round[1]));
    EXPECT_TRUE(Near(CakeMaskController::GetCurvePoint(round, 1.f), round[2]));
    EXPECT_GT(CakeMaskController::GetCurvePoint(round, 0.25f).z, 0.5f) << "bows out towards the side point";
    // The outer two points only shape the slope; the segment itself runs from the second point at
    // 0 to the third at 1.
    const CubicPoly3D segment({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {2.f, 1.f, 0.f}, {3.f, 1.f, 0.f}, 0.5f);
    EXPECT_TRUE(Near(segment.Calculate(0.f), {1.f, 0.f, 0.f}));
    EXPECT_TRUE(Near(segment.Calculate(1.f), {2.f, 1.f, 0.f}));
}

/// A sheet of three vertices, the last between the others; its target pose lies in front of the cake, so no side point
/// comes in.
class CakeMaskControllerTest : public EngineTest {
protected:
    CakeMaskControllerTest() {
        SceneObject& cake = SceneObject::Create("Cake");
        cake.SetPosition({0.5f, 0.f, 0.f});
        body = &cake.Add<MeshRenderer>();
        body->mesh = Mesh::Create("Pair");
        body->mesh->positions = {{-1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {0.f, 0.5f, 0.f}};
        body->mesh->Apply();
        SceneObject& sheet = SceneObject::Create("Sheet");
        controller = &sheet.Add<CakeMaskController>();
        controller->originGO = &SceneObject::Create("Origin", &sheet);
        controller->targetGO = &SceneObject::Create("Target", &sheet);
        controller->targetGO->SetPosition({1.f, 2.f, -1.f});
        controller->OnMoveFinishCallback = [this] { ++finishes; };
    }

    MeshRenderer* body = nullptr;
    CakeMaskController* controller = nullptr;
    int finishes = 0;
};

TEST_F(CakeMaskControllerTest, AMoveEndsWhenItsParameterReachesOneAndLandsOnTheCake) {
    controller->StartMove(false);
    EXPECT_FALSE(controller->isActive) << "nothing before a build";
    controller->Init(*body, true);
    EXPECT_EQ(controller->originGO->Position(), Vec3(0.5f, 0.f, 0.f)) << "the sheet stands where the cake does";
    const CakeMaskData& sheet = *controller->_oriChanger;
    controller->StartMove(false);
    EXPECT_EQ(sheet.pos[0], controller->_tarChanger->pos[0]) << "it jumps to its start";
    // The parameter passes 0.8, the default duration, well before the end, and the move goes on to 1.
    StepSeconds(0.7f);
    EXPECT_TRUE(controller->isActive);
    EXPECT_GT(controller->lerpValue, 0.8f);
    // Keeps the last value seen before the finish, so the test can tell that the parameter was
    // still below one a frame earlier and then stopped at exactly one without overshooting.
    float before = 0.f;
    while (controller->isActive && finishes == 0) {
        before = controller->lerpValue;
        Step();
    }
    EXPECT_LT(before, 1.f);
    EXPECT_EQ(controller->lerpValue, 1.f);
    EXPECT_FALSE(controller->isActive);
    EXPECT_EQ(finishes, 1) << "in the frame the curve ends, with no pause";
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(sheet.pos[i], sheet.oriPos[i])) << i;
    EXPECT_TRUE(Near(controller->oriMesh->mesh->positions[1], body->mesh->positions[1]));
    Step();
    EXPECT_EQ(finishes, 1);
}

TEST_F(CakeMaskControllerTest, ASheetBehindTheCakeComesRoundThroughTheSidePoint) {
    // This target lies on the far side of the cake from the fixture's, which is at z -1, so the
    // path gets its side point.
    controller->targetGO->SetPosition({0.f, 0.f, 3.f});
    controller->Init(*body, true);
    controller->StartMove(true);
    StepSeconds(0.4f);
    const CakeMaskData& sheet = *controller->_oriChanger;
    // Straight back the middle vertex would keep its x of 0.5; it bows out by way of the sheet's right end.
    EXPECT_GT(sheet.pos[2].x, 0.8f);
    StepSeconds(1.f);
    EXPECT_TRUE(Near(sheet.pos[1], controller->_tarChanger->pos[1]));
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace velmora
