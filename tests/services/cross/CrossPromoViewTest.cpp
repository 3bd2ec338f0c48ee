/*
 * Checks how cross-promotion requests turn into calls on a native object, using a replacement that
 * logs its name and each call as text. The factory in NativeObject::maker supplies the
 * replacement, and the view is created once per run and asks for its native object when it starts.
 * The second test goes through AdsManager, which converts a placement on the canvas into the
 * fractions and sizes the native side expects.
 */
#include "services/cross/CrossPromoView.h"
#include "engine/scene/World.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

/// A native cross-promotion object that writes down its calls.
class KeptNativeObject : public NativeObject {
public:
    // Keeps a reference to the fixture's list, so entries outlive the native object that wrote
    // them.
    explicit KeptNativeObject(std::vector<std::string>& log) : calls(log) {}
    void Call(std::string_view method, const std::vector<float>& arguments) override {
        std::string text(method);
        for (const float argument : arguments)
            text += fmt::format(" {}", argument);
        calls.push_back(text);
    }
    bool CallBool(std::string_view method) override {
        calls.emplace_back(method);
        return true;
    }

    std::vector<std::string>& calls;
};

class CrossPromoViewTest : public ServicesTest {
protected:
    CrossPromoViewTest() {
        // The factory is static and captures this fixture, so the destructor must clear it before
        // another test could call it.
        NativeObject::maker = [this](std::string_view className) -> std::unique_ptr<NativeObject> {
            calls.push_back("new " + std::string(className));
            return std::make_unique<KeptNativeObject>(calls);
        };
        StartTracking();
    }
    ~CrossPromoViewTest() override { NativeObject::maker = nullptr; }

    std::vector<std::string> calls;
};

TEST_F(CrossPromoViewTest, OneViewPerRunDrivesTheNativeObjectButNoFeedList) {
    CrossPromoView::Init();
    CrossPromoView::Init();
    EXPECT_FALSE(CrossPromoView::_instance->IsReady()) << "not before it has started";
    Step();
    EXPECT_EQ(World::Stage().GetAllInChildren<CrossPromoView>().size(), 1u);
    CrossPromoView& view = *CrossPromoView::_instance;
    EXPECT_TRUE(view.IsReady());
    // The first Show reaches the native side with its five numbers. The Show with true and a
    // colour adds no entry, and the two Hide calls together add just one.
    view.Show(0.5f, 0.25f, 300, 200, 15, false, "");
    view.Show(0.5f, 0.25f, 300, 200, 0, true, "#FFFFFF");
    view.Hide(true);
    view.Hide(false);
    EXPECT_THAT(calls, testing::ElementsAre("new com.navik.utils.AppLovinCrossPromo", "isReady",
                                            "showCrossPromo 0.5 0.25 300 200 15", "hideCrossPromo"));
}

TEST_F(CrossPromoViewTest, ATurnedPlacementMeasuresItsSidesAlongTheTurn) {
    CrossPromoView::Init();
    Step();
    // Drops the creation entry, so the list holds just what ShowCross causes.
    calls.clear();
    // The anchor (0, 480) on a 1080 by 1920 canvas gives x = 0.5 + 0 / 1080 = 0.5 and y = 0.5 -
    // 480 / 1920 = 0.25, counted from the top. The width is the length from a to b, 400 - 100 =
    // 300, although that side runs vertically, because the placement is turned by 90 degrees. The
    // matched prefix stops before the height and the angle.
    AdsManager::ShowCross(2, {.anchored = {0, 480},
                              .rotation = 90,
                              .canvasSize = {1080, 1920},
                              .a = {100, 100},
                              .b = {100, 400},
                              .c = {300, 100}});
    EXPECT_THAT(calls, testing::ElementsAre("isReady", testing::StartsWith("showCrossPromo 0.5 0.25 300 ")));
    EXPECT_TRUE(AdsManager::b_CrossIsOpening);
    EXPECT_EQ(AdsManager::m_CrossType, 2);
}

} // namespace
} // namespace velmora
