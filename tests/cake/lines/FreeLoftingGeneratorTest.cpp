/*
 * Grows tubes along straight and ring-shaped lines and checks the slices, triangles and colours
 * that result. A tube is made over a first stretch by Init, lengthened by GenerateTo and joined to
 * another by Combine, and these calls build on the same vertex, index and slice lists. Most checks
 * read those lists directly, through helpers that turn them into slice scales or look for vertices
 * that no triangle uses.
 */
#include "cake/lines/FreeLoftingGenerator.h"
#include "TestLines.h"
#include "support/EngineTest.h"

#include <set>

namespace velmora {
namespace {

constexpr float near = 1e-4f;

/// A cross-section of four points a unit from the line, so a slice's scale is half the distance across it.
class FreeLoftingGeneratorTest : public EngineTest {
protected:
    FreeLoftingGeneratorTest() : section(MakeAsset<SectionDefineAsset>()) {
        for (const Vec3& point : {Vec3(1.f, 0.f, 0.f), Vec3(0.f, 1.f, 0.f), Vec3(-1.f, 0.f, 0.f), Vec3(0.f, -1.f, 0.f)})
            section->pointInfos.push_back({point, {-1.f, 0.f, 0.f}, 1.f});
        // Running from black to white makes the red channel of a vertex equal to its position in
        // the gradient.
        ramp.colorKeys = {{0.f, Color::black}, {1.f, Color::white}};
    }
    FreeLoftingGenerator& Make(std::shared_ptr<const LineInfo> line, float start, float end, bool backward = false,
                               SqueezeColorfulType mode = SqueezeColorfulType::None,
                               const Gradient* gradient = nullptr) {
        auto& tube = SceneObject::Create("Lofting0").Add<FreeLoftingGenerator>();
        tube.Init(std::move(line), section, start, end, Material::Create("Lit"), mode, gradient ? gradient : &ramp, 1.f,
                  backward);
        return tube;
    }
    /// Slice scales in the order the slices stand along the line.
    static std::vector<float> Scales(const FreeLoftingGenerator& tube) {
        std::vector<float> scales;
        // Slices are stored in the order they were made, which differs from their order along the
        // line once a tube grows backward, so sliceLengthIndex supplies the latter. With four
        // vertices a slice, the first and third lie opposite each other. Their distance is twice
        // the scale, and the rounding keeps two decimals: 0.5 across gives 25 / 100 = 0.25.
        for (const int slice : tube.sliceLengthIndex) {
            const auto first = static_cast<size_t>(slice) * 4;
            const float across = glm::distance(tube.currentVertices[first], tube.currentVertices[first + 2]);
            scales.push_back(std::round(across * 50.f) / 100.f);
        }
        return scales;
    }
    // A slice that was added but never joined to its neighbours leaves vertices that no triangle
    // refers to, so the count of distinct indices falls short.
    static bool EveryVertexIsUsed(const FreeLoftingGenerator& tube) {
        const std::set<uint32_t> used(tube.currentIndexes.begin(), tube.currentIndexes.end());
        return used.size() == tube.currentVertices.size();
    }

