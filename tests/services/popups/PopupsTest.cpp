/*
 * Checks two popups that remove themselves as soon as they run, and the reward rule that one of
 * them still carries. The first test spawns them normally and looks for stored traces. The second
 * keeps the popup inactive and calls its handler directly with different stored dates, then
 * compares events, visible children, preferences and library calls.
 */
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "services/ServicesTest.h"
#include "services/popups/FiveStarRate.h"
#include "services/popups/RealNameAuthentication.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <ctime>

namespace velmora {
namespace {

using PopupsTest = ServicesTest;

TEST_F(PopupsTest, BothPopupsTakeThemselvesAwayOnTheirFirstFrameAndStoreNothing) {
    for (const char* component : {"FiveStarRate", "RealNameAuthentication"}) {
        Preferences::DeleteAll();
        SceneObject& popup = Spawn(fmt::format(R"({{"name": "popup", "{}": {{}}}})", component));
        // The reference turns false when its object is destroyed, which makes it a valid way to
        // ask about a popup that may be gone.
        const Ref<SceneObject> held = &popup;
        Step(2);
        EXPECT_FALSE(held) << component;
        for (const char* key :
             {"FiveStartRewardTime", "IsGetReward", "IsAuthenticationSuccess", "AuthenticationSuccessDate"})
            EXPECT_FALSE(Preferences::Has(key)) << component << " " << key;
    }
    EXPECT_FALSE(FiveStarRate::IsShowRate());
    EXPECT_FALSE(RealNameAuthentication::IsShow());
}

/// The real-name popup's reward rule, on a popup that never started, as its handlers would find it.
TEST_F(PopupsTest, AVerifiedPlayerIsRewardedFromTheNextDayOn) {
    // The stored text is the date of the first successful check, and isclick tells a tap on the
    // reward from a plain success. The last four flags are the expected state of the tips child,
    // the reward child, the collected mark and whether the library was called.
    struct Case {
        std::string stored;
        bool isclick;
        std::vector<std::string> events;
        bool tips, reward, collected, message;
    };
    // Formats local time the way the popup stores it. A negative count gives a future date: -1 is
    // this time tomorrow.
    const auto text = [](int daysAgo) {
        const std::time_t when = std::time(nullptr) - daysAgo * 86400;
        std::tm local{};
        localtime_r(&when, &local);
        return fmt::format("{:%Y-%m-%d %H:%M:%S}", local);
    };
    // With no date, success is reported and the tips show. On the same day a tap brings a message
    // but no reward. A date in the future earns nothing either, and a date from yesterday offers
    // the reward, which a tap then collects.
    const std::vector<Case> cases{
        {"", false, {"certification 3"}, true, false, false, false},
        {text(0), true, {}, true, false, false, true},
        {text(-1), false, {}, true, false, false, false},
        {text(1), false, {}, false, true, false, false},
        {text(1), true, {"certification 2"}, false, false, true, false},
    };
    StartTracking();
    for (const Case& test : cases) {
        Preferences::DeleteAll();
        library.calls.clear();
        // Spawned inactive, since an active popup would take itself away on its first frame before
        // the handler could be tried.
        SceneObject& popup = Spawn(R"({"name": "popup", "active": false, "RealNameAuthentication": {"tips": "tips",
            "getReward": "reward"}, "children": [{"name": "tips"}, {"name": "reward"}]})");
        RealNameAuthentication& real = *popup.Get<RealNameAuthentication>();
        if (!test.stored.empty())
            Preferences::SetString(RealNameAuthentication::AuthenticationSuccessDate, test.stored);
        real.IsAuthentication = true;
        real.DoAuthenticationSuccess(test.isclick);
        EXPECT_EQ(TakeEvents(), test.events) << test.stored;
        EXPECT_EQ(popup.Find("tips")->IsActiveSelf(), test.tips) << test.stored;
        EXPECT_EQ(popup.Find("reward")->IsActiveSelf(), test.reward) << test.stored;
        EXPECT_EQ(Preferences::GetInt(RealNameAuthentication::IsGetReward), test.collected ? 1 : 0) << test.stored;
        EXPECT_EQ(!library.calls.empty(), test.message) << test.stored;
        // Holds in the first case too, where no date was stored beforehand, so the handler must
        // have written it.
        EXPECT_EQ(Preferences::GetString(RealNameAuthentication::AuthenticationSuccessDate).empty(), false);
        popup.DestroyNow();
    }
}

} // namespace
} // namespace velmora
