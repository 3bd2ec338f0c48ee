/*
 * Exercises the canvases one at a time: what their textures hold at the start, where a stamp
 * lands, and which calls they ignore or refuse. The usual path is to add canvases to an inactive
 * square, set their fields, activate it, paint with a brush and read texels back. Most stamps are
 * aimed by texture coordinate, while the spray takes its aim from a scene object and needs a
 * delayed bake first. A second, distant texel often shows that the paint stayed local.
 */
#include "authoring/canvas/CanvasTest.h"
#include "authoring/canvas/CatEyeNailPaintCanvas.h"
#include "authoring/canvas/HeightPaintCanvas.h"
#include "authoring/canvas/NormalPaintCanvas.h"
#include "authoring/canvas/RenderTextureUtils.h"
#include "authoring/canvas/SmudgeCanvas.h"
#include "authoring/canvas/StandardPaintCanvas.h"
#include "authoring/canvas/StandardPaintCanvas_NoneFlip.h"
#include "engine/core/Log.h"

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};
// Far enough from `farAway` that a stamp of the default scale, 0.25, cannot reach it.
constexpr Vec2 stampAt{0.25f, 0.25f};
constexpr Vec2 farAway{0.8f, 0.8f};

// Suits any brush type with `SetColor` and `SetScale`; what a particular brush needs beyond these
// is set by the test.
template <class Brush>
Brush Stamp(Color color, float scale = 0.25f) {
    Brush brush;
    brush.SetColor(color);
    brush.SetScale(scale);
    return brush;
}

using PaintCanvasTest = CanvasTest;

TEST_F(PaintCanvasTest, CanvasesStartFromTheirColourOrTheirPicture) {
    SceneObject& square = PaintedSquare();
    auto& colour = AddCanvas<StandardPaintCanvas>(square);
    auto& normal = AddCanvas<NormalPaintCanvas>(square);
    auto& height = AddCanvas<HeightPaintCanvas>(square);
    SceneObject& pictured = PaintedSquare("Pictured");
    auto& copied = AddCanvas<StandardPaintCanvas>(pictured);
    // A picture of 16 by 8 differs from the default of 64 and has unequal sides, so the size
    // checks also catch a default left in place or swapped sides.
    copied.mainTexture = Plain(red, 16, 8);
    Activate(square);
    Activate(pictured);

    EXPECT_TRUE(NearColor(PixelAt(colour.paintMainTexture, farAway), Color::white));
    EXPECT_TRUE(NearColor(PixelAt(normal.paintNormalTexture, farAway), NormalPaintCanvas::flatNormal));
    EXPECT_TRUE(NearColor(PixelAt(height.paintHeightTexture, farAway), Color(0.f, 0.f, 1.f, 1.f)));
    EXPECT_EQ(colour.paintMainTexture->Width(), size);
    EXPECT_TRUE(NearColor(PixelAt(copied.paintMainTexture, farAway), red));
    EXPECT_EQ(copied.paintMainTexture->Width(), 16);
    EXPECT_EQ(copied.paintMainTexture->Height(), 8);

    const auto* shown = square.Get<MeshRenderer>()->materials.front().Get();
    // The three canvases share one material, each with its own slot. The cast gives both sides of
    // the comparison the same reference type.
    EXPECT_EQ(shown->GetTexture("_MainTex"), AssetRef<Texture>(colour.paintMainTexture));
    EXPECT_EQ(shown->GetTexture("_BumpMap"), AssetRef<Texture>(normal.paintNormalTexture));
    EXPECT_EQ(shown->GetTexture("_ParallaxMap"), AssetRef<Texture>(height.paintHeightTexture));
}

// The colour canvas paints whatever its enabled flag says, unlike the normal and height canvases
// in the next test.
TEST_F(PaintCanvasTest, ColourStampsLandWhereTheyAreAimedWhetherEnabledOrNot) {
    for (const bool enabled : {true, false}) {
        // A new square for each pass, so that red left by the enabled pass cannot stand in for a
        // stamp by the disabled one.
        SceneObject& square = PaintedSquare();
        auto& canvas = AddCanvas<StandardPaintCanvas>(square);
        canvas.SetEnable(enabled);
        Activate(square);
        StanderdBrush brush = Stamp<StanderdBrush>(red);
        canvas.Paint(brush, stampAt);
        EXPECT_TRUE(NearColor(PixelAt(canvas.paintMainTexture, stampAt), red)) << enabled;
        EXPECT_TRUE(NearColor(PixelAt(canvas.paintMainTexture, farAway), Color::white)) << enabled;

        // A brush whose colour and scale were not set must leave no mark.
        StanderdBrush unset;
        canvas.Paint(unset, farAway);
        EXPECT_TRUE(NearColor(PixelAt(canvas.paintMainTexture, farAway), Color::white)) << "a default brush";
    }
}

