/*
 * Drops single sprinkles at a small cake and checks where they come to rest, that they turn with
 * the cake, and that one that misses is removed. The fixture first runs the cake's build routine
 * to its end, since the flights are judged against the finished surface. Pour then creates a piece
 * and starts its flight, and the tests step the engine and watch the piece through Ref handles,
 * which turn false once their object is destroyed.
 */
#include "steps/sprinkle/Sprinkle.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// A cake of radius 1 and height 0.5 standing at the origin.
class SprinkleTest : public EngineTest {
protected:
    SprinkleTest() {
        auto level = MakeAsset<LevelDefineAsset>();
        level->name = "Level_Test";
        level->cakeName = "1001";
        level->originShape = {{1.f, 0.5f}, {1.f, 0.f}};
        level->targetShape = level->originShape;
        level->cakeLayer = {0.25f};
        level->cakeMateial = Material::Create("Shader Graphs/Cake");
        level->steps.resize(1);
        const RoutineHandle build = cake.StartRoutine(cake.GenerateCake(level, false));
        EXPECT_TRUE(StepUntil([&build] { return !build.IsRunning(); }));
    }

    Sprinkle& Pour(Vec3 from, Vec3 speed) {
        SceneObject& piece = SceneObject::Create("Piece");
        piece.SetPosition(from);
        Sprinkle& sprinkle = piece.Add<Sprinkle>();
        sprinkle.SetTargetCake(&cake, speed);
        return sprinkle;
    }

    // This initializer runs before the constructor's body, which already builds on the cake.
    CakeRoot& cake = SceneObject::Create("Cake").Add<CakeRoot>();
};

TEST_F(SprinkleTest, ASprinkleSticksShortOfTheSurfaceAlongItsPathAndStays) {
    struct Case {
        Vec3 from, speed;
    };
    const Case cases[] = {{{0.f, 2.f, -0.1f}, {0.f, -4.f, 0.f}},
                          {{0.3f, 2.f, 0.2f}, {0.f, -3.f, 0.f}},
                          {{-0.85f, 1.4f, 0.f}, {3.f, -4.f, 0.f}},
                          {{0.85f, 1.4f, 0.1f}, {-2.5f, -5.f, 0.f}}};
    for (const auto& [from, speed] : cases) {
        // Two handles, because sticking removes the Sprinkle component while the piece it flew on
        // stays.
        Ref<Sprinkle> sprinkle = &Pour(from, speed);
        Ref<SceneObject> piece = &sprinkle->Object();
        Vec3 before = from;
        Vec3 velocity = speed;
        ASSERT_TRUE(StepUntil([&] {
            // Recorded while the component lives, so after the loop these hold the position and
            // speed from before the step that stuck.
            if (sprinkle) {
                before = piece->Position();
                velocity = sprinkle->speed;
            }
            return !sprinkle;
        }));
        ASSERT_TRUE(piece) << from.x;
        EXPECT_EQ(piece->Parent(), cake.CandyRoot());
        const Vec3 stuck = piece->Position();
        // Replays the last step, which adds gravity to the speed before it moves the piece.
        velocity.y -= 9.8f * Time::physicsStep;
        const Vec3 step = velocity * Time::physicsStep;
        // The fraction of that step covered: 0 is its start and 1 its full length.
        const float along = glm::dot(stuck - before, step) / glm::dot(step, step);
        EXPECT_LT(glm::distance(stuck, before + step * along), 1e-5f) << "it stops on its last step's path";
        EXPECT_GT(along, 0.f);
        EXPECT_LE(along, 1.f + 1e-5f);
        // A point more than 0.001 away from its GetSurfacePos is read as inside the cake, a nearer
        // one as outside or on it.
        EXPECT_LE(glm::distance(stuck, cake.GetSurfacePos(stuck)), 0.001f) << "it rests on the cake, not in it";
        const Vec3 ahead = stuck + glm::normalize(velocity) * 0.065f;
        EXPECT_GT(glm::distance(ahead, cake.GetSurfacePos(ahead)), 0.001f) << "the look-ahead is inside";
        // Gravity is put back because velocity already includes the last step's pull.
        const Vec3 aheadBefore = before + glm::normalize(velocity + Vec3(0.f, 9.8f * Time::physicsStep, 0.f)) * 0.065f;
        EXPECT_LE(glm::distance(aheadBefore, cake.GetSurfacePos(aheadBefore)), 0.001f) << "not a step later";

        // Longer than the five seconds after which a missed sprinkle goes.
        StepSeconds(6.f);
        ASSERT_TRUE(piece) << "a stuck sprinkle stays for good";
        EXPECT_EQ(piece->Position(), stuck);
    }
}

TEST_F(SprinkleTest, StuckSprinklesTurnWithTheCake) {
    Ref<SceneObject> piece = &Pour({0.5f, 1.5f, 0.f}, {0.f, -3.f, 0.f}).Object();
    ASSERT_TRUE(StepUntil([&] { return piece->Parent() == cake.CandyRoot(); }));
    const Vec3 stuck = piece->Position();
    const Quat turn = piece->Rotation();
    cake.Object().SetLocalEuler({0.f, 90.f, 0.f});
    Step();
    EXPECT_LT(glm::distance(piece->Position(), AngleAxis(90.f, axisY) * stuck), 1e-5f);
    EXPECT_LT(glm::distance(piece->Up(), AngleAxis(90.f, axisY) * (turn * axisY)), 1e-5f);
}

TEST_F(SprinkleTest, ASprinkleThatMissesFallsThroughEverythingAndGoesAfterFiveSeconds) {
    // The floor fills the heights from -1.1 to -0.9, so a piece below -1.2 has passed right
    // through it.
    Spawn(R"({"name": "Floor", "position": [3, -1, 0], "BoxCollider": {"size": [4, 0.2, 4]}})");
    Ref<SceneObject> piece = &Pour({3.f, 1.f, 0.f}, {0.f, -3.f, 0.f}).Object();
    StepSeconds(2.f);
    ASSERT_TRUE(piece);
    EXPECT_LT(piece->Position().y, -1.2f) << "the floor does not stop it";
    // Brings the flight to 4.9 seconds and the next wait to 5.2, which brackets the removal at
    // five.
    StepSeconds(2.9f);
    EXPECT_TRUE(piece);
    StepSeconds(0.3f);
    EXPECT_FALSE(piece);
}

} // namespace
} // namespace velmora
