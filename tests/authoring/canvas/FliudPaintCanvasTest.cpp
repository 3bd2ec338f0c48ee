/*
 * Runs the fluid canvas together with the colour, normal and height canvases on one square. A
 * press starts the flow, a stamp puts liquid into the height map, and stepping the engine lets it
 * run into the colour and normal maps until the stop time has passed. Each test sets its options,
 * activates the square, steps once and then pours. Results are read back as pixels, so the checks
 * cover the drawing as well as the flags.
 */
#include "authoring/canvas/FliudPaintCanvas.h"
#include "authoring/canvas/CanvasTest.h"

namespace velmora {
namespace {

constexpr Color honey{1.f, 0.8f, 0.2f, 1.f};
// On the 64-texel maps this is texel (32, 48); `below` falls in row 35 of the same column, since v
// grows upward.
constexpr Vec2 poured{0.5f, 0.75f};
/// Straight below the pour, where the liquid runs with the default flow.
constexpr Vec2 below{0.5f, 0.55f};

class FliudPaintCanvasTest : public CanvasTest {
protected:
    // Adds the canvases while the square is still inactive, which leaves each test free to change
    // their fields before it calls `Activate`.
    FliudPaintCanvasTest() {
        square = &PaintedSquare();
        colour = &AddCanvas<StandardPaintCanvas>(*square);
        normal = &AddCanvas<NormalPaintCanvas>(*square);
        height = &AddCanvas<HeightPaintCanvas>(*square);
        fluid = &AddCanvas<FliudPaintCanvas>(*square);
        brush.SetColor(honey);
        brush.SetScale(0.2f);
        heightBrush.SetColor(honey);
        heightBrush.SetScale(0.2f);
    }

    /// Whether the liquid has given the normal map any relief.
    bool HasRelief() const {
        // Reads the map back once and then searches the copy. One texel further than 0.05 from the
        // flat normal is enough to count as relief.
        const Image normals = Graphics::ReadPixels(normal->paintNormalTexture, Box2i{0, 0, size, size});
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (!NearColor(normals.GetPixel(x, y), NormalPaintCanvas::flatNormal, 0.05f))
                    return true;
        return false;
    }

    /// A press and one stamp into the height map, as the fluid driver makes them.
    void Pour() {
        // The press turns the flow on and the stamp supplies the liquid. They are separate calls,
        // so a test can repeat one without the other.
        fluid->OnPaintStart(brush, poured);
        height->Paint(heightBrush, poured);
    }

