/*
 * Follows the offer of a VIP level from the choice to its outcome. The model decides from a normal
 * level's key whether a VIP level is due, and the view times the Next button. Declining and a
 * rewarded advert both end with the level marked as served, which stops it from being offered
 * again.
 */
#include "engine/core/Time.h"
#include "flow/FlowTest.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/settings/GameConfig.h"
#include "room/popups/VIPLevelChooseView.h"
#include "room/popups/VIPLevelChooseViewModel.h"
#include "tables/LevelTemplate.h"

namespace velmora {
namespace {

constexpr const char* popupJson = R"({"name": "Popup", "VIPLevelChooseViewModel": {},
    "children": [{"name": "View", "VIPLevelChooseView": {"GetVIPLevelBtnTrans": "Get", "nextBtnTrans": "Next",
                                                          "popupContent": "Content"},
                  "children": [{"name": "Get"}, {"name": "Next"}, {"name": "Content"}]}]})";

class VipPopupTest : public FlowTest {
protected:
    void SetUp() override {
        SceneObject& popup = Spawn(popupJson);
        model = popup.Get<VIPLevelChooseViewModel>();
        view = popup.Find("View")->Get<VIPLevelChooseView>();
        Step();
        // The scene's binding hands the view over.
        EXPECT_TRUE(model->SetProperty("VIPLevelChooseView", BindingValue(Ref<Tracked>(view))));
    }

    VIPLevelChooseViewModel* model = nullptr;
    VIPLevelChooseView* view = nullptr;
};

TEST_F(VipPopupTest, OnlyAnUnservedVipLevelOfANormalLevelsTurnIsOffered) {
    // The same level 1004 is refused while the switch is off, although the tests below show that
    // it has a VIP level.
    GameConfig::enableVIPLevel = false;
    EXPECT_FALSE(model->PopVIPMenu(1004));
    GameConfig::enableVIPLevel = true;
    EXPECT_FALSE(model->PopVIPMenu(1003));
    EXPECT_FALSE(model->Offered());
    // The served mark is an unlock whose key is "_VIPLevel_" plus the level's key. With 2001
    // marked, 1004 has nothing left to offer, while 1008 still leads to 2002.
    UnlockManager::Instance().SetPermanentUnlock("_VIPLevel_2001", false);
    EXPECT_FALSE(model->PopVIPMenu(1004));
    EXPECT_FALSE(model->PopVIPMenu(1001));
    EXPECT_TRUE(model->PopVIPMenu(1008));
    ASSERT_TRUE(model->Offered());
    EXPECT_EQ(model->Offered()->key, "2002");
}

TEST_F(VipPopupTest, NextWaitsThreeRealSecondsAndDecliningMarksTheOfferedLevelServed) {
    ASSERT_TRUE(model->PopVIPMenu(1004));
    SceneObject& next = *view->Object().Find("Next");
    EXPECT_FALSE(next.IsActiveSelf());
    // With game time stopped, the button can only appear if the wait counts real time. It is still
    // hidden at 2.9 seconds and shown at 3.1.
    Time::SetScale(0.f);
    StepSeconds(2.9f);
    EXPECT_FALSE(next.IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(next.IsActiveSelf());
    Time::SetScale(1.f);
    model->NextClick();
    EXPECT_TRUE(UnlockManager::Instance().IsUnlock("_VIPLevel_2001"));
    EXPECT_FALSE(model->PopVIPMenu(1004));
}

TEST_F(VipPopupTest, AnAdvertWithTheRewardMakesTheVipLevelCurrentAndWithoutItChangesNothing) {
    ASSERT_TRUE(model->PopVIPMenu(1004));
    DataManager& data = GlobalManager::Instance().GetManager<DataManager>();
    // The case without a reward comes first, because a rewarded call would already have set the
    // level and its mark.
    model->GetVIPLevelCallBack(false);
    EXPECT_EQ(data.CurrentLevelKey(), 0);
    EXPECT_FALSE(UnlockManager::Instance().IsUnlock("_VIPLevel_2001"));
    model->GetVIPLevelCallBack(true);
    EXPECT_EQ(data.CurrentLevelKey(), 2001);
    // Taking the level uses it up at once, before it has been played.
    EXPECT_FALSE(data.VIPValid(2001));
}

TEST_F(VipPopupTest, TheCakeGrowsOnScreensTallerThanFourToThree) {
    // 2340 / 1080 is about 2.167, which is 1.625 times 4:3, and the expected factor 1.4625 is 0.9
    // times that, giving 321.75. At exactly 4:3 the plain 220 applies, not 0.9 of it.
    const std::pair<Vec2, float> cases[] = {{{1080.f, 2340.f}, 1.4625f * 220.f}, {{1536.f, 2048.f}, 220.f}};
    for (const auto& [screen, scale] : cases)
        EXPECT_NEAR(view->CakeScaleFor(screen.x, screen.y), scale, 1e-2f) << screen.y;
}

} // namespace
} // namespace velmora
