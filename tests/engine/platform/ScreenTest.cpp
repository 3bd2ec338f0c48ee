/*
 * Checks how a window's size becomes the screen that the game sees. Letterbox picks the largest
 * centred box of an allowed shape, and SetWindowSize stores the result, which Width, SafeArea and
 * FromWindow then answer from. Listeners hear of a change only when the screen itself changes, not
 * whenever the window does.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct LetterboxCase {
    const char* name;
    Vec2i window;
    // Left, top, width and height, not two corners.
    Box2i expected;
};

class Letterbox : public testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, KeepsTheShapeBetweenNineByTwentyAndThreeByFour) {
    EXPECT_EQ(Screen::Letterbox(GetParam().window), GetParam().expected);
}

// A 900 x 3000 window is too tall: 900 * 20 / 9 = 2000 rows are used and (3000 - 2000) / 2 = 500
// are left on either side. A 1500 x 1000 one is too wide: 1000 * 3 / 4 = 750 columns, with bars of
// 375. A width of 1001 allows 2224.4 rows, rounded to 2224. A window without area gives an empty
// box.
INSTANTIATE_TEST_SUITE_P(Screen, Letterbox,
                         testing::Values(LetterboxCase{"Portrait", {1080, 1920}, {0, 0, 1080, 1920}},
                                         LetterboxCase{"Narrowest", {900, 2000}, {0, 0, 900, 2000}},
                                         LetterboxCase{"Widest", {750, 1000}, {0, 0, 750, 1000}},
                                         LetterboxCase{"TallerGetsBars", {900, 3000}, {0, 500, 900, 2000}},
                                         LetterboxCase{"WiderGetsBars", {1500, 1000}, {375, 0, 750, 1000}},
                                         LetterboxCase{"RoundsToWholePixels", {1001, 3000}, {0, 388, 1001, 2224}},
                                         LetterboxCase{"Empty", {0, 1000}, {}}),
                         [](const auto& info) { return info.param.name; });

TEST(Screen, FollowsTheWindowAndMapsItsPixelsBottomUp) {
    int resized = 0;
    Screen::OnResized().Add([&] { ++resized; });
    EXPECT_EQ(Screen::Width(), Screen::defaultSize.x);

    Screen::SetWindowSize({1500, 1000}, 192.f);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(Screen::Width(), 750);
    EXPECT_EQ(Screen::Height(), 1000);
    EXPECT_EQ(Screen::Dpi(), 192.f);
    EXPECT_EQ(Screen::SafeArea(), (Box2{{0, 0}, {750, 1000}}));
    // Window rows count down and screen rows count up, so the top left corner of the picture, just
    // right of the 375 pixel bar, is (0, 1000).
    EXPECT_EQ(Screen::FromWindow({375, 0}), Vec2(0, 1000));
    EXPECT_EQ(Screen::FromWindow({1125, 1000}), Vec2(750, 0));

    Screen::SetWindowSize({1500, 1000}, 192.f);
    // An empty window is ignored, so the last usable screen stays in force.
    Screen::SetWindowSize({0, 0}, 192.f);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(Screen::Width(), 750);

    // A wider window gives the same screen with wider bars: nothing to lay out again.
    Screen::SetWindowSize({1700, 1000}, 192.f);
    EXPECT_EQ(resized, 1);
    // The bar is now (1700 - 750) / 2 = 475 wide, so the mapping has to follow the window even
    // though no listener was called.
    EXPECT_EQ(Screen::FromWindow({475, 0}), Vec2(0, 1000));
}

} // namespace
} // namespace velmora
