/*
 * Checks that a window fails cleanly without a display, and that a headless one brings up a
 * graphics device and sizes the screen with no display at all. The device lives as long as its
 * window, so the tests look at Current() before and after.
 */
#include "engine/platform/Window.h"
#include "engine/platform/Screen.h"
#include "engine/render/GraphicsDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora {
namespace {

TEST(Window, WithoutADisplayItSaysSoInOneLine) {
    // SDL-style display discovery aside, these two variables name the X11 and Wayland displays;
    // both must go, or a desktop machine would open a real window.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    try {
        Window window(WindowOptions{});
        ADD_FAILURE() << "a window opened without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("there is no display"));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("\n")));
    }
    // The constructor threw, so no destructor of Window ran; nothing half built may stay
    // registered.
    EXPECT_EQ(Window::Current(), nullptr);
    EXPECT_EQ(GraphicsDevice::Current(), nullptr);
}

TEST(Window, HeadlessItKeepsTheScreenAtItsSize) {
    {
        Window window(WindowOptions{.headless = true});
        EXPECT_EQ(window.DrawableSize(), Screen::defaultSize);
        EXPECT_EQ(Screen::Width(), Screen::defaultSize.x);
        EXPECT_NE(GraphicsDevice::Current(), nullptr);
    }
    // The inner scope has destroyed the first window, and its device must be gone before the next
    // is made.
    EXPECT_EQ(GraphicsDevice::Current(), nullptr);
    Window wide(WindowOptions{.size = {800, 600}, .headless = true});
    // 800 x 600 is wider than 3:4, so the width becomes 600 * 3 / 4 = 450.
    EXPECT_EQ(Screen::Width(), 450) << "letterboxed like a window";
    EXPECT_EQ(Screen::Height(), 600);
}

} // namespace
} // namespace velmora
