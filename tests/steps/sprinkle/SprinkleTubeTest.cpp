/*
 * Fills sprinkle tubes made from their prefabs and checks the candies through filling, shaking,
 * pouring and swapping. Init starts a fill that needs some engine steps to complete; StartSprinkle
 * and StopSprinkle enclose a pour, during which the tube shakes, gets new candies and loses some
 * through its TubeCollider. A side tube also tilts and slides toward the cake, and
 * ChangeToolReInit sends it out and back with new candies. The helpers tell the candies under a
 * tube's candysRoot from those that were there at an earlier moment, which is how the tests
 * separate old candies from refilled ones.
 */
#include "engine/core/Random.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "steps/sprinkle/SprinkleBothTube.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace velmora {
namespace {

class SprinkleTubeTest : public EngineTest {
protected:
    static std::vector<AssetRef<ObjectTemplate>> Candys() {
        return {Assets::Load<ObjectTemplate>("Models/Cake/Pearl"),
                Assets::Load<ObjectTemplate>("Models/Cake/SprinkleButter")};
    }
    // x is the smallest scale a candy may get and y the largest.
    static constexpr Vec2 scaleRange{0.95f, 1.35f};

    static SprinkleTube& Top() {
        SceneObject& tube = Assets::Load<ObjectTemplate>("Prefabs/SprinkleTubeTop")->Instantiate();
        tube.SetPosition({0.f, 3.4f, 0.f});
        return *tube.Get<SprinkleTube>();
    }
    // No position is given here, since Init places a side tube by its type.
    static SprinkleBothTube& Side() {
        return *Assets::Load<ObjectTemplate>("Prefabs/SprinkleTubeSide")->Instantiate().Get<SprinkleBothTube>();
    }
    // Handles instead of pointers, so that a test can step on and still ask which of these candies
    // are left.
    static std::vector<Ref<SceneObject>> Held(const SprinkleTube& tube) {
        std::vector<Ref<SceneObject>> held;
        for (SceneObject* candy : CandysIn(tube))
            held.emplace_back(candy);
        return held;
    }
    static int Alive(const std::vector<Ref<SceneObject>>& candys) {
        return static_cast<int>(
            std::ranges::count_if(candys, [](const Ref<SceneObject>& candy) { return bool(candy); }));
    }
    // Plain pointers, good until the candy is destroyed; use Held to keep track across steps.
    static std::vector<SceneObject*> CandysIn(const SprinkleTube& tube) {
        std::vector<SceneObject*> candys;
        for (const auto& candy : tube.candysRoot->Children())
            candys.push_back(candy.get());
        return candys;
    }
    // Searches the whole stage by layer, so it also finds candies when their tube is gone.
    static int CandysInWorld() {
        int count = 0;
        World::Stage().Walk([&count](SceneObject& object) { count += object.layer == SprinkleTube::CandyLayer(); });
        return count;
    }
    /// The candies, in the tube's own space, whose middle has passed the middle of a wall of the cage.
    static int Leaked(const SprinkleTube& tube, Vec3 low, Vec3 high) {
        int leaked = 0;
        for (SceneObject* candy : CandysIn(tube)) {
            // Measured in the tube's space, so shaking and tilting do not shift the limits; a
            // candy out on several axes still counts once.
            const Vec3 local = tube.Object().PointToLocal(candy->Position());
            const bool out = glm::any(glm::lessThan(local, low)) || glm::any(glm::greaterThan(local, high));
            leaked += out;
        }
        return leaked;
    }
};

TEST_F(SprinkleTubeTest, AFillMakesAFullTubeOfCandiesAndANewFillReplacesThem) {
    SprinkleTube& top = Top();
    SprinkleBothTube& side = Side();
    top.Init(Candys(), scaleRange);
    side.Init(Candys(), SprinkleBothTube::SprinkleBothTubeType::Right, scaleRange);
    // Filling takes time; a second is enough for the 100 candies of the top tube and the 40 of a
    // side tube.
    StepSeconds(1.f);
    for (SprinkleTube* tube : {&top, static_cast<SprinkleTube*>(&side)}) {
        const auto candys = CandysIn(*tube);
        EXPECT_EQ(static_cast<int>(candys.size()), tube->pulseNum);
        for (SceneObject* candy : candys) {
            EXPECT_EQ(candy->layer, SprinkleTube::CandyLayer());
            EXPECT_GE(candy->LocalScale().x, scaleRange.x);
            EXPECT_LE(candy->LocalScale().x, scaleRange.y);
        }
    }
    EXPECT_EQ(top.pulseNum, 100);
    EXPECT_EQ(side.pulseNum, 40);

    const auto old = Held(top);
    // Equal limits force a scale of exactly 1, so the comparison below also shows that the new
    // range is used.
    top.Init({Assets::Load<ObjectTemplate>("Models/Cake/Pearl")}, {1.f, 1.f});
    StepSeconds(1.f);
    EXPECT_EQ(Alive(old), 0) << "every old candy is gone";
    const auto fresh = CandysIn(top);
    EXPECT_EQ(fresh.size(), 100u);
    for (SceneObject* candy : fresh)
        EXPECT_EQ(candy->LocalScale().x, 1.f);
}

// Pressing and releasing over and over shakes the tube hard; the cage holds every candy, whatever the tube does.
TEST_F(SprinkleTubeTest, CandiesNeverLeaveTheCageWhileTheTubeRestsShakesOrPours) {
    struct Case {
        bool side;
        Vec3 low, high;
    };
    // Limits in tube space: the top tube's cage hangs below its origin, the side tube's lies
    // mostly above it.
    const Case cases[] = {{false, {-0.48f, -1.48f, -0.48f}, {0.48f, -0.02f, 0.48f}},
                          {true, {-0.34f, -0.14f, -0.34f}, {0.34f, 0.88f, 0.34f}}};
    for (const auto& [side, low, high] : cases) {
        SprinkleTube* tube = &Top();
        if (side) {
            SprinkleBothTube& both = Side();
            both.Init(Candys(), SprinkleBothTube::SprinkleBothTubeType::Left, scaleRange);
            tube = &both;
        } else {
            tube->Init(Candys(), scaleRange);
        }
        StepSeconds(1.5f);
        EXPECT_EQ(Leaked(*tube, low, high), 0) << "filled, side " << side;
        // Twenty pours of 0.15 seconds with two steps between them, so the tube keeps starting and
        // stopping.
        for (int press = 0; press < 20; ++press) {
            tube->StartSprinkle();
            EXPECT_EQ(tube->tubecollider->isBoth, side) << "side tubes take more often";
            StepSeconds(0.15f);
            tube->StopSprinkle();
            Step(2);
        }
        EXPECT_EQ(Leaked(*tube, low, high), 0) << "shaken, side " << side;
        // An emptied tube would pass the leak check without showing anything.
        EXPECT_GT(CandysIn(*tube).size(), 0u);
        tube->Object().Destroy();
        Step();
    }
}

TEST_F(SprinkleTubeTest, APourShakesRefillsAndTakesCandiesAndItsEndRestoresTheRest) {
    SprinkleTube& top = Top();
    top.Init(Candys(), scaleRange);
    StepSeconds(2.f);
    // Taken after the fill, so from here on a dead handle means that a candy was taken.
    const auto full = Held(top);
    StepSeconds(2.f);
    EXPECT_EQ(Alive(full), top.pulseNum) << "no candy is taken outside a pour";

    const Vec3 rest = top.Object().Position();
    top.StartSprinkle();
    EXPECT_EQ(top.tubePos, rest);
    Step(3);
    EXPECT_NE(top.Object().Position(), rest) << "it shakes";
    StepSeconds(1.f);
    EXPECT_TRUE(top.tubecollider->checkCollider);
    top.StopSprinkle();
    EXPECT_EQ(top.Object().Position(), rest);
    EXPECT_FALSE(top.tubecollider->checkCollider);
    EXPECT_LT(Alive(full), top.pulseNum) << "the mouth takes candies";
    // Counted at the release: with, say, 90 old candies alive, more than 90 in the tube must
    // include new ones.
    const size_t after = CandysIn(top).size();
    EXPECT_GT(after, static_cast<size_t>(Alive(full))) << "the refill drops new ones in";
    StepSeconds(2.f);
    EXPECT_EQ(CandysIn(top).size(), after) << "the refill ended with the pour";
}

TEST_F(SprinkleTubeTest, TheTubeColliderTakesOnlyCandiesAndOnlyDuringAPour) {
    // A TubeCollider on a plain floor, with no tube around it, so the test switches checkCollider
    // by hand.
    SceneObject& floor = Spawn(R"({"name": "Floor", "BoxCollider": {"size": [4, 0.2, 4]}, "TubeCollider": {}})");
    TubeCollider& taker = *floor.Get<TubeCollider>();
    const auto drop = [this](std::string_view layer, int count) {
        std::vector<Ref<SceneObject>> dropped;
        // The row runs from x -1.5 to 1.35 in steps of 0.15 with pieces 0.1 wide, so neighbours
        // start apart and all of them start above the floor, which is 4 wide.
        for (int i = 0; i < count; ++i)
            dropped.emplace_back(&Spawn(fmt::format(R"({{"name": "Piece", "layer": "{}", "position": [{}, 0.2, 0],
                "BoxCollider": {{"size": [0.1, 0.1, 0.1]}}, "Rigidbody": {{}}}})",
                                                    layer, -1.5f + 0.15f * static_cast<float>(i))));
        return dropped;
    };
    const auto alive = [](const std::vector<Ref<SceneObject>>& pieces) {
        return std::count_if(pieces.begin(), pieces.end(), [](const Ref<SceneObject>& piece) { return bool(piece); });
    };
    struct Case {
        std::string_view layer;
        bool check;
        bool taken;
    };
    const Case cases[] = {{"Candy", false, false}, {"Default", true, false}, {"Candy", true, true}};
    for (const auto& [layer, check, taken] : cases) {
        taker.checkCollider = check;
        const auto pieces = drop(layer, 20);
        StepSeconds(3.f);
        // Taken means that at least one of the twenty is gone, not that every candy is.
        EXPECT_EQ(alive(pieces) < 20, taken) << layer << " " << check;
        // Clears the survivors, so that the next case starts with just its own twenty.
        for (const auto& piece : pieces)
            if (piece)
                piece->Destroy();
        Step();
    }
}

