/*
 * Spawns particle systems from JSON, advances the fixed clock and compares particle counts,
 * motion, colours and drawn pixels with values worked out by hand. Births happen while the clock
 * steps, so a test has to step before it reads particles, unless it calls Emit. Shapes are tested
 * apart from any system, by drawing births straight from a seeded ParticleChance. Tests that loop
 * over cases destroy the spawned object at the end of a round, so that the next one starts without
 * it.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "support/DrawingTest.h"

#include <fmt/core.h>

namespace velmora {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Doubled braces are literal ones to fmt, so the text becomes {"name": "Effect",
    // "ParticleSystem": {fields}}. The reference points into the spawned object, and callers let
    // go of it once they have called DestroyNow.
    ParticleSystem& SpawnSystem(std::string_view fields) {
        return *Spawn(fmt::format(R"({{"name": "Effect", "ParticleSystem": {{{}}}}})", fields)).Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, CountsAndLifetimesFollowTheFixedClock) {
    // A rate gives its first particle at once: 10 a second for 1.05 s makes births at 0, 0.1 and
    // so on to 1.0, which is 11. With a delay of 0.5, births by 0.65 fall at 0.5 and 0.6, hence 2.
    // A looping duration of 0.5 has begun three times by 1.05, so the burst of 5 fires 3 times,
    // while the one with cycles at 0.2, 0.3 and 0.4 completes in two loops. A billion cycles from
    // 0.5 on give the 6 that are due by 1.05. Checks near an event stay 0.05 s away from it, so
    // rounding of steps cannot decide them.
    const struct {
        const char* fields;
        float seconds;
        int count;
        // Follows the duration and not the particles: the burst that died at 0.5 leaves a system
        // that plays on until 1, and one still in its start delay counts as playing.
        bool playing;
    } cases[] = {
        {R"("startLifetime": 10, "emission": {"rateOverTime": 10})", 1.05f, 11, true},
        {R"("startLifetime": 0.5, "duration": 1, "looping": false,
            "emission": {"rateOverTime": 0, "bursts": [{"count": 30}]})",
         0.45f, 30, true},
        {R"("startLifetime": 0.5, "duration": 1, "looping": false,
            "emission": {"rateOverTime": 0, "bursts": [{"count": 30}]})",
         0.55f, 0, true},
        {R"("startLifetime": 0.5, "duration": 1, "looping": false,
            "emission": {"rateOverTime": 0, "bursts": [{"count": 30}]})",
         1.05f, 0, false},
        {R"("startLifetime": 10, "duration": 0.5,
            "emission": {"rateOverTime": 0, "bursts": [{"count": 5}, {"time": 0.2, "count": 1, "cycles": 3, "interval": 0.1}]})",
         1.05f, 3 * 5 + 2 * 3, true},
        {R"("startLifetime": 10, "duration": 100,
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0.5, "count": 1, "cycles": 1000000000, "interval": 0.1}]})",
         1.05f, 6, true},
        {R"("startLifetime": 10, "startDelay": 0.5, "emission": {"rateOverTime": 10})", 0.45f, 0, true},
        {R"("startLifetime": 10, "startDelay": 0.5, "emission": {"rateOverTime": 10})", 0.65f, 2, true},
        {R"("startLifetime": 10, "maxParticles": 8, "emission": {"bursts": [{"count": [20, 40]}]})", 0.5f, 8, true},
        {R"("startLifetime": 0.25, "duration": 1, "looping": false, "emission": {"rateOverTime": 10})", 2.f, 0, false},
        {R"("startLifetime": 10, "playOnAwake": false, "emission": {"rateOverTime": 10})", 1.f, 0, false},
    };
    for (const auto& [fields, seconds, count, playing] : cases) {
        ParticleSystem& system = SpawnSystem(fields);
        StepSeconds(seconds);
        EXPECT_EQ(system.ParticleCount(), count) << fields << " after " << seconds;
        EXPECT_EQ(system.IsPlaying(), playing) << fields << " after " << seconds;
        // The bound is strict, because a particle is removed as soon as its age reaches its
        // lifetime.
        for (const Particle& particle : system.Particles())
            EXPECT_LT(particle.age, particle.lifetime);
        system.Object().DestroyNow();
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameBurst) {
    // Seeding comes before the spawn, so that what the system draws at random follows from the
    // seed. Positions are copied out because the system is destroyed before they are compared.
    const auto burst = [this](uint32_t seed) {
        Random::Seed(seed);
        ParticleSystem& system = SpawnSystem(R"("startLifetime": [0.2, 0.8], "startSpeed": [1, 3],
            "shape": {"kind": "Sphere"}, "emission": {"rateOverTime": 0, "bursts": [{"count": 100}]})");
        StepSeconds(0.5f);
        std::vector<Vec3> positions;
        for (const Particle& particle : system.Particles())
            positions.push_back(particle.position);
        system.Object().DestroyNow();
        return positions;
    };
    const std::vector<Vec3> first = burst(7);
    // Lifetimes between 0.2 and 0.8 put 0.5 in the middle, so about half of the 100 should be
    // left; the wide limits allow for chance.
    EXPECT_GT(first.size(), 10u);
    EXPECT_LT(first.size(), 90u) << "lifetimes are drawn between their bounds";
    EXPECT_EQ(burst(7), first);
    EXPECT_NE(burst(8), first);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndPlayReachesTheChildren) {
    SceneObject& root =
        Spawn(R"({"name": "Root", "ParticleSystem": {"startLifetime": 1, "emission": {"rateOverTime": 20}},
        "children": [{"name": "Sparks", "ParticleSystem": {"playOnAwake": false, "startLifetime": 1,
                                                           "emission": {"rateOverTime": 20}}}]})");
    ParticleSystem& outer = *root.Get<ParticleSystem>();
    ParticleSystem& inner = *root.Child(0).Get<ParticleSystem>();
    EXPECT_TRUE(outer.IsPlaying());
    EXPECT_FALSE(inner.IsPlaying());
    // The outer system is playing already; the call matters for the child, which did not start by
    // itself and is reached through its parent.
    outer.Play();
    EXPECT_TRUE(inner.IsPlaying());
    StepSeconds(0.5f);
    const int flying = inner.ParticleCount();
    EXPECT_GT(flying, 5);

    outer.Stop();
    EXPECT_FALSE(outer.IsPlaying());
    EXPECT_FALSE(inner.IsEmitting());
    // The oldest particle is now about 0.7 s old, with a lifetime of 1, so the count has to stay
    // exactly the same.
    StepSeconds(0.2f);
    EXPECT_EQ(inner.ParticleCount(), flying) << "none are born and none of them has lived a second yet";
    // By now 1.2 s have passed since the last birth, longer than a lifetime.
    StepSeconds(1.f);
    EXPECT_EQ(inner.ParticleCount(), 0);

    outer.Play();
    StepSeconds(0.5f);
    // With false the call stops at this system, so the child keeps its particles.
    outer.Clear(false);
    EXPECT_EQ(outer.ParticleCount(), 0);
    EXPECT_GT(inner.ParticleCount(), 0);
    root.SetActive(false);
    EXPECT_EQ(inner.ParticleCount(), 0) << "switching the object off clears it";
}

TEST_F(ParticleSystemTest, ParticlesFallAndStayInTheirSpace) {
    const auto drop = [this](std::string_view space) {
        ParticleSystem& system = SpawnSystem(fmt::format(R"("simulationSpace": "{}", "startSpeed": 0,
            "gravityModifier": 1, "startLifetime": 10, "shape": {{"kind": "Sphere", "radius": 0}},
            "emission": {{"rateOverTime": 0, "bursts": [{{"count": 1}}]}})",
                                                         space));
        // One step lets the burst be born at the origin; only then is the system moved, which
        // tells the two spaces apart.
        Step();
        system.Object().SetPosition({5.f, 0.f, 0.f});
        StepSeconds(1.f);
        const Vec3 position = system.Object().PointToWorld(Vec3());
        // Particles hold positions in their simulation space: world positions can be used as they
        // are, local ones have to go through the object's transform first.
        const Vec3 world = space == "World" ? system.Particles()[0].position
                                            : system.Object().PointToWorld(system.Particles()[0].position);
        system.Object().DestroyNow();
        return world - position;
    };
    // Half g t squared, with t = 61/60 s for the single step and the 60 that follow: about 5.07.
    // The tolerance of 0.1 leaves room for the error of moving in steps.
    const float fallen = 0.5f * 9.81f * (61.f / 60.f) * (61.f / 60.f);
    const Vec3 local = drop("Local");
    EXPECT_NEAR(local.x, 0.f, 1e-4f) << "it moves along with its system";
    EXPECT_NEAR(local.y, -fallen, 0.1f);
    const Vec3 world = drop("World");
    EXPECT_NEAR(world.x, -5.f, 1e-4f) << "it stays where it was born";
    EXPECT_NEAR(world.y, -fallen, 0.1f);
}

TEST_F(ParticleSystemTest, ColourSizeRotationAndFrameFollowEachParticlesLife) {
    ParticleSystem& system = SpawnSystem(R"("startLifetime": 2, "startSize": 0.5, "startRotation": 30,
        "startColor": "#FF7FA5", "rotationOverLifetime": 90,
        "colorOverLifetime": {"colors": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#000000"}],
                              "alphas": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0}]},
        "sizeOverLifetime": [[0, 0], [1, 2]], "textureSheet": {"columns": 2, "rows": 2},
        "emission": {"rateOverTime": 0, "bursts": [{"count": 1}]})");
    // At 1.2 s of 2 the life is 0.6. The size curve gives 1.2 there, times 0.5 is 0.6. White
    // fading to black leaves 0.4, which multiplies the start colour, so green is 0.4 * 127 / 255,
    // about 0.2; alpha falls to 0.4 as well. Rotation is 30 + 108 = 138 degrees, and of the 4
    // frames 0.6 * 4 = 2.4 picks frame 2.
    StepSeconds(1.2f);
    ASSERT_EQ(system.ParticleCount(), 1);
    const Particle& particle = system.Particles()[0];
    EXPECT_NEAR(particle.Life(), 0.6f, 1e-3f);
    EXPECT_NEAR(system.SizeOf(particle), 0.5f * 1.2f, 0.02f);
    const Color color = system.ColorOf(particle);
    EXPECT_NEAR(color.r, 0.4f, 1e-3f);
    EXPECT_NEAR(color.g, 0.4f * 0x7F / 255.f, 1e-3f);
    EXPECT_NEAR(color.a, 0.4f, 1e-3f);
    EXPECT_NEAR(particle.rotation, 30.f + 90.f * 1.2f, 0.1f);
    EXPECT_EQ(system.FrameOf(particle), 2);
}

TEST_F(ParticleSystemTest, APaletteColoursEachParticleUntilOneColourReplacesIt) {
    ParticleSystem& system = SpawnSystem(R"("startColor": "#FFFFFF80", "palette": ["#FF0000", "#0000FF"],
        "startLifetime": 10, "emission": {"rateOverTime": 0, "bursts": [{"count": 40}]})");
    Step();
    // Colours are compared exactly below, so this has to be 0x80 / 255, about 0.502, and not 0.5.
    // The palette supplies the hue while the start colour's alpha stays.
    const float half = 128.f / 255.f;
    const Color red{1.f, 0.f, 0.f, half}, blue{0.f, 0.f, 1.f, half};
    int reds = 0;
    for (const Particle& particle : system.Particles()) {
        EXPECT_TRUE(particle.startColor == red || particle.startColor == blue);
        reds += particle.startColor == red;
    }
    EXPECT_GT(reds, 5);
    EXPECT_LT(reds, 35);
    // Setting one colour puts the palette out of use for later births. Emit adds its 10 at once,
    // without a step, and at the end of the list, which is why the last particle is the one to
    // look at.
    system.SetStartColor(Color::white);
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 50);
    EXPECT_EQ(system.Particles().back().startColor, Color::white);
}

TEST(ParticleShapeTest, BirthsKeepToTheirShape) {
    // Being constexpr, it can be read in the lambdas below although they capture nothing.
    constexpr float tolerance = 1e-4f;
    const struct {
        ParticleShape shape;
        std::function<bool(const ParticleShape::Birth&)> holds;
    } cases[] = {
        {{.kind = ParticleShape::Kind::Sphere, .radius = 2.f, .radiusThickness = 0.f},
         [](const auto& birth) { return glm::distance(birth.position, birth.direction * 2.f) < tolerance; }},
        {{.kind = ParticleShape::Kind::Hemisphere, .radius = 1.f},
         [](const auto& birth) { return birth.direction.z >= 0.f && glm::length(birth.position) <= 1.f + tolerance; }},
        {{.kind = ParticleShape::Kind::Cone, .radius = 0.f, .angle = 30.f},
         [](const auto& birth) { return Angle(birth.direction, axisZ) <= 30.f + 0.01f && birth.position == Vec3(); }},
        {{.kind = ParticleShape::Kind::Cone, .radius = 1.f, .angle = 40.f, .arc = 90.f},
         [](const auto& birth) {
             // An arc of 90 degrees keeps births to the quarter where x and y are positive. The
             // tilt grows with the distance from the centre: halfway out it is at most 20 of the
             // 40 degrees.
             return birth.position.x >= -tolerance && birth.position.y >= -tolerance && birth.position.z == 0.f &&
                    Angle(birth.direction, axisZ) <= 40.f * glm::length(birth.position) + 0.01f;
         }},
        {{.kind = ParticleShape::Kind::Circle, .radius = 1.f, .radiusThickness = 0.f},
         [](const auto& birth) {
             // Without thickness births lie on the rim itself, and on a circle of radius 1 the
             // outward direction equals the position.
             return std::abs(glm::length(birth.position) - 1.f) < tolerance &&
                    glm::distance(birth.position, birth.direction) < tolerance;
         }},
        {{.kind = ParticleShape::Kind::Box, .box = {2.f, 1.f, 0.f}},
         [](const auto& birth) {
             // The box gives full sizes, so 2 by 1 reaches 1 and 0.5 to either side of the centre.
             return std::abs(birth.position.x) <= 1.f && std::abs(birth.position.y) <= 0.5f &&
                    birth.position.z == 0.f && birth.direction == axisZ;
         }},
    };
    // A fixed seed makes the draws the same in each run, so a failing draw number can be found
    // again.
    ParticleChance chance(3);
    for (const auto& [shape, holds] : cases)
        for (int draw = 0; draw < 200; ++draw) {
            const ParticleShape::Birth birth = shape.Draw(chance);
            ASSERT_TRUE(holds(birth)) << EnumName(shape.kind) << " draw " << draw;
            ASSERT_NEAR(glm::length(birth.direction), 1.f, tolerance);
        }
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};
constexpr Color green{0.f, 1.f, 0.f, 1.f};

class ParticleDrawingTest : public DrawingTest {};

// The camera sees 64 pixels a unit, centred on (36, 64); the one particle, of size 1, is 5 in front of it.
TEST_F(ParticleDrawingTest, ParticlesAreTintedPicturesFacingTheCamera) {
    // Pixel (64, 92) is 28 / 64 = 0.44 off centre both ways: inside the upright square, whose half
    // size is 0.5, but outside the one turned by 45 degrees, where the two offsets may add up to
    // 0.71 at most. (36, 104) is 0.63 straight up, which only the turned corner reaches. Additive
    // red on green gives yellow, and alpha 0x80 mixes half of each. The sheet's 6 frames over 6 s
    // last a second each, so 2.5 s falls in the middle of frame 2.
    const struct {
        const char* fields;
        float seconds;
        bool overGreen;
        Vec2i pixel;
        Color color;
    } cases[] = {
        {R"("startColor": "#FF0000")", 0.f, false, {64, 92}, red},
        {R"("startColor": "#FF0000")", 0.f, false, {36, 108}, Color::black},
        {R"("startColor": "#FF0000", "startRotation": 45)", 0.f, false, {64, 92}, Color::black},
        {R"("startColor": "#FF0000", "startRotation": 45)", 0.f, false, {36, 104}, red},
        {R"("startColor": "#FF0000", "blend": "Additive")", 0.f, true, {36, 64}, {1.f, 1.f, 0.f, 1.f}},
        {R"("startColor": "#FF000080")", 0.f, true, {36, 64}, {0.5f, 0.5f, 0.f, 1.f}},
        {R"("startColor": "#FF0000", "startLifetime": 2,
            "colorOverLifetime": {"alphas": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0}]})",
         1.f,
         false,
         {36, 64},
         {0.5f, 0.f, 0.f, 1.f}},
        {R"("texture": "Pictures/Corners", "startLifetime": 6, "textureSheet": {"columns": 2, "rows": 3})",
         0.f,
         false,
         {36, 64},
         red},
        {R"("texture": "Pictures/Corners", "startLifetime": 6, "textureSheet": {"columns": 2, "rows": 3})",
         2.5f,
         false,
         {36, 64},
         {0.f, 0.f, 1.f, 1.f}},
    };
    AddCamera();
    for (const auto& [fields, seconds, overGreen, pixel, color] : cases) {
        // Blending needs something behind the particle: the green square stands at z = 8, the
        // particle at 5.
        if (overGreen)
            Show(Square(), Unlit(green), {0.f, 0.f, 8.f}, "Behind");
        // The case's fields come last because some repeat startLifetime, and the later value has
        // to win: fading to half after 1 s needs a life of 2, not 10.
        SceneObject& effect = Spawn(fmt::format(R"({{"name": "Effect", "position": [0, 0, 5], "ParticleSystem": {{
            "startSpeed": 0, "startSize": 1, "startLifetime": 10, "shape": {{"kind": "Sphere", "radius": 0}},
            "emission": {{"rateOverTime": 0, "bursts": [{{"count": 1}}]}}, {}}}}})",
                                                fields));
        // The burst is born in this step, so that even the cases of 0 seconds have a particle to
        // draw.
        Step();
        StepSeconds(seconds);
        const Image image = DrawFrame();
        EXPECT_TRUE(NearColor(image.GetPixel(pixel.x, pixel.y), color, 0.02f))
            << fields << " at " << pixel.x << ", " << pixel.y;
        effect.DestroyNow();
        if (SceneObject* behind = World::Find("Behind"))
            behind->DestroyNow();
    }
}

} // namespace
} // namespace velmora
