/*
 * Follows item models through their states: priced, free by video, locked, unlocked and newly
 * unlocked. A click goes through the model's select command, which selects the item, pays for it
 * with coins or starts a video, depending on the state; an unlock is recorded in the shared
 * UnlockManager, from which other models with the same unlock key learn of it. Video results
 * arrive as scripted library callbacks, and effects are read from the balance, the toasts, the
 * tracking events and a count of selections.
 */
#include "screens/items/CakeToolModel.h"

#include "engine/net/Reachability.h"
#include "engine/scene/SceneObject.h"
#include "flow/items/UnlockManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/native/QVUtils.h"
#include "screens/toasts/ToastViewModel.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "tables/ScrollItemTemplate.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using ItemState = ScrollItemModel::ItemState;

/// Item models over rows of their own or of the table, with the companion library scripted, tracking kept for the
/// test and the toasts of a scene.
class ScrollItemModelTest : public ServicesTest {
protected:
    ScrollItemModelTest() {
        library.answers[QVUtils::_ACTION_RETSTR_CHECK_NETWORK_AVAILABLE] = "Y";
        StartTracking();
        AdsManager::Init();
        // The hook is static and leads adverts' messages to the toasts of this scene. The
        // destructor clears it, so that it does not stay set after the test.
        AdsManager::showToastByKey = &ToastViewModel::ShowToastByKey;
        toasts = &Spawn(R"({"name": "Toast", "ToastViewModel": {}})").GetOrAdd<ToastViewModel>();
        Step();
    }
    ~ScrollItemModelTest() override { AdsManager::showToastByKey = nullptr; }

    static PlayerManager& Player() { return GlobalManager::Instance().GetManager<PlayerManager>(); }
    // A row for a single test. Models take it by address, so tests keep it in a variable that
    // lives as long as the model.
    static ScrollItemTemplate Row(std::string key, int price) {
        ScrollItemTemplate row;
        row.key = std::move(key);
        row.Costed = price;
        return row;
    }
    /// A model whose select command counts its runs.
    std::unique_ptr<CakeToolModel> Model(const ScrollItemTemplate* row, StepType step = StepType::Placement,
                                         int stepIndex = 1) {
        auto model = std::make_unique<CakeToolModel>(row, nullptr, nullptr);
        // Step type and index end up in the tracking event, where the index counts from one: index
        // 1 of a placement step is reported as "2_Placement".
        model->StepType = step;
        model->StepIndex = stepIndex;
        model->SetSelectCommand(std::make_unique<Command>([this] { ++selections; }));
        return model;
    }
    static void Click(const ScrollItemModel& model) { model.SelectCommand()->TryExecute(); }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& toast : toasts->ToastList().Items())
            texts.push_back(toast->Description);
        return texts;
    }
    // Plays the library's side of a video: start, the reward if it was watched that far, then
    // stop. The reward comes before the stop, so a stop without it means the video was closed
    // early.
    void WatchVideo(bool toTheReward) {
        Callback(QVUtils::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START);
        if (toTheReward)
            Callback(QVUtils::_ACTION_VOID_CALLBACK_ADCOLONY_REWARD);
        Callback(QVUtils::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP);
    }
    /// Tracking events other than the advert reports.
    std::vector<std::string> Unlocks() {
        // Lets a test compare the exact list of unlock reports without the advert events that a
        // video adds in between.
        std::vector<std::string> unlocks;
        for (const std::string& event : TakeEvents())
            if (!event.starts_with("rewardedVideo"))
                unlocks.push_back(event);
        return unlocks;
    }

    ToastViewModel* toasts = nullptr;
    int selections = 0;
};

