/*
 * Checks the figures of a small hand-made record, where the two slowest frames are loads, and then
 * those of an empty one.
 */
#include "playtest/Report.h"

#include <gtest/gtest.h>

namespace velmora::playtest {
namespace {

TEST(ReportTest, TheWorstSteadyFrameLeavesSceneLoadsAside) {
    FrameRecord record;
    const struct {
        float frameMs;
        bool load;
        int triangles;
    } frames[] = {{9.f, false, 100}, {900.f, true, 40}, {250.f, true, 30}, {31.f, false, 60}, {12.f, false, 80}};
    for (const auto& frame : frames)
        record.Add({.frameMs = frame.frameMs, .drawMs = 4.f}, {.drawCalls = 3, .triangles = frame.triangles},
                   frame.load);
    Json json;
    record.WriteTo(json);
    EXPECT_EQ(json["frameMs"]["max"], 900.f);
    EXPECT_EQ(json["frameMs"]["maxOutsideLoads"], 31.f);
    // Sorted, the times are 9, 12, 31, 250 and 900, and the third is the median.
    EXPECT_EQ(json["frameMs"]["median"], 31.f);
    // Logic time is the frame time less the 4 ms of drawing: 31 - 4 = 27.
    EXPECT_EQ(json["logicMs"]["median"], 27.f);
    EXPECT_EQ(json["triangles"], 100);
    EXPECT_EQ(record.Frames(), 5);

    Json none;
    FrameRecord().WriteTo(none);
    EXPECT_EQ(none["frameMs"], Json::object());
}

} // namespace
} // namespace velmora::playtest