TEST_F(SprinkleTubeTest, ASideTubeShowsOutsideThenTiltsAndSlidesIn) {
    struct Case {
        SprinkleBothTube::SprinkleBothTubeType type;
        float side;
    };
    for (const auto& [type, side] : {Case{SprinkleBothTube::SprinkleBothTubeType::Left, -1.f},
                                     Case{SprinkleBothTube::SprinkleBothTubeType::Right, 1.f}}) {
        SprinkleBothTube& tube = Side();
        tube.Init(Candys(), type, scaleRange);
        EXPECT_EQ(tube.Object().Position(), Vec3(side * 2.5f, 1.64f, 0.f));
        Step(2);
        EXPECT_LT(glm::distance(tube.Object().Up(), Euler({0.f, 0.f, side * 115.f}) * axisY), 1e-5f);
        StepSeconds(0.55f);
        EXPECT_NEAR(tube.Object().Position().x, side * 1.6f, 1e-5f);
        // Turned by 115 degrees, the right tube's up axis is about (-0.91, -0.42, 0), so a mouth
        // 0.8 along it lies nearer the middle and lower than the tube's origin; the left tube
        // mirrors this.
        const Vec3 mouth = tube.Object().PointToWorld({0.f, 0.8f, 0.f});
        EXPECT_LT(std::abs(mouth.x), 1.6f) << "the mouth leans toward the cake";
        EXPECT_LT(mouth.y, 1.64f);

        const auto old = Held(tube);
        tube.ChangeToolReInit({Assets::Load<ObjectTemplate>("Models/Cake/Pearl")}, {1.f, 1.f});
        // Tracked inside the loop, because the tube has already left its outermost place by the
        // time it is back.
        float farthest = 0.f;
        EXPECT_TRUE(StepUntil([&] {
            farthest = std::max(farthest, std::abs(tube.Object().Position().x));
            return Alive(old) == 0 && CandysIn(tube).size() == 40u;
        }));
        EXPECT_NEAR(farthest, 2.5f, 1e-5f) << "slid out";
        StepSeconds(0.55f);
        EXPECT_NEAR(tube.Object().Position().x, side * 1.6f, 1e-5f) << "and back in";
        EXPECT_EQ(CandysIn(tube).size(), 40u);
        tube.Object().Destroy();
        Step();
    }
}

TEST_F(SprinkleTubeTest, ATubeDestroyedDuringAChangeIsNeverRefilled) {
    SprinkleBothTube& tube = Side();
    tube.Init(Candys(), SprinkleBothTube::SprinkleBothTubeType::Left, scaleRange);
    StepSeconds(1.f);
    tube.ChangeToolReInit(Candys(), scaleRange);
    // The tube goes while the change is under way; the second after that gives a leftover refill
    // time to show itself.
    StepSeconds(0.2f);
    tube.Object().Destroy();
    StepSeconds(1.f);
    EXPECT_EQ(CandysInWorld(), 0);
}

} // namespace
} // namespace velmora
