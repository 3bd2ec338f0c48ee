#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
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

// The reveal shows the one kind of its reward, a little smaller on a tablet, where the video shrinks most.
TEST_F(ResultFitTest, TheRevealShowsOneKindAndATabletShowsItSmaller) {
    RewardDisplay& display = SceneObject::Create("Display").Add<RewardDisplay>();
    display.getShowRoot = &SceneObject::Create("GetShowRoot", &display.Object());
    for (const char* kind : {"GetIcon", "3DObjRoot", "CakeRoot", "VideoRoot"})
        SceneObject::Create(kind, display.getShowRoot.Get());
    const auto shown = [&display] {
        std::vector<float> scales;
        for (const auto& child : display.getShowRoot->Children())
            scales.push_back(child->IsActiveSelf() ? child->LocalScale().x : 0.f);
        return scales;
    };
    struct Case {
        Vec2i size;
        int kind;
        std::vector<float> scales;
    };
    const std::vector<Case> cases{
        {{1080, 1920}, 1, {0.f, 1.f, 0.f, 0.f}},   {{1080, 1920}, 3, {0.f, 0.f, 0.f, 1.f}},
        {{1536, 2048}, 0, {0.85f, 0.f, 0.f, 0.f}}, {{1536, 2048}, 2, {0.f, 0.f, 0.85f, 0.f}},
        {{1536, 2048}, 3, {0.f, 0.f, 0.f, 0.75f}}, {{1080, 1920}, 4, {0.f, 0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        Screen::SetWindowSize(c.size, Screen::defaultDpi);
        display.SetGetShowActive(c.kind);
        EXPECT_EQ(shown(), c.scales) << c.size.x << " x " << c.size.y << ", kind " << c.kind;
    }
    EXPECT_TRUE(errors.Take("UnlockEffectType error:4"));
}

} // namespace
} // namespace velmora