    SceneObject* square = nullptr;
    StandardPaintCanvas* colour = nullptr;
    NormalPaintCanvas* normal = nullptr;
    HeightPaintCanvas* height = nullptr;
    FliudPaintCanvas* fluid = nullptr;
    StanderdBrush brush;
    HeightBrush heightBrush;
};

TEST_F(FliudPaintCanvasTest, ThePourRunsDownIntoTheColourAndNormalMapsAndDriesAfterTheLastPress) {
    Activate(*square);
    Step();
    // Alpha 0 means no liquid here. A height canvas without a fluid canvas beside it starts with
    // alpha 1 instead.
    EXPECT_TRUE(NearColor(PixelAt(height->paintHeightTexture, poured), Color(0.f, 0.f, 1.f, 0.f))) << "dry at start";
    Pour();
    EXPECT_TRUE(fluid->enabledFluid);
    Step(60);
    EXPECT_TRUE(NearColor(PixelAt(colour->paintMainTexture, poured), honey));
    EXPECT_TRUE(NearColor(PixelAt(colour->paintMainTexture, below), honey)) << "the liquid ran down";
    EXPECT_TRUE(NearColor(PixelAt(colour->paintMainTexture, {0.5f, 0.95f}), Color::white)) << "never upward";
    EXPECT_TRUE(HasRelief());

    // The 60 steps before this already count towards the time since the press, so a full stop time
    // from here is certain to pass the limit.
    StepSeconds(fluid->fluidProcessStopTime);
    EXPECT_FALSE(fluid->enabledFluid);
    EXPECT_EQ(PixelAt(height->paintHeightTexture, below).a, 0.f) << "dried";
    // Taken after drying, as the reference for the second pour: the new liquid has had one step
    // and must not have changed this spot.
    const Color dried = PixelAt(colour->paintMainTexture, below);
    Pour();
    Step();
    EXPECT_TRUE(NearColor(PixelAt(colour->paintMainTexture, below), dried))
        << "a new press does not flood the dry part";
}

TEST_F(FliudPaintCanvasTest, OnlyPressesKeepTheFlowGoing) {
    Activate(*square);
    Step();
    Pour();
    // Stamps keep coming for six seconds with no new press. If a stamp restarted the timer, the
    // flow would still be on at the end.
    for (int second = 0; second < 6; ++second) {
        height->Paint(heightBrush, poured);
        StepSeconds(1.f);
    }
    EXPECT_FALSE(fluid->enabledFluid) << "stamps alone do not restart the timer";

    // With the canvas disabled, even a real press must leave the flow off.
    fluid->SetEnable(false);
    Pour();
    EXPECT_FALSE(fluid->enabledFluid);
}

TEST_F(FliudPaintCanvasTest, MapsThatAreSwitchedOffStayAsTheyWere) {
    // Turns off the colour map alone, so the normal map must still gain relief from the same pour.
    fluid->useMainTextureFluid = false;
    Activate(*square);
    Step();
    Pour();
    Step(30);
    EXPECT_TRUE(NearColor(PixelAt(colour->paintMainTexture, poured), Color::white));
    EXPECT_TRUE(HasRelief());

    fluid->useNormalMapFluid = false;
    const AssetRef<Material> shown = square->Get<MeshRenderer>()->materials.front();
    // Empties the slot by hand. If the step handed the maps over again, the texture would be back
    // in it.
    shown->SetTexture("_MainTex", nullptr);
    Step();
    EXPECT_FALSE(shown->GetTexture("_MainTex")) << "the step ends before the maps are handed over again";
}

TEST_F(FliudPaintCanvasTest, ColourSynthesisPicksOneKeyword) {
    const struct {
        FliudPaintCanvas::ColorSynthesis mode;
        std::string_view keyword;
    } cases[] = {{FliudPaintCanvas::ColorSynthesis::Add, "COLOR_SYNTHESIS_ADD"},
                 {FliudPaintCanvas::ColorSynthesis::Overwrite, "COLOR_SYNTHESIS_OVERWRITE"}};
    Activate(*square);
    for (const auto& example : cases) {
        // A foreign keyword is put in before each start, so a count of 1 shows that the old
        // keywords were dropped and not just added to.
        fluid->paintHeightDripMaterial->EnableKeyword("SOMETHING_ELSE");
        fluid->colorSynthesis = example.mode;
        fluid->StartFliud();
        const auto& keywords = fluid->paintHeightDripMaterial->Keywords();
        EXPECT_EQ(keywords.size(), 1u);
        EXPECT_TRUE(keywords.contains(example.keyword)) << example.keyword;
    }
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

/// How much more of the liquid lies right of the pour than left of it, below the pour.
int RightwardLean(const Image& colours) {
    int lean = 0;
    // Covers the rows beneath the pour: 0 to 47 of 64, with the pour in row 48. The middle column,
    // 32, counts for neither side.
    for (int y = 0; y < colours.height * 3 / 4; ++y)
        for (int x = 0; x < colours.width; ++x)
            if (NearColor(colours.GetPixel(x, y), honey, 0.1f))
                lean += x > colours.width / 2 ? 1 : x < colours.width / 2 ? -1 : 0;
    return lean;
}

TEST_F(FliudPaintCanvasTest, ASlopeInTheNormalMapTurnsTheFlow) {
    // Both calls work on the same square and canvases; the slope is the only setting that differs
    // between them.
    const auto leanWith = [this](std::optional<Color> slope) {
        if (slope) {
            AssetRef<Texture> tilted = Texture::Create(size, size);
            Image image(size, size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    image.SetPixel(x, y, *slope);
            tilted->SetPixels(image);
            normal->normalTexture = tilted;
        }
        Activate(*square);
        Step();
        Pour();
        Step(90);
        return RightwardLean(Graphics::ReadPixels(colour->paintMainTexture, Box2i{0, 0, size, size}));
    };
    // The level run has to come first, because the tilted normal texture stays set once it has
    // been given.
    const int level = leanWith(std::nullopt);
    const int right = leanWith(Color(1.f, 0.5f, 1.f, 1.f));
    // The margin of `size`, 64 texels, keeps a slight difference between the two runs from passing
    // as a turn.
    EXPECT_GT(right, level + size) << "a surface sloping to the right takes it right";
}

} // namespace
} // namespace velmora
