/*
 * Runs the showcase scene headless and checks it both by its pixels and by how it answers to
 * touches. The fixture loads the scene and steps it before a test begins, and its helpers turn
 * canvas points into pixels so that the same points serve different screen sizes. The
 * parameterised tests check the drawing on three screens. The others, on the phone's size, drag
 * and flick the list and press a link and a button.
 */
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "support/DrawingTest.h"

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr Vec2i phone{540, 960};

/// The showcase scene drawn offscreen, on a phone's screen unless told otherwise; the canvas is 1080 units wide.
class InterfaceDrawingTest : public EngineTest {
protected:
    // The base class opens the window at the size given here, and the helpers measure by the same
    // size. Two steps after loading let the scene start before a test looks at it.
    explicit InterfaceDrawingTest(Vec2i size = phone)
        : EngineTest(WindowOptions{.size = size, .headless = true}), screen(size) {
        World::LoadScene("InterfaceShowcase");
        Step(2);
    }

    // Canvas points count from the screen's centre. On the phone a unit is half a pixel, so (60,
    // -580) becomes (270 + 30, 480 - 290) = (300, 190).
    Vec2 ScreenOf(Vec2 canvasPoint) const {
        return Vec2(screen) * 0.5f + canvasPoint * (static_cast<float>(screen.x) / 1080.f);
    }
    Color At(const Image& image, Vec2 canvasPoint) const {
        const Vec2 pixel = ScreenOf(canvasPoint);
        return image.GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }
    static void Keep(const Image& image, std::string_view name) {
        // Pictures are written just when the environment variable names a folder; an ordinary run
        // leaves no files behind.
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            image.SavePng(Path(folder) / (std::string(name) + ".png"));
    }

    Vec2i screen;
};

// Counts over whole pixels: the lower bounds round down and the upper ones up, so a pixel the
// region touches in part is included. The corner in from must be the lower left one.
int CountPixels(const Image& image, Vec2 from, Vec2 to, const std::function<bool(Color)>& accept) {
    int count = 0;
    for (int y = FloorToInt(from.y); y < CeilToInt(to.y); ++y)
        for (int x = FloorToInt(from.x); x < CeilToInt(to.x); ++x)
            count += accept(image.GetPixel(x, y)) ? 1 : 0;
    return count;
}

// Slightly below full white, so that small rounding in the colours does not matter, while the
// blended edges of letters mostly drop out.
bool IsWhite(Color color) {
    return color.r > 0.97f && color.g > 0.97f && color.b > 0.97f;
}

/// The same screen at other sizes and shapes: the narrowest allowed, and twice the phone's pixels.
class InterfaceShapeTest : public InterfaceDrawingTest, public testing::WithParamInterface<Vec2i> {
protected:
    InterfaceShapeTest() : InterfaceDrawingTest(GetParam()) {}
};

TEST_P(InterfaceShapeTest, PanelsButtonsTextAndAClippedListDraw) {
    const Image shot = Graphics::Screenshot();
    Keep(shot, fmt::format("interface-showcase-{}x{}", screen.x, screen.y));
    ASSERT_EQ(shot.width, screen.x);
    const float pixelsPerUnit = static_cast<float>(screen.x) / 1080.f;
    EXPECT_TRUE(NearColor(At(shot, {-530, 940}), *Color::FromHex("#FFF6E9"))) << "the background";
    const Color button = At(shot, {60, -580});
    EXPECT_GT(button.g, button.r + 0.3f) << "the mint button's body: " << button.ToHex();
    const int labelPixels = CountPixels(shot, ScreenOf({110, -640}), ScreenOf({270, -540}), IsWhite);
    // The count grows with the area of a pixel's share of the canvas, hence the square: 600 at
    // 1080 pixels wide, 150 on the phone.
    EXPECT_GT(static_cast<float>(labelPixels), 600.f * pixelsPerUnit * pixelsPerUnit) << "the button's white label";
    // The two points are 23 units apart in one column, and the viewport's lower edge lies between
    // them.
    EXPECT_GT(At(shot, {250, -262}).b, 0.97f) << "the card that the viewport shows in part";
    EXPECT_LT(At(shot, {250, -285}).b, 0.95f) << "and the part below the viewport, which it clips away";
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceShapeTest, testing::Values(phone, Vec2i(720, 1600), Vec2i(1080, 1920)),
                         [](const testing::TestParamInfo<Vec2i>& info) {
                             // The names become part of the test names, where GoogleTest accepts
                             // letters, digits and underscores and needs each to be unique.
                             return fmt::format("Screen{}x{}", info.param.x, info.param.y);
                         });

