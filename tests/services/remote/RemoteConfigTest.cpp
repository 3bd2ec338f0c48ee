/*
 * Checks which configuration preset start-up chooses from stored remote values, and how long it
 * waits when none have been fetched. Remote values are read from Preferences under a common
 * prefix, so they have to be written before tracking starts.
 */
#include "services/remote/RemoteConfig.h"
#include "engine/platform/Preferences.h"
#include "flow/settings/GameConfig.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {
namespace {

using RemoteConfigTest = ServicesTest;

TEST_F(RemoteConfigTest, StartUpPicksThePresetFromRemoteValuesOverThePackagedOnes) {
    struct Case {
        std::map<std::string, std::string> remote;
        int version;
        bool buildSystem;
        int gap;
    };
    // Without a usable confversion the choice falls to last_confversion, as 1079 gives way to 1082
    // and 1084 to 1080. When both are unusable, including text such as "10x", the result is 1083.
    // Empty values count as absent and give the packaged 1081. A single value such as
    // interstitial_timer overrides its preset.
    const std::vector<Case> cases{
        {{}, 1081, true, 22},
        {{{"confversion", "1082"}, {"room_upgrade", "0"}, {"interstitial_timer", "30"}}, 1082, false, 30},
        {{{"confversion", "1079"}, {"last_confversion", "1082"}}, 1082, true, 15},
        {{{"confversion", "0"}, {"last_confversion", "0"}}, 1083, false, 22},
        {{{"confversion", "1084"}, {"last_confversion", "1080"}}, 1080, false, 22},
        {{{"confversion", ""}, {"room_upgrade", ""}}, 1081, true, 22},
        {{{"confversion", "10x"}, {"last_confversion", "1x"}}, 1083, false, 22},
    };
    for (const Case& test : cases) {
        // A fresh engine for each case keeps the remote values of one from reaching the next.
        engine.reset();
        engine.emplace(EngineOptions{});
        for (const auto& [key, value] : test.remote)
            Preferences::SetString(std::string(RemoteConfig::prefPrefix) + key, value);
        // Set to the opposite of the expected result, so the check passes only if start-up really
        // writes the flag.
        GameConfig::enableBuildSystem = !test.buildSystem;
        StartTracking();
        EXPECT_EQ(BrightcaskHelper::ab_confversion, test.version) << test.version;
        EXPECT_EQ(GameConfig::enableBuildSystem, test.buildSystem) << test.version;
        EXPECT_EQ(AdsManager::InterstitialGapTime, test.gap) << test.version;
    }
}

TEST_F(RemoteConfigTest, StartUpWaitsThreeSecondsForRemoteValues) {
    // Marks the remote values as not yet fetched, which is what makes start-up wait. The checks at
    // 2.9 and 3.1 seconds bracket the limit.
    Preferences::SetInt(std::string(RemoteConfig::remoteConfigInitKey), 0);
    BrightcaskHelper::Configure("", "", {}, "", "");
    BrightcaskHelper::Init("1234", "0123456789abcdef");
    StepSeconds(2.9f);
    EXPECT_FALSE(BrightcaskHelper::isInit);
    StepSeconds(0.2f);
    EXPECT_TRUE(BrightcaskHelper::isInit);
}

} // namespace
} // namespace velmora
