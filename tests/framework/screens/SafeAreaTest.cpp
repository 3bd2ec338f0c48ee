/*
 * Checks the safe area at two window sizes: 1080 by 2160 loses 100 pixels at each end (2160 - 1960
 * = 200), while 1080 by 1920 is left whole.
 */
#include "framework/screens/SafeArea.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using SafeAreaTest = EngineTest;

TEST_F(SafeAreaTest, ATallScreenWithoutACutOutIsGivenOneAtEachEnd) {
    Screen::SetWindowSize({1080, 2160}, Screen::defaultDpi);
    EXPECT_TRUE(SafeAreaUGUI::IsIphoneXSeries());
    const Box2 tall = SafeAreaUGUI::ComputeSafeArea();
    EXPECT_EQ(tall.min.y, 100.f);
    EXPECT_EQ(tall.Size().y, 1960.f);
    // Both answers must follow the resize and not stay with the first window.
    Screen::SetWindowSize({1080, 1920}, Screen::defaultDpi);
    EXPECT_FALSE(SafeAreaUGUI::IsIphoneXSeries());
    EXPECT_EQ(SafeAreaUGUI::ComputeSafeArea().Size(), Vec2(1080.f, 1920.f));
}

} // namespace
} // namespace velmora
