/*
 * Feeds injected mouse input to the paint drivers and reads the result from the canvases on a
 * square in the middle of the view. A press or move is injected first, and the next engine step
 * lets the driver act on it. The tests tell apart drivers that paint while the button is held from
 * the one that needs the press itself to hit the object, and check which canvas gets which brush.
 */
#include "authoring/drivers/PaintDrivers.h"
#include "authoring/canvas/CanvasTest.h"
#include "authoring/canvas/FliudPaintCanvas.h"
#include "authoring/drivers/NoneFilpDraw.h"
#include "engine/platform/Input.h"

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};
constexpr Color green{0.f, 1.f, 0.f, 1.f};
/// The middle of the screen, where the square stands, and a corner where nothing does.
constexpr Vec2 onSquare{36.f, 64.f};
constexpr Vec2 offSquare{2.f, 2.f};
constexpr Vec2 squareMiddle{0.5f, 0.5f};

class PaintDriversTest : public CanvasTest {
protected:
    PaintDriversTest() {
        AddCamera().Object().tag = "MainCamera";
        square = &PaintedSquare();
        // Moved along z alone, so its middle stays in the middle of the screen and a press at
        // `onSquare` meets texture coordinate (0.5, 0.5).
        square->SetPosition({0.f, 0.f, 2.f});
    }

    template <class Brush>
    static void Colour(Brush& brush, Color color) {
        brush.SetColor(color);
        brush.SetScale(0.2f);
    }

    // Leaves the button down, so a later move counts as a drag until the test injects a release.
    void Press(Vec2 at) {
        Input::InjectMouseMove(at);
        Input::InjectMouseButton(0, true);
        Step();
    }

    SceneObject* square = nullptr;
};

TEST_F(PaintDriversTest, PaintMainPaintsOnlyTheFirstCanvasUnderTheMouse) {
    auto& first = AddCanvas<StandardPaintCanvas>(*square);
    // Sits on the same object as the first canvas, so the pointer hits both and the driver has to
    // choose.
    auto& second = AddCanvas<StandardPaintCanvas>(*square);
    Activate(*square);
    auto& driver = SceneObject::Create("Driver").Add<PaintMain>();
    Colour(driver.brush, red);
    Press(offSquare);
    EXPECT_TRUE(NearColor(PixelAt(first.paintMainTexture, squareMiddle), Color::white));
    // The press began off the square, yet dragging onto it paints: this driver goes by the held
    // button.
    Input::InjectMouseMove(onSquare);
    Step();
    EXPECT_TRUE(NearColor(PixelAt(first.paintMainTexture, squareMiddle), red));
    EXPECT_TRUE(NearColor(PixelAt(second.paintMainTexture, squareMiddle), Color::white));
}

TEST_F(PaintDriversTest, HeightPaintGivesEachMapItsBrushAndLeavesTheFluidAlone) {
    auto& colour = AddCanvas<StandardPaintCanvas>(*square);
    auto& height = AddCanvas<HeightPaintCanvas>(*square);
    auto& normal = AddCanvas<NormalPaintCanvas>(*square);
    auto& fluid = AddCanvas<FliudPaintCanvas>(*square);
    Activate(*square);
    auto& driver = SceneObject::Create("Driver").Add<HeightPaint>();
    Colour(driver.stanBrush, red);
    Colour(driver.heightBrush, green);
    Colour(driver.normalBrush, red);
    driver.normalBrush.NormalBlend = 1.f;
    driver.normalBrush.BrushNormalTexture = Plain(Color(1.f, 0.5f, 0.5f, 1.f));
    Press(onSquare);
    EXPECT_TRUE(NearColor(PixelAt(colour.paintMainTexture, squareMiddle), red));
    // Alpha is left out of the comparison because, beside a fluid canvas, the height map's alpha
    // starts at 0 and tells the amount of liquid.
    EXPECT_TRUE(NearColor(PixelAt(height.paintHeightTexture, squareMiddle).WithAlpha(1.f), green));
    EXPECT_TRUE(NearColor(PixelAt(normal.paintNormalTexture, squareMiddle), Color(1.f, 0.5f, 0.5f, 1.f)));
    // The driver stamped the height map, but a stamp without a paint start does not set the liquid
    // flowing.
    EXPECT_FALSE(fluid.enabledFluid);
}

TEST_F(PaintDriversTest, FliudPaintStartsTheFlowOnlyWithAPressOnTheObject) {
    AddCanvas<StandardPaintCanvas>(*square);
    AddCanvas<HeightPaintCanvas>(*square);
    AddCanvas<NormalPaintCanvas>(*square);
    auto& fluid = AddCanvas<FliudPaintCanvas>(*square);
    Activate(*square);
    auto& driver = SceneObject::Create("Driver").Add<FliudPaint>();
    Colour(driver.stanBrush, red);
    Press(offSquare);
    // The button is still down from the miss, so the pointer arrives on the square with no new
    // press.
    Input::InjectMouseMove(onSquare);
    Step();
    EXPECT_FALSE(fluid.enabledFluid) << "the press missed";
    // Without this release the next `Press` would find the button already down and would not be a
    // new press.
    Input::InjectMouseButton(0, false);
    Step();
    Press(onSquare);
    EXPECT_TRUE(fluid.enabledFluid);
    // The colour handed on at the start of the flow is that of the standard brush.
    EXPECT_EQ(fluid.lastPaintedColor, red);
}

TEST_F(PaintDriversTest, TheSprayNozzleStandsOneUnitBeforeTheScreenWhateverTheDepth) {
    SceneObject& nozzle = SceneObject::Create("Nozzle");
    Activate(*square);
    SceneObject& sprayer = SceneObject::Create("Sprayer");
    // Kept inactive until the nozzle is assigned, so that the component does not start without it.
    sprayer.SetActive(false);
    auto& spray = sprayer.Add<NoneFilpDraw>();
    spray.brush.triggerTF = &nozzle;
    Activate(sprayer);
    Press(onSquare);
    // No level has been set up here, so this error is expected and is claimed before the position
    // checks.
    EXPECT_TRUE(errors.Take("needs a level"));
    // The square stands at z = 2, but the nozzle must stay at its fixed depth and not follow the
    // surface that was hit.
    EXPECT_NEAR(nozzle.Position().z, NoneFilpDraw::nozzleDepth, 1e-5f);
    EXPECT_NEAR(nozzle.Position().x, 0.f, 0.05f);
}

} // namespace
} // namespace velmora
