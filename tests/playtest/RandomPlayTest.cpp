#include "engine/core/Json.h"
#include "playtest/Driver.h"
#include "playtest/LevelPlayer.h"
#include "playtest/Playtest.h"
#include "playtest/RandomPlayer.h"
#include "playtest/RoomPlayer.h"
#include "services/consent/Gdpr.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora::playtest {
namespace {

/// Where random play begins, under which settings, with which seed.
struct RandomStart {
    const char* name;
    /// 0 begins on the first screen of a new start; otherwise this level is ordered from the room.
    int level;
    /// The step, counted from 0, that the preferred items lead up to before the random presses begin.
    int step;
    const char* settings;
    uint32_t seed;
};

constexpr const char* defaults = "{}";
constexpr const char* adverts = R"({"adverts": {"rewarded": true, "interstitial": true, "banner": true}})";
/// The automatic player's paint can starts low on the cake, where the item bar lies once the banner has raised it.
constexpr const char* interstitials = R"({"adverts": {"rewarded": true, "interstitial": true}})";
constexpr const char* offline = R"({"device": {"network": "offline"}})";
constexpr const char* consent = R"({"device": {"consent": "10"}})";

/// A minute of game time: long enough to open every screen a few taps away, short enough for the sanitizers.
constexpr int randomFrames = 3600;

class RandomPlayTest : public testing::TestWithParam<RandomStart> {
protected:
    PlayOptions Options(PlayStyle style) const {
        return {.dataFolder = folder / "data", .configFile = folder / "settings.json", .style = style};
    }

    TemporaryFolder folder;
};

void PlayRandomlyFor(Driver& driver, int frames) {
    RandomPlayer player;
    for (int frame = 0; frame < frames; ++frame) {
        player.Act(driver);
        driver.Step();
    }
    driver.GetHand().Up();
    driver.Step();
}

// Whatever random presses did to the save and the preferences, the next start still leads to a finished order.
TEST_P(RandomPlayTest, RandomPressesBreakNothingAndAnOrderIsStillFinishedAfterwards) {
    const RandomStart& start = GetParam();
    ASSERT_TRUE(WriteFileSafely(folder / "settings.json", start.settings));
    // From a level, the preferred items lead up to the step, and the random presses take over there.
    PlayOptions random = Options(start.level != 0 ? PlayStyle::Best : PlayStyle::Random);
    random.seed = start.seed;
    random.frames = randomFrames;
    if (start.level != 0)
        random.level = start.level;
    Playtest shaken(random);
    if (start.level != 0)
        shaken.script = [&start](Driver& driver, Report& report) {
            RoomPlayer(driver).StartOrder();
            LevelPlayer(driver, report.levels.emplace_back()).PlayToStep(start.step);
            PlayRandomlyFor(driver, randomFrames);
        };
    ASSERT_EQ(shaken.Run(), 0) << shaken.Problem();
    EXPECT_TRUE(shaken.GetReport().errors.empty()) << shaken.GetReport().errors.front();
    if (start.settings == consent) {
        const auto preferences = ReadFile(folder / "data" / "preferences.json");
        ASSERT_TRUE(preferences);
        EXPECT_EQ(ParseJson(*preferences).value(std::string(Gdpr::IsEUName), 0), 1) << "the consent scene was shown";
    }

    Playtest after(Options(PlayStyle::Best));
    ASSERT_EQ(after.Run(), 0) << after.Problem();
    ASSERT_EQ(after.GetReport().levels.size(), 1u);
    EXPECT_GE(after.GetReport().levels[0].stars, 1);
    EXPECT_TRUE(after.GetReport().errors.empty()) << after.GetReport().errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, RandomPlayTest,
    testing::Values(RandomStart{"Room", 0, 0, defaults, 1}, RandomStart{"RoomWithAdverts", 0, 0, adverts, 2},
                    RandomStart{"RoomOffline", 0, 0, offline, 3}, RandomStart{"ConsentScene", 0, 0, consent, 4},
                    RandomStart{"Shape", 1005, 0, defaults, 5}, RandomStart{"Cream", 1001, 0, adverts, 6},
                    RandomStart{"Placement", 1006, 0, consent, 7}, RandomStart{"Sprinkle", 1004, 1, offline, 8},
                    RandomStart{"Paint", 1011, 0, interstitials, 9}, RandomStart{"Stencil", 1026, 0, offline, 10},
                    RandomStart{"RoomAnotherSeed", 0, 0, defaults, 11},
                    RandomStart{"ConsentSceneAnotherSeed", 0, 0, consent, 12}),
    [](const testing::TestParamInfo<RandomStart>& info) { return std::string(info.param.name); });

// A million frames of random play, asked for by hand, once stopped short as a stuck run.
TEST(RandomPlayBudget, TheFramesAskedForNeverCountAsStuck) {
    for (const int frames : {0, 1'000'000, std::numeric_limits<int>::max()}) {
        const int64_t orders = Driver::FrameBudget({.count = 36, .frames = frames});
        EXPECT_EQ(Driver::FrameBudget({.style = PlayStyle::Random, .frames = frames}), orders + frames) << frames;
        EXPECT_GT(orders, 60 * 60 * 60) << "an hour of orders is no sign of a stuck run";
    }
}

} // namespace
} // namespace velmora::playtest