TEST_F(ScrollItemModelTest, TheBaseStateComesFromTheRowAndTheFirstMatchWins) {
    struct Case {
        const char* name;
        void (*fill)(ScrollItemTemplate&);
        ItemState state;
    };
    // Rows set the fields of several states at once, so the result shows which check wins: gift
    // and level lock each beat a price, a price beats both video and lock, and a video beats a
    // lock.
    const Case cases[] = {
        {"gift with a price", [](ScrollItemTemplate& r) { r.IsGift = true, r.Costed = 10, r.CanGetFree = true; },
         ItemState::Gift},
        {"level lock with a price", [](ScrollItemTemplate& r) { r.LevelCondition = "1005", r.Costed = 10; },
         ItemState::LevelLock},
        {"price and video", [](ScrollItemTemplate& r) { r.Costed = 10, r.CanGetFree = true, r.IsLocked = true; },
         ItemState::Gold},
        {"video and lock", [](ScrollItemTemplate& r) { r.CanGetFree = true, r.IsLocked = true; }, ItemState::GetFree},
        {"lock", [](ScrollItemTemplate& r) { r.IsLocked = true; }, ItemState::Locked},
        {"nothing", [](ScrollItemTemplate&) {}, ItemState::Nomal},
    };
    for (const Case& test : cases) {
        ScrollItemTemplate row = Row(std::string("Row_") + test.name, 0);
        test.fill(row);
        const ScrollItemModel model(&row, nullptr);
        // The state from the row and the current state agree here because nothing has been
        // unlocked.
        EXPECT_EQ(model.SheetDataState, test.state) << test.name;
        EXPECT_EQ(model.ScrollItemState(), test.state) << test.name;
    }
    const ScrollItemModel forced(nullptr, ItemState::GetFree, nullptr);
    EXPECT_EQ(forced.NameableName(), "NonSheetDataItem");
    EXPECT_EQ(forced.ScrollItemState(), ItemState::GetFree) << "an owner may force a state without a row";
}

TEST_F(ScrollItemModelTest, CoinsBuyAnItemOnlyWhenThereAreEnough) {
    const ScrollItemTemplate row = Row("Row_Priced", 50);
    const auto model = Model(&row);
    // One coin short of the price of 50, so the click must neither take coins nor select.
    Player().playerData()->coins = 49;
    EXPECT_FALSE(model->CoinEnough());
    Click(*model);
    EXPECT_THAT(Toasts(), ElementsAre("NOT ENOUGH CASH"));
    EXPECT_EQ(model->ScrollItemState(), ItemState::Gold);
    EXPECT_EQ(selections, 0);

    std::vector<std::string> announced;
    // Listening starts after the refused click, so the list holds just what the added coin
    // announces.
    model->propertyChanged.Add([&](std::string_view name) { announced.emplace_back(name); });
    Player().AddCoins(1);
    EXPECT_THAT(announced, ElementsAre("GoldUseGetFreeUnlock", "CoinEnough"));
    // With 49 + 1 = 50 coins the price is met exactly and the balance ends at 0.
    Click(*model);
    EXPECT_EQ(Player().GetCoins(), 0);
    EXPECT_EQ(model->ScrollItemState(), ItemState::Nomal);
    EXPECT_TRUE(UnlockManager::Instance().IsUnlock("Row_Priced")) << "for good";
    EXPECT_EQ(selections, 1) << "the item is selected once it is paid for";
    EXPECT_FALSE(model->IsNew()) << "picked already";
    // The last number tells how the item was got: 1 for coins, and 2 for a video in the tests
    // below.
    EXPECT_THAT(Unlocks(), ElementsAre("getColor 2_Placement Row_Priced 1"));
    Click(*model);
    EXPECT_EQ(selections, 2) << "free from now on";
    EXPECT_EQ(Player().GetCoins(), 0);
}

TEST_F(ScrollItemModelTest, APricedItemWithAnUnlockKeyGoesByVideoWhileTheSwitchIsOn) {
    library.answers[QVUtils::ACTION_RETSTR_ADCOLONY_IS_READY] = "1";
    Player().playerData()->coins = 1000;
    const ScrollItemTemplate* keyed = ScrollItemTemplate::Tem("S5_Rose_Blue_01");
    // The test needs a table row with both a price and an unlock key, and stops here if the table
    // no longer has one.
    ASSERT_TRUE(keyed && keyed->Costed > 0 && !keyed->UnlockKey.empty());
    const ScrollItemTemplate plain = Row("Row_Plain", 70);
    const auto video = Model(keyed);
    const auto coins = Model(&plain);
    ASSERT_TRUE(GameConfig::enableCoinNotEnoughUseAdUnlock);
    EXPECT_TRUE(video->GoldUseGetFreeUnlock());
    EXPECT_FALSE(coins->GoldUseGetFreeUnlock());
    Click(*video);
    // There are coins enough for the item, yet none are taken: the video is the way to unlock it,
    // not a fallback for a short balance.
    EXPECT_EQ(Player().GetCoins(), 1000);
    EXPECT_TRUE(video->InPurchaseState()) << "a video plays";
    WatchVideo(true);
    EXPECT_EQ(video->ScrollItemState(), ItemState::Nomal);
    Click(*coins);
    // The row without an unlock key still costs coins: 1000 - 70 = 930.
    EXPECT_EQ(Player().GetCoins(), 930);
    EXPECT_THAT(Unlocks(), ElementsAre("getColor 2_Placement S5_Rose_Blue_01 2", "getColor 2_Placement Row_Plain 1"));
}

