#include "desktop/DesktopCard.h"
#include "desktop/DesktopLibrary.h"
#include "engine/core/Time.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "flow/items/UnlockManager.h"
#include "framework/native/QVUtils.h"
#include "framework/text/Common.h"
#include "screens/coins/CoinViewModel.h"
#include "screens/result/ResultSceneTest.h"
#include "screens/reward/RewardPopView.h"
#include "services/ServicesSettings.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace velmora {
namespace {

int ActiveStars(const AccountView& view) {
    SceneObject* stars = view.starRoot->Find("Stars");
    int count = 0;
    for (int index = 0; index < stars->ChildCount(); ++index)
        count += stars->Child(index).Find("star")->IsActive() ? 1 : 0;
    return count;
}

// One result of each kind, from its first step to the room: the stars, the pay, the reaction and the buttons.
TEST_F(ResultSceneTest, EachResultPaysItsStarsOnceAndLeavesForTheRoom) {
    struct Case {
        int level;
        int done;
        int stars;
        int coins;
        bool vip;
    };
    // 1001 has one step, 1002 two; 2001 is a VIP order.
    const std::vector<Case> cases{
        {1001, 0, 1, 50, false}, {1002, 1, 2, 100, false}, {1002, 2, 3, 200, false}, {2001, 99, 3, 1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.done << " done");
        StartLevel(c.level);
        const AssetRef<LevelDefineAsset> level = Data().GetLevel(c.level);
        FinishLevel(std::min(c.done, static_cast<int>(level->steps.size())));
        ASSERT_TRUE(StepUntilNext());
        if (c.vip)
            EXPECT_TRUE(errors.Take("没有需解锁物品")) << "VIP orders have no reward row";
        EXPECT_EQ(Model().GetStars(), c.stars);
        EXPECT_EQ(ActiveStars(View()), c.stars);
        EXPECT_EQ(Model().CoinNum(), c.coins);
        EXPECT_EQ(Model().RewardCount(), std::to_string(c.coins * 4));
        EXPECT_EQ(View().rewardVideoRoot->IsActiveSelf(), !c.vip) << "no double coins on a VIP order";
        EXPECT_EQ(View().accountNextBtnVIP->Object().IsActiveSelf(), c.vip);
        EXPECT_TRUE(View().FaceParticleRoot->Child(c.stars - 1).IsActiveSelf());
        std::vector<std::string> reactions;
        for (const char* key : AccountView::FaceTexts(c.stars))
            reactions.push_back(Common::GetString(key));
        EXPECT_THAT(reactions, testing::Contains(View().faceText->GetText()));
        Keep("result-" + std::to_string(c.stars) + (c.vip ? "-vip" : ""));

        const int before = Player().GetCoins();
        Press("NextButton");
        Press("NextButton");
        ASSERT_TRUE(StepUntil([&] { return Player().GetCoins() != before; }, AccountViewModel::afterCoinsDelay));
        Keep("result-" + std::to_string(c.stars) + "-burst");
        StepSeconds(2.f);
        EXPECT_EQ(Player().GetCoins(), before + c.coins) << "booked once";
        if (!c.vip && !UnlockManager::Instance().IsUnlock(UnlockTemplate::Tem(c.level)->Item)) {
            ASSERT_TRUE(StepUntil([] { return View().unlockPop->unlockPopRoot->IsActive(); }, 2.f));
            StepSeconds(2.5f);
            Keep("result-" + std::to_string(c.stars) + "-reward");
            // The reward pictures and clips are content of their own, which this test does not need.
            errors.Take("Icon/Account_");
            errors.Take("Unlock/");
            Press(View().IsUnlock() ? "GetNextBtn" : "UnlockNextBtn");
        }
        ASSERT_TRUE(StepUntil([] { return World::SceneName() == "FitmentScene"; }, 10.f));
    }
    EXPECT_TRUE(UnlockManager::Instance().IsUnlock("Blade")) << "1001 completes its reward";
}

// While the result is current, Back-home and Restart never show, and pressing them reports no second level end.
TEST_F(ResultSceneTest, BackHomeAndRestartStayAwayFromTheResult) {
    StartTracking();
    StartLevel(1002);
    BKBrokenNetworkLog::jsonList.clear();
    FinishLevel(2);
    GameMenuViewModel& menu = *GameMenuViewModel::Instance();
    const bool reachedNext = StepUntil([&] {
        EXPECT_FALSE(menu.ShowBackHomeButton());
        EXPECT_FALSE(menu.ShowRestartButton());
        menu.BackHome();
        menu.RestartClick();
        return View().accountNextRoot->IsActive();
    });
    ASSERT_TRUE(reachedNext);
    EXPECT_EQ(Tracked("levelEnd").size(), 1u);
    EXPECT_TRUE(InResult());
    EXPECT_EQ(Model().GetStars(), 3);
    EXPECT_EQ(Player().playerData()->currentLevel, Data().GetNextLevelID(1002)) << "finished once";
}

// Without the counter's coin picture the pay cannot fly, so it is logged and booked at once, once.
TEST_F(ResultSceneTest, WithoutTheCountersIconThePayIsBookedOnceWithoutABurst) {
    StartLevel(1002);
    FinishLevel(2);
    ASSERT_TRUE(StepUntilNext());
    CoinViewModel::Instance()->coinIcon = nullptr;
    const int before = Player().GetCoins();
    Press("NextButton");
    Press("NextButton");
    EXPECT_TRUE(errors.Take("获取coinIcon失败"));
    EXPECT_EQ(Player().GetCoins(), before + 200);
    EXPECT_EQ(World::Find("Pop/PopRoot")->ChildCount(), 1) << "only the flash, no burst";
    StepSeconds(1.f);
    EXPECT_EQ(Player().GetCoins(), before + 200);
}

// The double-coins video pays four times the stars' coins, instead of them. While it plays Next does nothing; a
// video closed early pays nothing and frees both buttons again; without a video the press is undone at once.
TEST_F(ResultSceneTest, TheDoubleCoinsVideoPaysFourTimesOnlyWhenWatched) {
    Network::SetMode(Network::Mode::Wifi);
    StartLevel(1002);
    FinishLevel(2);
    ASSERT_TRUE(StepUntilNext());
    const int before = Player().GetCoins();
    Press("RewardButton");
    Press("NextButton");
    StepSeconds(3.f);
    EXPECT_EQ(Player().GetCoins(), before + 200) << "no video could play, so Next still pays";

    Settings settings;
    ServicesSettings::Apply(settings);
    DesktopLibrary library(settings);
    NativeLibrary::Install(&library);
    AdsManager::Init();
    StartLevel(1002);
    FinishLevel(2);
    ASSERT_TRUE(StepUntilNext());
    const int second = Player().GetCoins();
    Press("RewardButton");
    ASSERT_TRUE(StepUntil([&] { return library.Card() != nullptr; }, 2.f));
    Press("NextButton");
    library.Card()->Close(false);
    ASSERT_TRUE(StepUntil([&] { return library.Card() == nullptr; }, 3.f));
    StepSeconds(1.f);
    EXPECT_EQ(Player().GetCoins(), second) << "closed early, nothing paid";
    Press("RewardButton");
    ASSERT_TRUE(StepUntil([&] { return Player().GetCoins() != second; }, 8.f));
    StepSeconds(2.f);
    EXPECT_EQ(Player().GetCoins(), second + 800);
    EXPECT_TRUE(Model().IsWatchRV());
    errors.Take("RV callback");
    errors.Take("Icon/Account_");
    NativeLibrary::Install(nullptr);
}

// The chain of the result panel goes on after its interstitial: at once when none can show, at the close of one that
// started within a second of the coin show, and otherwise after that second, once whatever the advert reports later.
TEST_F(ResultSceneTest, TheResultGoesOnOnceAfterItsInterstitialOrItsSecond) {
    StartLevel(1002);
    FinishLevel(2);
    ASSERT_TRUE(StepUntilNext());
    Network::SetMode(Network::Mode::Wifi);
    ScriptedLibrary library;
    NativeLibrary::Install(&library);
    AdsManager::Init();
    const auto report = [](int action) { QVUtils::Native_Callback(fmt::format("0#$#{}#$#{}", "", action)); };
    struct Case {
        const char* what;
        bool ready;
        float startAt, closeAt; ///< Seconds into the coin show; negative for never.
        float goesOnAt;
    };
    const std::vector<Case> cases{
        {"none can show", false, -1.f, -1.f, 0.35f},
        {"no report", true, -1.f, -1.f, 1.f},
        {"starts within the second", true, 0.5f, 3.f, 3.f},
        {"starts after the second", true, 1.5f, 2.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        library.answers[QVUtils::ACTION_RETSTR_INTERSTITIAL_READY] = c.ready ? "1" : "0";
        AdsManager::IsPlayingInterstitial = false;
        AdsManager::s_last_show_ads_time = {};
        Model().Init(nullptr, 3, nullptr);
        ASSERT_FALSE(View().ContinuedAfterInterstitial());
        ASSERT_TRUE(StepUntil([] { return View().coinRoot->IsActiveSelf(); }, 3.f));
        float goneOn = -1.f;
        // Until the Next button of the latest continuation would have come.
        const int frames = RoundToInt((std::max(c.goesOnAt, c.closeAt) + 2.5f) / Time::physicsStep);
        for (int frame = 1; frame <= frames; ++frame) {
            const float now = static_cast<float>(frame) * Time::physicsStep;
            if (c.startAt >= 0.f && RoundToInt(c.startAt / Time::physicsStep) == frame)
                report(QVUtils::_ACTION_VOID_CALLBACK_INTERSTITIAL_START);
            if (c.closeAt >= 0.f && RoundToInt(c.closeAt / Time::physicsStep) == frame)
                report(QVUtils::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP);
            Step();
            if (goneOn < 0.f && View().ContinuedAfterInterstitial())
                goneOn = now;
        }
        EXPECT_NEAR(goneOn, c.goesOnAt, 0.05f);
        EXPECT_FLOAT_EQ(View().rewardVideoRoot->LocalScale().x, 1.f) << "the double-coins button popped once";
        EXPECT_TRUE(View().accountNextRoot->IsActiveSelf());
    }
    NativeLibrary::Install(nullptr);
    QVUtils::Reset();
    errors.Take("Icon/Account_");
}

} // namespace
} // namespace velmora
