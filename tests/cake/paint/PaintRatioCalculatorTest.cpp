/*
 * Checks how paint on a cake is measured over 100 sample cells, ten to a side, and how a photo is
 * framed. The fixture's layout leaves 99 cells paintable, which is the divisor of the expected
 * fractions. RecordSamples takes measured colours while PaintUV estimates what one touch adds, and
 * both feed the same ratios. Tests adjust the layout, brush and colour before they call Make.
 */
#include "cake/paint/PaintRatioCalculator.h"
#include "cake/paint/SnapShot.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using Color32 = PaintRatioCalculator::Color32;

class PaintRatioCalculatorTest : public EngineTest {
protected:
    PaintRatioCalculatorTest() : layout(Texture::Create(512, 512)), target(MakeAsset<PaintDefineAsset>()) {
        Image covered(512, 512);
        // Only pixel (26, 26) is transparent. It is the sample pixel of cell 0, so that one cell
        // takes no paint.
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                covered.SetPixel(x, y, {1.f, 1.f, 1.f, x == 26 && y == 26 ? 0.f : 1.f});
        layout->SetPixels(covered);
        target->paintColors.resize(1);
        target->paintColors[0].color = {1.f, 0.f, 0.f, 0.8f};
        target->ResetPaintData();
    }
    PaintRatioCalculator Make(float width = 10.f) { return {nullptr, *layout, target, width, width}; }
    static std::vector<Color32> All(Color32 sample) { return std::vector<Color32>(100, sample); }

    AssetRef<Texture> layout;
    AssetRef<PaintDefineAsset> target;
};

TEST_F(PaintRatioCalculatorTest, SamplePixelsSitInTheMiddleOfTheirCellsOfTheLayout) {
    // The points fit a step of 52 pixels starting at 26: cell 19 is column 9 of row 1, so x is 26
    // + 9 × 52 = 494 and y is 26 + 52 = 78.
    EXPECT_EQ(PaintRatioCalculator::SamplePixel(0, 512, 512), Vec2i(26, 26));
    EXPECT_EQ(PaintRatioCalculator::SamplePixel(99, 512, 512), Vec2i(494, 494));
    EXPECT_EQ(PaintRatioCalculator::SamplePixel(19, 512, 512), Vec2i(494, 78));
    EXPECT_FALSE(PaintRatioCalculator::SamplePixel(9, 95, 95)) << "a sample past the edge is never taken";
    const PaintRatioCalculator ratios = Make();
    EXPECT_FALSE(ratios.IsPaintable(0));
    EXPECT_EQ(ratios.TotalValidFill(), 99);
}

TEST_F(PaintRatioCalculatorTest, MeasuredCellsNeedEnoughPaintAndChangeHandsWithTheColour) {
    PaintRatioCalculator ratios = Make();
    const auto other = MakeAsset<PaintDefineAsset>();
    ratios.RecordSamples(All({255, 0, 0, 51}), target);
    EXPECT_EQ(ratios.GetPaintRatio(), 0.f);
    ratios.RecordSamples(All({255, 0, 0, 52}), target);
    EXPECT_NEAR(ratios.GetCorrectRatio(), 52.f / (0.8f * 255.f), 1e-5f);
    EXPECT_EQ(ratios.GetCoveredRatio(), 0.f);
    ratios.RecordSamples(All({255, 0, 0, 204}), target);
    EXPECT_FLOAT_EQ(ratios.GetCoveredRatio(), 1.f);

    std::vector<Color32> half = All({255, 0, 0, 204});
    // These are cells 0 to 49, and cell 0 takes no paint, so 49 cells pass to the other asset. The
    // remaining 50 keep their colour and stay with target, although the samples are recorded for
    // other.
    std::fill(half.begin(), half.begin() + 50, Color32{0, 0, 255, 255});
    ratios.RecordSamples(half, other);
    EXPECT_NEAR(ratios.GetCorrectRatio(), 50.f / 99.f, 1e-5f) << "the cells whose colour stayed are skipped";
    EXPECT_NEAR(ratios.GetCurAssetPaintRatio(other), 49.f / 99.f, 1e-5f);
    EXPECT_NEAR(ratios.GetCurAssetCoveredRatio(other), 49.f / 99.f, 1e-5f);
    EXPECT_FLOAT_EQ(ratios.GetPaintRatio(), 1.f);
}

