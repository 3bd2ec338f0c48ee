/*
 * Checks when the pacer says the next frame is due and how long it says the last one took. The
 * tests pass made-up times to BeginFrame, so nothing sleeps and the results are exact.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using std::chrono::milliseconds;

struct PaceCase {
    const char* name;
    std::vector<int> startsMs;  ///< When each frame begins.
    // Holds one entry for each in startsMs, since the test walks both lists by the same index.
    std::vector<int> nextDueMs; ///< When the pacer then says the next one is due.
};

class Pacing : public testing::TestWithParam<PaceCase> {};

// At 50 frames a second a frame lasts 20 ms.
TEST_P(Pacing, KeepsToTheGridAndStartsAfreshAfterAStall) {
    FramePacer pacer(50);
    // The clock's epoch; only distances from it matter here.
    const FramePacer::Clock::time_point zero;
    for (size_t frame = 0; frame < GetParam().startsMs.size(); ++frame) {
        pacer.BeginFrame(zero + milliseconds(GetParam().startsMs[frame]));
        EXPECT_EQ(pacer.NextFrame(), zero + milliseconds(GetParam().nextDueMs[frame])) << "frame " << frame;
    }
}

// A start at 23 was due at 20, so the next stays due at 40, not 43. A start at 75 was due at 40,
// more than a whole frame late, so the grid begins again there and the next is due at 95.
INSTANTIATE_TEST_SUITE_P(FramePacer, Pacing,
                         testing::Values(PaceCase{"OnTime", {0, 20, 40}, {20, 40, 60}},
                                         PaceCase{"SlightlyLateStaysOnTheGrid", {0, 23, 41}, {20, 40, 60}},
                                         PaceCase{"AStallRestarts", {0, 20, 75, 95}, {20, 40, 95, 115}}),
                         [](const auto& info) { return info.param.name; });

TEST(FramePacer, MeasuresTheLastFrame) {
    FramePacer pacer(60);
    const FramePacer::Clock::time_point zero;
    // The first frame has none before it to measure from, so it gives 0.
    EXPECT_EQ(pacer.BeginFrame(zero + milliseconds(5)), 0.f);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(zero + milliseconds(30)), 0.025f);
}

} // namespace
} // namespace velmora