TEST_F(ScrollItemModelTest, AVideoUnlocksOnlyWhenWatchedToItsRewardAndClicksWaitForIt) {
    library.answers[QVUtils::ACTION_RETSTR_ADCOLONY_IS_READY] = "1";
    ScrollItemTemplate row = Row("Row_Video", 0);
    row.CanGetFree = true;
    const auto model = Model(&row, StepType::Sprinkle, 2);
    Click(*model);
    EXPECT_TRUE(model->InPurchaseState());
    EXPECT_EQ(AdsManager::m_RewardVideoType, AdsManager::ERewardVideoType::Sprinkle);
    // Cleared after the first click, so that a call found below could come from the second click
    // alone.
    library.calls.clear();
    Click(*model);
    EXPECT_THAT(library.calls, IsEmpty()) << "ignored while the video plays";
    // Closing early ends the purchase state, which lets the next click start another video.
    WatchVideo(false);
    EXPECT_FALSE(model->InPurchaseState());
    EXPECT_EQ(model->ScrollItemState(), ItemState::GetFree) << "closed before its reward";
    EXPECT_THAT(Unlocks(), IsEmpty());
    Click(*model);
    WatchVideo(true);
    EXPECT_EQ(model->ScrollItemState(), ItemState::Nomal);
    EXPECT_EQ(selections, 1);
    EXPECT_THAT(Unlocks(), ElementsAre("getColor 3_Sprinkle Row_Video 2"));
}

TEST_F(ScrollItemModelTest, AVideoThatCannotPlaySaysWhyAndLeavesTheItemClickable) {
    ScrollItemTemplate row = Row("Row_Offline", 0);
    row.CanGetFree = true;
    const auto model = Model(&row, StepType::Squeeze, 0);
    // No ready answer has been scripted yet, so this click meets a working network without a
    // video. The next one is made offline and gets the other message.
    Click(*model);
    EXPECT_FALSE(model->InPurchaseState());
    Network::SetMode(Network::Mode::Offline);
    Click(*model);
    EXPECT_THAT(Toasts(), ElementsAre("Ads are not ready yet. \nPlease try again in a few seconds.",
                                      "Internet connection lost, \nplease check it out and try again."));
    // Compared by their beginnings and in no fixed order; the rest of each event is left open.
    EXPECT_THAT(TakeEvents(), testing::UnorderedElementsAre(StartsWith("rewardedVideo 3 5 NotReady "),
                                                            StartsWith("rewardedVideo 3 5 NetworkNotReachable ")));

    // Now a video is ready while the network is still off. The model must not enter the purchase
    // state, since no stop callback would come to end it and later clicks would be ignored.
    library.answers[QVUtils::ACTION_RETSTR_ADCOLONY_IS_READY] = "1";
    Click(*model);
    EXPECT_FALSE(model->InPurchaseState()) << "a video that is ready but cannot reach the network never closes";
    Network::SetMode(Network::Mode::Wifi);
    library.calls.clear();
    Click(*model);
    EXPECT_THAT(library.calls, ElementsAre("51 Squeeze")) << "the item still answers clicks";
    WatchVideo(true);
    EXPECT_EQ(model->ScrollItemState(), ItemState::Nomal);
}

