/*
 * Checks how coins reach the balance and how the counter follows it, in short scenes with timings
 * fixed by small templates. A burst books its value when the first coin lands, runs one callback
 * then and another at the last landing, and removes itself later; without the effect all of that
 * happens at once. The counter listens for balance changes and counts towards the new number with
 * a tween found by a shared id. Tests set the balance first, then spawn the counter or burst, then
 * step through time.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/UiImage.h"
#include "flow/FlowTest.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "screens/coins/CoinViewModel.h"
#include "screens/coins/NewFlyCoins.h"

namespace velmora {
namespace {

/// Three coins: the first lands 0.1 + 0.2 + 0.5 s after the burst starts, the last 0.1 + 0.4 + 0.5 s after.
constexpr const char* threeCoins = R"({"name": "FlyCoins", "NewFlyCoins": {
        "mExplodeTimeRange": [0.2, 0.4], "mRetractTimeRange": [0.1, 0.1], "mMoveTimeRange": [0.5, 0.5]},
    "children": [{"name": "Coin", "children": [{"name": "Image", "UiImage": {"picture": "UI/Coin"}}]},
                 {"name": "Coin", "children": [{"name": "Image", "UiImage": {"picture": "UI/Coin"}}]},
                 {"name": "Coin", "children": [{"name": "Image", "UiImage": {"picture": "UI/Coin"}}]}]})";
constexpr const char* oneCoin = R"({"name": "FlyCoins", "NewFlyCoins": {
        "mExplodeTimeRange": [0.2, 0.4], "mRetractTimeRange": [0.1, 0.1], "mMoveTimeRange": [0.5, 0.5]},
    "children": [{"name": "Coin", "children": [{"name": "Image", "UiImage": {"picture": "UI/Coin"}}]}]})";

class CoinsTest : public FlowTest {
protected:
    PlayerManager& Player() const { return GlobalManager::Instance().GetManager<PlayerManager>(); }
    // Writes the stored number directly instead of booking a change. Tests call it before making
    // the counter or burst, so that it is the starting balance.
    void SetBalance(int coins) const { Player().playerData()->coins = coins; }

    // The step after spawning lets the counter start before a test reads its number.
    CoinViewModel& SpawnCounter() {
        CoinViewModel* counter = Spawn(R"({"name": "CoinPanel", "CoinViewModel": {}})").Get<CoinViewModel>();
        Step();
        return *counter;
    }
    // Records the callbacks by name in calls, so that tests can check both whether they ran and in
    // which order. The result is null when the template holds no burst.
    NewFlyCoins* Burst(int value) {
        return NewFlyCoins::CreateCoins(
            Vec3(0.f), target, value, &parent, [this] { calls.push_back("first"); },
            [this] { calls.push_back("last"); }, true);
    }

    SceneObject& parent = SceneObject::Create("Canvas");
    Vec3 target{300.f, 500.f, 0.f};
    std::vector<std::string> calls;
};

TEST_F(CoinsTest, TheCounterCountsToEachNewBalanceCappedAtFourDigits) {
    struct Case {
        int balance, change, halfway, end;
    };
    // The cap applies to the number shown, not to the balance. From 9990, adding 200 makes the
    // balance 10190 but counts to 9999, passing 9995 halfway. From 10100, taking 500 counts from
    // the capped 9999 down to 9600, passing about 9800.
    for (const Case& test : {Case{0, 200, 100, 200}, Case{9990, 200, 9995, 9999}, Case{10100, -500, 9800, 9600}}) {
        SCOPED_TRACE(test.balance);
        SetBalance(test.balance);
        CoinViewModel& counter = SpawnCounter();
        EXPECT_EQ(counter.CoinCount(), std::min(9999, test.balance));
        NewFlyCoins::Book(test.change);
        StepSeconds(0.4f);
        EXPECT_NEAR(counter.CoinCount(), test.halfway, 6);
        StepSeconds(0.5f);
        EXPECT_EQ(counter.CoinCount(), test.end);
        // A further 100 takes 200 to 300 and 9600 to 9700, so a count runs; at 9999 the number has
        // nowhere to go.
        NewFlyCoins::Book(100);
        Step();
        EXPECT_EQ(Tweens::IsTweening(CoinViewModel::countTweenId), test.end + 100 <= 9999)
            << "no count once the number shown is full";
        counter.Object().DestroyNow();
        // The tween goes by a static id that the next case uses too, so a count still running must
        // not be left behind.
        Tweens::Kill(CoinViewModel::countTweenId);
    }
}

TEST_F(CoinsTest, ASecondChangeCutsTheCountAndCountsOnFromTheFirstTarget) {
    SetBalance(0);
    CoinViewModel& counter = SpawnCounter();
    NewFlyCoins::Book(100);
    StepSeconds(0.3f);
    // The first count is not yet halfway from 0 to 100 when the second change arrives.
    EXPECT_LT(counter.CoinCount(), 50);
    NewFlyCoins::Book(100);
    // The number jumps to the first target, 100, and the new count to 200 starts from there rather
    // than from where the first was cut.
    Step(2);
    EXPECT_NEAR(counter.CoinCount(), 100, 6);
    StepSeconds(0.85f);
    EXPECT_EQ(counter.CoinCount(), 200);
}

TEST_F(CoinsTest, TheCounterIsFoundWhileEnabledAndTakesItsIcon) {
    EXPECT_EQ(CoinViewModel::Instance(), nullptr);
    CoinViewModel& counter = SpawnCounter();
    EXPECT_EQ(CoinViewModel::Instance(), &counter);
    SceneObject& icon = Spawn(R"({"name": "Icon", "UiImage": {"picture": "UI/Coin"}})");
    // The binding hands over the image component, while the counter keeps the scene object that
    // carries it.
    counter.SetProperty("CoinIcon", BindingValue(Ref<Tracked>(icon.Get<UiImage>())));
    EXPECT_EQ(counter.coinIcon.Get(), &icon);
    counter.SetProperty("CoinIcon", BindingValue{});
    EXPECT_EQ(counter.coinIcon.Get(), &icon) << "an empty value changes nothing";
    counter.Object().SetActive(false);
    EXPECT_EQ(CoinViewModel::instance.Get(), nullptr);
}

TEST_F(CoinsTest, WithoutTheEffectCoinsAreBookedAtOnceAndThenBothCallbacksRun) {
    struct Case {
        int value, balance;
    };
    // Each case starts from 500, so -300 leaves 200 and 50 makes 550.
    for (const Case& test : {Case{-300, 200}, Case{0, 500}, Case{50, 550}}) {
        SCOPED_TRACE(test.value);
        SetBalance(500);
        calls.clear();
        int changes = 0;
        // The handler refers to a variable of this loop pass, so it is removed at the end of the
        // pass, before that variable goes.
        Player().coinChange.Add(&parent, [&changes] { ++changes; });
        EXPECT_EQ(NewFlyCoins::CreateCoins(
                      Vec3(0.f), target, test.value, &parent, [this] { calls.push_back("first"); },
                      [this] { calls.push_back("last"); }, false),
                  nullptr);
        EXPECT_EQ(Player().GetCoins(), test.balance);
        EXPECT_EQ(changes, 1) << "the change is raised, even for nothing";
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
        Player().coinChange.RemoveAll(&parent);
    }
    // The balance is still 550 from the last case, hence 560.
    NewFlyCoins::CreateCoins(Vec3(0.f), target, 10, &parent, nullptr, nullptr, false);
    EXPECT_EQ(Player().GetCoins(), 560) << "empty callbacks are left out";
}

TEST_F(CoinsTest, ABurstBooksWhenItsFirstCoinLandsAndGoesASecondAfterItsLast) {
    WriteContent("Prefabs/FlyCoins.json", threeCoins);
    SceneObject& events = Spawn(R"({"name": "EventSystem", "EventSystem": {}})");
    // Switched off by hand beforehand, so finding it on later proves that the burst switched it
    // on.
    events.Get<EventSystem>()->SetEnabled(false);
    SetBalance(100);
    NewFlyCoins* burst = Burst(200);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Object().LocalPosition().z, NewFlyCoins::burstDepth);
    // Times from the start: 0.75 s is just before the first landing at 0.8 s, the next check at
    // 0.85 s just after it, and the one at 1.05 s follows the last landing at 1.0 s.
    StepSeconds(0.75f);
    EXPECT_EQ(Player().GetCoins(), 100);
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(Player().GetCoins(), 300);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(events.Get<EventSystem>()->IsEnabled());
    StepSeconds(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(Player().GetCoins(), 300) << "booked once";
    EXPECT_TRUE(events.Get<EventSystem>()->IsEnabled()) << "the last coin gives touches back";
    for (const auto& coin : burst->Object().Children())
        EXPECT_NEAR(glm::distance(coin->Position(), target), 0.f, 0.01f);
    // Now at 1.95 s, still short of a second after the last landing; the next step, to 2.15 s,
    // passes it.
    StepSeconds(0.9f);
    EXPECT_EQ(parent.ChildCount(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(CoinsTest, ASingleCoinIsFirstAndLastAndBurstsOutInTheShortestTime) {
    WriteContent("Prefabs/FlyCoins.json", oneCoin);
    SetBalance(100);
    ASSERT_NE(Burst(-40), nullptr);
    // With a burst time of 0.2 s the coin lands at 0.1 + 0.2 + 0.5 = 0.8 s, between the two
    // checks. The longest time, 0.4 s, would land it at 1.0 s and fail the second.
    StepSeconds(0.75f);
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(Player().GetCoins(), 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    StepSeconds(1.1f);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(CoinsTest, ABurstDestroyedBeforeItsFirstCoinLandsBooksNothing) {
    WriteContent("Prefabs/FlyCoins.json", threeCoins);
    SetBalance(100);
    NewFlyCoins* burst = Burst(200);
    // Destroyed 0.3 s before the first landing; the two seconds after that would cover all
    // landings had it lived.
    StepSeconds(0.5f);
    burst->Object().Destroy();
    StepSeconds(2.f);
    EXPECT_EQ(Player().GetCoins(), 100);
    EXPECT_TRUE(calls.empty());
}

// The pay and both callbacks must not depend on the template being usable: they run at once, and
// the object made from it is gone a frame later.
TEST_F(CoinsTest, ATemplateWithoutABurstStillPays) {
    WriteContent("Prefabs/FlyCoins.json", R"({"name": "FlyCoins"})");
    SetBalance(100);
    EXPECT_EQ(Burst(200), nullptr);
    EXPECT_EQ(Player().GetCoins(), 300);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    Step();
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(CoinsTest, TheGameBurstPaysWellBeforeTheSceneChanges) {
    SetBalance(0);
    // No template is written here, unlike in the timed tests above, so the timing checked is that
    // of the content already in place.
    ASSERT_NE(Burst(200), nullptr);
    EXPECT_TRUE(StepUntil([this] { return Player().GetCoins() == 200; }, 2.f))
        << "a result's pay must land before the room loads, 2.7 s after Next";
    EXPECT_TRUE(StepUntil([this] { return parent.ChildCount() == 0; }, 5.f));
}

TEST(NewFlyCoinsOffsetTest, AShortOffsetIsDoubledOnce) {
    struct Case {
        Vec2 point, offset;
    };
    // Points are scaled by 150 first: 0.5 gives 75 and is left alone, while 0.1 gives 15 and is
    // doubled to 30. A scaled 5 becomes 10 and stays there, although 10 is still shorter than the
    // 15 that was doubled. Zero stays zero.
    for (const Case& test : {Case{{0.5f, 0.f}, {75.f, 0.f}}, Case{{0.f, 5.f / 150.f}, {0.f, 10.f}},
                             Case{{0.1f, 0.f}, {30.f, 0.f}}, Case{{0.f, 0.f}, {0.f, 0.f}}}) {
        const Vec2 offset = NewFlyCoins::BurstOffset(test.point);
        EXPECT_NEAR(offset.x, test.offset.x, 1e-3f);
        EXPECT_NEAR(offset.y, test.offset.y, 1e-3f);
    }
}

} // namespace
} // namespace velmora
