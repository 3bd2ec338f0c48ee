#include "engine/platform/Screen.h"
#include "screens/result/AccountView.h"
#include "screens/reward/RewardDisplay.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using ResultFitTest = EngineTest;

// How much the photo frame and the reward's model and cake grow on screens taller than 4 : 3, and the tablet's own.
TEST_F(ResultFitTest, ThePhotoAndTheRewardGrowWithTallScreensAndTabletsHaveTheirOwnFrame) {
    struct Case {
        Vec2i size;
        float photo;
        float display;
    };
    const std::vector<Case> cases{
        {{1080, 1920}, 1.1333333f, 1.1333333f}, // 9:16: (16 / 9) / (4 / 3) eased by 0.85 for both
        {{1080, 2400}, 1.4166667f, 1.4166667f}, // 9:20
        {{1000, 1500}, 1.125f, 1.0125f},        // 2:3: eased by 0.85 it would shrink, so the photo keeps r
        {{1536, 2048}, 0.9f, 1.f},              // 3:4, a tablet
    };
    for (const Case& c : cases) {
        Screen::SetWindowSize(c.size, Screen::defaultDpi);
        EXPECT_NEAR(AccountView::PhotoFitFactor(), c.photo, 1e-5f) << c.size.x << " x " << c.size.y;
        EXPECT_NEAR(RewardDisplay::DisplayFitFactor(), c.display, 1e-5f) << c.size.x << " x " << c.size.y;
    }
}

} // namespace
} // namespace velmora