TEST_F(ScrollItemModelTest, WithFreeVideoItemsTheUnlockIsImmediateAndUnreported) {
    // The switch is static, so it is put back right after the click, before the checks, and later
    // tests find it off.
    GameConfig::enableFreeToGetAdSelectItem = true;
    ScrollItemTemplate row = Row("Row_Free", 0);
    row.CanGetFree = true;
    const auto model = Model(&row);
    // Drops the calls made during setup, so the empty list below speaks for the click alone.
    library.calls.clear();
    Click(*model);
    GameConfig::enableFreeToGetAdSelectItem = false;
    EXPECT_EQ(model->ScrollItemState(), ItemState::Nomal);
    EXPECT_EQ(selections, 1);
    EXPECT_THAT(library.calls, IsEmpty());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(ScrollItemModelTest, UnlockingOneItemOfAKeyFreesTheOthersWhichShowNewUntilPicked) {
    library.answers[QVUtils::ACTION_RETSTR_ADCOLONY_IS_READY] = "1";
    const auto rose = Model(ScrollItemTemplate::Tem("S5_Rose_Blue_01"));
    const auto paper = Model(ScrollItemTemplate::Tem("S5_Paper_Blue_01"));
    // The test rests on both table rows having the same unlock key.
    ASSERT_EQ(paper->SheetData()->UnlockKey, rose->SheetData()->UnlockKey);
    std::vector<std::string> announced;
    // The listener is on the paper although the rose is clicked: the unlock must reach the other
    // model and be announced there.
    paper->propertyChanged.Add([&](std::string_view name) { announced.emplace_back(name); });
    EXPECT_FALSE(paper->IsNew());
    Click(*rose);
    WatchVideo(true);
    EXPECT_EQ(paper->ScrollItemState(), ItemState::Nomal);
    EXPECT_TRUE(paper->IsNew());
    EXPECT_FALSE(rose->IsNew()) << "the one unlocked was picked";
    EXPECT_THAT(announced, testing::IsSupersetOf({"ScrollItemState", "IsNew"}));
    // Picking the paper takes no second video: the click selects it at once, making two
    // selections, and clears its new mark.
    Click(*paper);
    EXPECT_FALSE(paper->IsNew());
    EXPECT_EQ(selections, 2);
}

TEST_F(ScrollItemModelTest, TheSortKeyKeepsFreeItemsFirstAndUnlockedOnesBeforeTheLockedOnes) {
    ScrollItemTemplate free = Row("Row_NoKey", 0);
    ScrollItemTemplate locked = Row("Row_Locked", 30);
    // The copy below shares the sort index 7 but has its own key and no price, so it is free from
    // the start.
    locked.UnlockKey = locked.key;
    locked.SortIndex = 7;
    ScrollItemTemplate open = locked;
    open.key = open.UnlockKey = "Row_Open";
    open.Costed = 0;
    const auto noKey = Model(&free);
    const auto lockedModel = Model(&locked);
    const auto openModel = Model(&open);
    const CakeToolModel unsorted(nullptr, nullptr, nullptr);
    EXPECT_EQ(unsorted.SortIndex(), ScrollItemModel::noSortIndex);
    EXPECT_EQ(lockedModel->SortIndex(), 7) << "the table's order until the bar sets one";
    // The same position, 4, lands in different bands: -8996 for an item without a key, 20003 for a
    // locked one and 10003 once that one is unlocked. The open row keeps its 7. In rising order
    // that puts free items first, then unlocked, then locked.
    noKey->SetSortIndex(4);
    lockedModel->SetSortIndex(4);
    openModel->SetSortIndex(4);
    EXPECT_EQ(noKey->SortIndex(), -8996);
    EXPECT_EQ(lockedModel->SortIndex(), 20003);
    EXPECT_EQ(openModel->SortIndex(), 7) << "free from the start: the table's order";
    UnlockManager::Instance().SetPermanentUnlock(locked, true);
    // Set again after the unlock, so that the position is worked out from the new state.
    lockedModel->SetSortIndex(4);
    EXPECT_EQ(lockedModel->SortIndex(), 10003) << "unlocked since the bar was built";
}

TEST_F(ScrollItemModelTest, AModelStopsListeningWhenItIsDestroyedOrDisposed) {
    ScrollItemTemplate row = Row("Row_Gone", 10);
    auto model = Model(&row);
    int raised = 0;
    model->ItemNewUnlockCallBack.Add([&raised](ScrollItemModel&) { ++raised; });
    model->DisposeModel();
    // Exactly the price, so the click would buy the item if the disposed model still acted on it.
    Player().playerData()->coins = 10;
    Click(*model);
    EXPECT_EQ(raised, 0);
    // Disposing stops the click but leaves the model listening for unlocks; destroying it removes
    // that handler and the one on the balance. As none remain afterwards, the handler seen here
    // was this model's own.
    EXPECT_TRUE(UnlockManager::Instance().OnUnlockedCallBack.HasHandlers());
    model.reset();
    EXPECT_FALSE(UnlockManager::Instance().OnUnlockedCallBack.HasHandlers());
    EXPECT_FALSE(Player().coinChange.HasHandlers());
}

} // namespace
} // namespace velmora