TEST_F(PaintCanvasTest, DisabledNormalAndHeightCanvasesIgnoreStamps) {
    AssetRef<Texture> bent = Plain(Color(1.f, 0.5f, 0.5f, 1.f));
    for (const bool enabled : {true, false}) {
        SceneObject& square = PaintedSquare();
        auto& normal = AddCanvas<NormalPaintCanvas>(square);
        auto& height = AddCanvas<HeightPaintCanvas>(square);
        normal.SetEnable(enabled);
        height.SetEnable(enabled);
        Activate(square);
        NormalBrush normalBrush = Stamp<NormalBrush>(red);
        normalBrush.BrushNormalTexture = bent;
        // At full blend the texel takes the colour of the brush's normal texture. The brush's own
        // red does not show up in the normal map.
        normalBrush.NormalBlend = 1.f;
        HeightBrush heightBrush = Stamp<HeightBrush>(red);
        normal.Paint(normalBrush, stampAt);
        height.Paint(heightBrush, stampAt);

        const Color normalThere = PixelAt(normal.paintNormalTexture, stampAt);
        const Color heightThere = PixelAt(height.paintHeightTexture, stampAt);
        if (enabled) {
            EXPECT_TRUE(NearColor(normalThere, Color(1.f, 0.5f, 0.5f, 1.f)));
            EXPECT_TRUE(NearColor(heightThere, red));
        } else {
            EXPECT_TRUE(NearColor(normalThere, NormalPaintCanvas::flatNormal));
            // Both maps keep their starting colours, so a disabled canvas has dropped the stamp
            // entirely.
            EXPECT_TRUE(NearColor(heightThere, HeightPaintCanvas::startColor));
        }
        EXPECT_TRUE(NearColor(PixelAt(normal.paintNormalTexture, farAway), NormalPaintCanvas::flatNormal));
    }
}

TEST_F(PaintCanvasTest, LayeredCanvasWantsATextureBrushAndRecomposesAnyway) {
    SceneObject& square = PaintedSquare();
    auto& canvas = AddCanvas<CatEyeNailPaintCanvas>(square);
    Activate(square);
    int typeErrors = 0;
    // Counts the messages as they arrive: one stamp with the wrong brush type is expected to log
    // two that name `TextureBrush`.
    Log::OnMessage().Add(&canvas, [&typeErrors](Log::Level, std::string_view text) {
        typeErrors += text.find("TextureBrush") != std::string_view::npos ? 1 : 0;
    });
    StanderdBrush wrong = Stamp<StanderdBrush>(red);
    canvas.Paint(wrong, stampAt);
    EXPECT_EQ(typeErrors, 2);
    EXPECT_TRUE(errors.Take("TextureBrush"));
    // Fetched once and read again after the second stamp, so the canvas has to recompose into this
    // same texture.
    const auto shown = square.Get<MeshRenderer>()->materials.front()->GetTexture("_MainTex").As<RenderTexture>();
    EXPECT_TRUE(NearColor(PixelAt(shown, farAway), Color::black)) << "the base layer shows through";

    TextureBrush right = Stamp<TextureBrush>(red);
    // A red brush with a green picture tells the layers apart: red must end up in `bgColorLayer`,
    // and green in the composed texture.
    right.ColorTexture = Plain(Color(0.f, 1.f, 0.f, 1.f));
    canvas.Paint(right, stampAt);
    EXPECT_TRUE(NearColor(PixelAt(shown, stampAt), Color(0.f, 1.f, 0.f, 1.f))) << "the picture lies over the base";
    EXPECT_TRUE(NearColor(PixelAt(canvas.bgColorLayer, stampAt), red));
    EXPECT_TRUE(NearColor(PixelAt(shown, farAway), Color::black));
}