TEST_F(PaintRatioCalculatorTest, EstimatesGrowTheCellsUnderTheBrushTowardTheReferenceOpacity) {
    struct Case {
        float brush;
        Vec2 at;
        int first;
        int last;
    };
    // A square of 10 units has cells of 1 unit: a brush of 1 reaches one cell, of 2 two.
    for (const Case& c : {Case{1.f, {0.55f, 0.55f}, 4, 7}, Case{2.f, {0.55f, 0.55f}, 3, 7},
                          Case{1.f, {0.5f, 0.5f}, 3, 6}, Case{0.5f, {0.f, 0.f}, 0, -1}}) {
        target->paintRange.y = c.brush;
        PaintRatioCalculator ratios = Make();
        ratios.PaintUV(c.at, target);
        const int side = c.last - c.first + 1;
        // A touch adds 0.15 of opacity, which is 0.15 / 0.8 = 0.1875 of a full cell, so 16 cells
        // give 3 / 99. The last case has a side of 0 and expects no paint.
        EXPECT_NEAR(ratios.GetPaintRatio(), static_cast<float>(side * side) * 0.15f / 0.8f / 99.f, 1e-5f) << c.brush;
    }
    target->paintRange.y = 1.f;
    PaintRatioCalculator ratios = Make();
    for (int touch = 0; touch < 10; ++touch)
        ratios.PaintUV({0.55f, 0.55f}, target);
    EXPECT_NEAR(ratios.GetCoveredRatio(), 16.f / 99.f, 1e-5f);

    target->paintColors[0].color.a = 0.f;
    PaintRatioCalculator clear = Make();
    clear.PaintUV({0.55f, 0.55f}, target);
    EXPECT_NEAR(clear.GetPaintRatio(), 16.f * 0.15f / 99.f, 1e-5f) << "no opacity counts as full";
    clear.RecordSamples(All({9, 9, 9, 255}), target);
    EXPECT_FLOAT_EQ(clear.GetCoveredRatio(), 1.f);
}

TEST_F(PaintRatioCalculatorTest, ALayoutWithoutTheCakeMeasuresNothing) {
    layout->SetPixels(Image(512, 512));
    PaintRatioCalculator ratios = Make();
    ratios.RecordSamples(All({255, 255, 255, 255}), target);
    ratios.PaintUV({0.5f, 0.5f}, target);
    EXPECT_EQ(ratios.GetPaintRatio(), 0.f);
    EXPECT_EQ(ratios.GetCorrectRatio(), 0.f);
    EXPECT_EQ(ratios.GetCoveredRatio(), 0.f);
}

TEST(SnapShotTest, APhotoKeepsTheCamerasWidthOrHeight) {
    struct Case {
        Vec2i camera;
        float aspect;
        Vec2i photo;
        float fieldOfView;
    };
    // The narrow camera keeps its height, so the width becomes 1920 × 0.75 = 1440. The wide one
    // keeps its width: the height grows to 1920 / 0.75 = 2560, and the angle to 2 × atan(tan 30° ×
    // 2560 / 1080), about 107.7°.
    for (const Case& c : {Case{{1080, 1920}, 0.75f, {1440, 1920}, 60.f}, Case{{1536, 2048}, 0.75f, {1536, 2048}, 60.f},
                          Case{{1920, 1080}, 0.75f, {1920, 2560}, 107.7f}, Case{{640, 480}, -1.f, {640, 480}, 60.f}}) {
        const SnapShot::Framing framing = SnapShot::FrameFor(c.camera, 60.f, c.aspect);
        EXPECT_EQ(framing.size, c.photo) << c.camera.x;
        EXPECT_NEAR(framing.fieldOfView, c.fieldOfView, 0.05f);
    }
}

} // namespace
} // namespace velmora
