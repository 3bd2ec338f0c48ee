/*
 * Plays the first three orders with the advert banner switched on and checks that the item bar
 * stands clear of it. The script runs inside `Run`, pauses the first order to measure both
 * elements, then plays on. The measurements and the report are judged after the run has ended.
 */
#include "engine/scene/World.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "playtest/Driver.h"
#include "playtest/LevelPlayer.h"
#include "playtest/Playtest.h"
#include "playtest/RoomPlayer.h"
#include "screens/menu/GameMenuViewModel.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace velmora::playtest {
namespace {

/// The screen's rows, in pixels from the bottom, that an element's rectangle covers.
std::pair<float, float> ScreenRows(const SceneObject& element) {
    // Corners 0 and 2 lie opposite each other, so their heights bound the rectangle; sorting them
    // keeps the pair as bottom, then top.
    const auto& rect = *element.Get<RectTransform>();
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    const float bottom = WorldToScreenPoint(rect, corners[0]).y;
    const float top = WorldToScreenPoint(rect, corners[2]).y;
    return {std::min(bottom, top), std::max(bottom, top)};
}

// The banner lies over the bottom of the screen; the item bar, the step's buttons and the result's rise above it.
TEST(BannerPlayTest, TheFirstOrdersAreDecoratedAndPaidWithTheBannerOn) {
    TemporaryFolder folder;
    ASSERT_TRUE(WriteFileSafely(folder / "settings.json", R"({"adverts": {"banner": true}})"));
    Playtest run({.dataFolder = folder / "data", .configFile = folder / "settings.json"});
    // Filled in by the script through references. A script that ends before measuring leaves the
    // banner's top at 0, which fails the check after the run.
    float bannerTop = 0.f, trayBottom = 0.f;
    run.script = [&](Driver& driver, Report& report) {
        RoomPlayer room(driver);
        room.StartOrder();
        LevelPlayer first(driver, report.levels.emplace_back());
        first.PlayToStep(0);
        // The instance is tested first because the menu may not exist yet while the level is
        // loading.
        driver.WaitUntil([] { return GameMenuViewModel::instance && GameMenuViewModel::instance->ShowCakeTool(); },
                         10.f, "the item bar");
        driver.StepSeconds(1.f);
        const SceneObject* strip = World::Find("Banner/Strip");
        const SceneObject* tray = World::Find("ItemBar/Tray");
        // A failed assertion leaves just this script, not the test, so the checks below still run.
        ASSERT_TRUE(strip && tray) << "the banner and the item bar show";
        bannerTop = ScreenRows(*strip).second;
        trayBottom = ScreenRows(*tray).first;
        first.Play();
        // Counts from 1 because the first order has been played above, which makes three levels in
        // the report.
        for (int order = 1; order < 3; ++order) {
            room.StartOrder();
            LevelPlayer(driver, report.levels.emplace_back()).Play();
        }
        room.Reach();
    };
    ASSERT_EQ(run.Run(), 0) << run.Problem();
    EXPECT_GT(bannerTop, 0.f);
    // One pixel of slack allows for rounding in the conversion to screen points.
    EXPECT_GE(trayBottom, bannerTop - 1.f) << "the item bar stands on the banner";
    ASSERT_EQ(run.GetReport().levels.size(), 3u);
    for (const LevelRecord& level : run.GetReport().levels)
        EXPECT_EQ(level.stars, 3) << level.id;
    // The message is built only when the check fails, so `front` is not called on an empty list.
    EXPECT_TRUE(run.GetReport().errors.empty()) << run.GetReport().errors.front();
}

} // namespace
} // namespace velmora::playtest