    AssetRef<SectionDefineAsset> section;
    Gradient ramp;
};

TEST_F(FreeLoftingGeneratorTest, EndsTaperOverFiveSlicesAndTheTipSitsOnTheTarget) {
    const FreeLoftingGenerator& dot = Make(Straight(1.f), 0.2f, 0.2f);
    EXPECT_EQ(dot.TotalSlice(), 1);
    EXPECT_TRUE(dot.currentIndexes.empty());
    EXPECT_EQ(Scales(dot), std::vector<float>{0.01f});

    struct Case {
        float end;
        std::vector<float> scales;
    };
    // Scales rise by 0.25 a slice from the start and fall the same way to the tip, which ends at
    // 0.01, not at 0. Nine slices just fit both tapers, sharing the one at full scale; with three,
    // the tube never gets past 0.25.
    for (const Case& c :
         {Case{0.06f, {0.f, 0.25f, 0.01f}}, Case{0.21f, {0.f, 0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.01f}}}) {
        const FreeLoftingGenerator& tube = Make(Straight(1.f), 0.f, c.end);
        EXPECT_EQ(Scales(tube), c.scales) << c.end;
        EXPECT_NEAR(tube.currentVertices.back().z, c.end, near) << "the tip";
        EXPECT_TRUE(EveryVertexIsUsed(tube));
    }
}

TEST_F(FreeLoftingGeneratorTest, AnOpenLineStopsAtItsEndWithFullSlicesFromTheStart) {
    FreeLoftingGenerator& tube = Make(Straight(1.f), 0.f, 5.f);
    EXPECT_TRUE(tube.finished);
    EXPECT_FLOAT_EQ(tube.endLength(), 1.f);
    const std::vector<float> scales = Scales(tube);
    EXPECT_EQ(scales.front(), 1.f) << "grown in one call, nothing is left of the start taper";
    EXPECT_EQ(std::vector<float>(scales.end() - 5, scales.end()), (std::vector<float>{1.f, 0.75f, 0.5f, 0.25f, 0.01f}));
    EXPECT_NEAR(tube.currentVertices.back().z, 1.f, near);
    EXPECT_EQ(tube.CurrentMesh()->positions.size(), tube.currentVertices.size());
    EXPECT_FALSE(tube.CheckCanRepaint(0.5f));
}

TEST_F(FreeLoftingGeneratorTest, ARingClosesOnceRoundAndThenStays) {
    FreeLoftingGenerator& tube = Make(SquareRing(), 0.5f, 0.5f);
    // The ring is 3 long, so a tube begun at 0.5 closes at 3.5. At 2 it is only halfway; at 3.49
    // it is near enough to be closed and its end is set to 3.5. The tapers are gone by then, as
    // the ends meet at full scale.
    tube.GenerateTo(2.f, &ramp);
    EXPECT_FALSE(tube.FinishLoop());
    tube.GenerateTo(3.49f, &ramp);
    EXPECT_TRUE(tube.FinishLoop() && tube.finished);
    EXPECT_FLOAT_EQ(tube.endLength(), 3.5f);
    for (const float scale : Scales(tube))
        EXPECT_EQ(scale, 1.f);
    EXPECT_TRUE(EveryVertexIsUsed(tube));
    const size_t vertices = tube.currentVertices.size();
    tube.GenerateTo(5.f, &ramp);
    EXPECT_EQ(tube.currentVertices.size(), vertices);

    FreeLoftingGenerator& back = Make(SquareRing(), 2.f, 2.f, true);
    // From 2 to -2 is a way of 4, more than once round the ring, and still does not close it.
    back.GenerateTo(-2.f, &ramp);
    EXPECT_FALSE(back.FinishLoop()) << "growing backward never closes the ring by itself";
}

TEST_F(FreeLoftingGeneratorTest, ATubeTurnedForwardAfterGrowingBackwardJoinsItsNewSlices) {
    FreeLoftingGenerator& tube = Make(Straight(1.f), 0.5f, 0.5f, true);
    tube.GenerateTo(0.3f, &ramp);
    // The newest slices stand at 0.3, but forward growth has to go on from the other end, at 0.5,
    // so it cannot simply join on to the slice made last.
    tube.negative = false;
    tube.GenerateTo(0.7f, &ramp);
    EXPECT_TRUE(EveryVertexIsUsed(tube));
    EXPECT_NEAR(tube.CurrentMesh()->Bounds().max.z, 0.7f, 1e-3f);
}

TEST_F(FreeLoftingGeneratorTest, ColoursFollowTheModeAndANewGradientOnlyColoursNewSlices) {
    const FreeLoftingGenerator& round = Make(Straight(1.f), 0.f, 0.3f, false, SqueezeColorfulType::Horizontal);
    for (int slice = 1; slice < round.TotalSlice(); ++slice)
        for (int i = 0; i < 4; ++i) {
            const float head = round.sliceLength[static_cast<size_t>(slice)];
            // The colour moves a quarter of the gradient with each of the four points and wraps
            // round: at a length of 0.3 the last point has 0.3 + 0.75 = 1.05, which reads as 0.05.
            const float expected = head + static_cast<float>(i) / 4.f;
            EXPECT_NEAR(round.currentColors[static_cast<size_t>(slice * 4 + i)].r, expected - std::floor(expected),
                        1e-3f);
        }

    FreeLoftingGenerator& along = Make(Straight(2.f), 0.f, 0.5f, false, SqueezeColorfulType::Vertical);
    EXPECT_NEAR(along.currentColors[10 * 4].r, 0.125f, 1e-3f) << "a quarter of the way to 0.5 of 2";
    Gradient pink;
    pink.colorKeys = {{0.f, *Color::FromHex("#FF7FA5")}};
    const size_t before = along.currentColors.size();
    const std::vector<Color> old = along.currentColors;
    along.GenerateTo(1.f, &pink, SqueezeColorfulType::None, 1.f);
    EXPECT_EQ(std::vector<Color>(along.currentColors.begin(), along.currentColors.begin() + before), old);
    EXPECT_EQ(along.currentColors.back(), *Color::FromHex("#FF7FA5"));

    const FreeLoftingGenerator& plain = Make(SquareRing(), 0.f, 0.5f, false, SqueezeColorfulType::Horizontal);
    for (const Color& color : plain.currentColors)
        EXPECT_TRUE(std::isfinite(color.r)) << "a plain ring runs the colour over its length";
}

TEST_F(FreeLoftingGeneratorTest, TubesThatMeetMergeIntoOne) {
    FreeLoftingGenerator& first = Make(SquareRing(), 0.f, 1.f);
    FreeLoftingGenerator& second = Make(SquareRing(), 1.5f, 2.9f);
    // Growing to 1.49 brings the first tube up to the second, which starts at 1.5. The slices are
    // counted before Combine, since it adds the second tube's to the first. The merged tube ends
    // at 2.9, short of the full 3, so the ring closes only with the next growth.
    first.GenerateTo(1.49f, &ramp);
    const int slices = first.TotalSlice() + second.TotalSlice();
    first.Combine(second);
    EXPECT_EQ(first.TotalSlice(), slices);
    EXPECT_FLOAT_EQ(first.endLength(), second.endLength());
    EXPECT_TRUE(EveryVertexIsUsed(first));
    EXPECT_FALSE(first.FinishLoop());
    first.GenerateTo(3.f, &ramp);
    EXPECT_TRUE(first.FinishLoop());
}

TEST_F(FreeLoftingGeneratorTest, ABackwardTubeMeetingATubeOfOneSliceBridgesToThatSlice) {
    FreeLoftingGenerator& tube = Make(Straight(1.f), 0.8f, 0.8f, true);
    tube.GenerateTo(0.5f, &ramp);
    // The gap from the backward tip at 0.5 to the single slice at 0.45 is 0.05. A bridge from the
    // wrong end, at 0.8, would make edges 0.35 long, which the limit of 0.1 catches. Only the
    // distance along z is measured, so the tube's width does not count.
    FreeLoftingGenerator& dot = Make(Straight(1.f), 0.45f, 0.45f);
    tube.Combine(dot);
    float longest = 0.f;
    const auto& v = tube.currentVertices;
    for (size_t i = 0; i + 2 < tube.currentIndexes.size(); i += 3)
        for (int corner = 0; corner < 3; ++corner)
            longest = std::max(longest, glm::distance(v[tube.currentIndexes[i + static_cast<size_t>(corner)]].z * axisZ,
                                                      v[tube.currentIndexes[i + (corner + 1) % 3]].z * axisZ));
    EXPECT_LT(longest, 0.1f) << "no triangle reaches back along the tube";
    EXPECT_TRUE(EveryVertexIsUsed(tube));
}

} // namespace
} // namespace velmora