TEST_F(InterfaceDrawingTest, TheListScrollsByDragAndSettlesWithinItsEnds) {
    const SceneObject& viewport = *World::Find("panel/viewport");
    const ScrollRect& list = *viewport.Get<ScrollRect>();
    const RectTransform& content = *list.content;
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1.f) << "the list starts at its top";

    Vec2 finger = ScreenOf({0, 0});
    Input::InjectPointerDown(0, finger);
    Step();
    // Twelve moves of 40 pixels make 480, or 960 canvas units, enough to pull the list past its
    // end. Each move gets a frame of its own, so it arrives as a drag and not as one jump.
    for (int frame = 0; frame < 12; ++frame) {
        finger.y += 40.f;
        Input::InjectPointerMove(0, finger);
        Step();
    }
    Input::InjectPointerUp(0, finger);
    Step();
    const float released = content.AnchoredPosition().y;
    EXPECT_GT(released, 400.f) << "the content follows the finger, less where it is pulled beyond its end";
    StepSeconds(2.f);
    const float rest = content.AnchoredPosition().y;
    // How far the content can move: its height less the viewport's. At rest the offset equals
    // this, and the normalized position, 1 at the top, is 0.
    const float room = content.Size().y - viewport.Get<RectTransform>()->Size().y;
    EXPECT_NEAR(rest, room, 1.f) << "pulled past its end, it springs back to the end";
    EXPECT_NEAR(list.NormalizedPosition().y, 0.f, 1e-3f);
    Keep(Graphics::Screenshot(), "interface-showcase-scrolled");

    // A short flick keeps moving after the release, then slows to a stop.
    const float before = content.AnchoredPosition().y;
    finger = ScreenOf({0, 0});
    Input::InjectPointerDown(0, finger);
    Step();
    for (int frame = 0; frame < 4; ++frame) {
        // Goes back the other way, from the end into the list, so that the content has room to run
        // on after the release.
        finger.y -= 30.f;
        Input::InjectPointerMove(0, finger);
        Step();
    }
    Input::InjectPointerUp(0, finger);
    Step();
    const float atRelease = content.AnchoredPosition().y;
    StepSeconds(1.5f);
    EXPECT_LT(content.AnchoredPosition().y, atRelease - 20.f) << "inertia carries it on";
    EXPECT_LT(atRelease, before);
    // Compared with zero, EXPECT_FLOAT_EQ leaves practically no tolerance, so a velocity that
    // merely fades towards zero would fail. It has to be set to rest.
    EXPECT_FLOAT_EQ(list.Velocity().y, 0.f) << "and it comes to rest";
}

TEST_F(InterfaceDrawingTest, LinksAndButtonsAnswerWherePressed) {
    const Text& intro = *World::Find("panel/intro")->Get<Text>();
    // These are screen pixels, not canvas points, so they hold for the phone's size alone. Both
    // are on the same height, one on the link and one beside it.
    EXPECT_EQ(intro.LinkAtScreenPoint({385, 702}), "https://example.test/help");
    EXPECT_EQ(intro.LinkAtScreenPoint({120, 702}), "");

    int clicks = 0;
    World::Find("panel/play")->Get<Button>()->onClick.Add([&clicks] { ++clicks; });
    // The middle of the region where the drawing test counts the label's white pixels, so the
    // press must reach the button through its label. Down and up take a frame each.
    Input::InjectPointerDown(0, ScreenOf({190, -590}));
    Step();
    Input::InjectPointerUp(0, ScreenOf({190, -590}));
    Step();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace velmora