TEST_F(PaintCanvasTest, SprayPaintsWhereTheNozzlePointsAfterTheBakeAndLeavesOpaqueBlackOut) {
    SceneObject& nozzle = SceneObject::Create("Nozzle");
    // The square spans −0.5 to 0.5, so a nozzle at x and y of 0.25 points at 0.25 + 0.5 = 0.75 in
    // texture coordinates.
    nozzle.SetPosition({0.25f, 0.25f, -1.f});
    SceneObject& square = PaintedSquare();
    auto& canvas = AddCanvas<StandardPaintCanvas_NoneFlip>(square);
    Activate(square);
    StanderdBrush_NoneFlip spray = Stamp<StanderdBrush_NoneFlip>(Color::black);
    spray.triggerTF = &nozzle;
    spray.paintRange = {5.f, 0.2f};
    const Vec2 aimed{0.75f, 0.75f}; // The square's texture runs from its bottom left at (−0.5, −0.5).
    EXPECT_FALSE(canvas.mBakedVertext);
    // The bake comes some time after activation; the extra 0.1 seconds carries the test past the
    // delay.
    StepSeconds(StandardPaintCanvas_NoneFlip::bakeDelaySeconds + 0.1f);
    // Asserted because the next line reads through the reference.
    ASSERT_TRUE(canvas.mBakedVertext);
    EXPECT_EQ(canvas.mBakedVertext->Width(), StandardPaintCanvas_NoneFlip::bakeSize);

    // The coordinate is left empty because the nozzle sets the aim here.
    canvas.Paint(spray, {});
    EXPECT_TRUE(NearColor(PixelAt(canvas.paintMainTexture, aimed), Color::white)) << "opaque black is left out";
    spray.SetColor(red);
    canvas.Paint(spray, {});
    const Color there = PixelAt(canvas.paintMainTexture, aimed);
    // Red over white keeps the red channel at 1 whatever the strength, while green falls as the
    // paint gets stronger. With a plain mix, green below 0.6 means a strength above 0.4.
    EXPECT_GT(there.r, 0.9f);
    EXPECT_LT(there.g, 0.6f) << "the spray is strongest at the centre of its cone";
    // This texel lies at (−0.25, −0.25) on the square, half a unit from the aim on both axes.
    EXPECT_TRUE(NearColor(PixelAt(canvas.paintMainTexture, {0.25f, 0.25f}), Color::white)) << "outside the cone";
    EXPECT_EQ(square.Get<MeshRenderer>()->materials.front()->GetTexture("_PaintTex"),
              AssetRef<Texture>(canvas.paintMainTexture));
}

TEST_F(PaintCanvasTest, BakesNeedAllThreePartsAndReadBackKeepsTheSize) {
    AssetRef<RenderTexture> target = RenderTexture::Create({512, 256});
    Graphics::Clear(target, red);
    const AssetRef<Material> bake = Material::Create("Cake/BakePaintUV");
    // With the mesh or the material missing, the call must return without touching the target,
    // which therefore stays red.
    RenderTextureUtils::BakeVertext2UV(nullptr, bake, target);
    RenderTextureUtils::BakeVertext2UV(Square(), nullptr, target);
    EXPECT_TRUE(NearColor(PixelAt(target, {0.5f, 0.5f}), red));
    const AssetRef<Texture> read = RenderTextureUtils::SaveRenderTex2Tex2D(target);
    EXPECT_EQ(read->Width(), 512);
    EXPECT_EQ(read->Height(), 256);
    // Column 300 exists in a 512 by 256 picture but not in a 256 by 512 one, so this also tells
    // the sides apart.
    EXPECT_TRUE(NearColor(read->GetPixel(300, 100), red));

    RenderTextureUtils::BakeVertext2UV(Square(), bake, target);
    EXPECT_FALSE(NearColor(PixelAt(target, {0.5f, 0.5f}), red)) << "a whole bake draws";
}

// Activation gets through and leaves the material in place, whereas painting or calling `Init`
// directly throws.
TEST_F(PaintCanvasTest, SmudgingIsNotWrittenYet) {
    SceneObject& square = PaintedSquare();
    auto& canvas = AddCanvas<SmudgeCanvas>(square);
    Activate(square);
    EXPECT_TRUE(canvas.paintSmudgeMaterial);
    StanderdBrush brush;
    EXPECT_THROW(canvas.Paint(brush, stampAt), std::logic_error);
    EXPECT_THROW(canvas.Init(), std::logic_error);
}

} // namespace
} // namespace velmora
