#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "services/ServicesTest.h"
#include "services/popups/FiveStarRate.h"
#include "services/popups/RealNameAuthentication.h"

#include <fmt/core.h>

namespace velmora {
namespace {

using PopupsTest = ServicesTest;

TEST_F(PopupsTest, BothPopupsTakeThemselvesAwayOnTheirFirstFrameAndStoreNothing) {
    for (const char* component : {"FiveStarRate", "RealNameAuthentication"}) {
        Preferences::DeleteAll();
        SceneObject& popup = Spawn(fmt::format(R"({{"name": "popup", "{}": {{}}}})", component));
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

} // namespace
} // namespace velmora
