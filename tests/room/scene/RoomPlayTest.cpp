/*
 * Plays the real shop scene from end to end. A test puts the player's record and the last game
 * state in place, loads the scene, taps objects by their scene path and waits for what follows.
 * The results are read from the menu, the managers, the furniture slots and the name of the
 * current scene. Loading the scene again checks what has been kept, as the scene's objects are
 * then built anew while managers and preferences live on. Since adverts and walking guests take
 * time, most outcomes are polled with a limit.
 */
#include "desktop/DesktopCard.h"
#include "desktop/DesktopLibrary.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "flow/items/UnlockManager.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "room/guests/GuestManager.h"
#include "room/hub/P000_MainScene.h"
#include "room/menu/MainSceneMenuViewModel.h"
#include "room/offers/BuildChooseViewModel.h"
#include "room/popups/DebugViewModel.h"
#include "room/popups/SettingViewModel.h"
#include "room/popups/VIPLevelChooseViewModel.h"
#include "services/ads/AdsManager.h"
#include "steps/tools/BaseTool.h"
#include "support/EngineTest.h"
#include "tables/BuildTemplate.h"
#include "tables/CharactersTemplate.h"
#include "tables/ScrollItemTemplate.h"

#include <fmt/format.h>

#include <cstdlib>

namespace velmora {
namespace {

/// The real shop on a phone-sized screen with the desktop's stand-in adverts, worked through pointer taps alone.
class RoomPlayTest : public EngineTest {
protected:
    static constexpr const char* offersPath = "Canvas/BuildChoosePanel/Tray/Card/Offers";

    // The companion is built and installed before the adverts are initialised, so that Init
    // already finds a library to talk to. Frames are stepped but not drawn, which Keep changes for
    // a single frame.
    RoomPlayTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {
        engine->drawFrames = false;
        companion.emplace(settings);
        NativeLibrary::Install(&*companion);
        AdsManager::Init();
    }
    // This body runs before the members are destroyed, so the installed pointer is cleared while
    // the companion still exists.
    ~RoomPlayTest() override { NativeLibrary::Install(nullptr); }

    static PlayerManager& Player() { return GlobalManager::Instance().GetManager<PlayerManager>(); }
    static DataManager& Data() { return GlobalManager::Instance().GetManager<DataManager>(true); }
    static MainSceneMenuViewModel& Menu() { return *MainSceneMenuViewModel::Instance(); }

    /// Comes into the shop as from the cake scene: the next order is `nextLevel`, and `finished` was just played.
    void EnterShop(int nextLevel, int finished = 0) {
        // Record and state are set before the load, because the room chooses its mode as it
        // starts. With (1003, 1002) it opens in build mode; with 1003 alone the state is None and
        // it opens with the guests.
        Player().playerData()->currentLevel = nextLevel;
        Data().SetCurrentLevelKey(finished);
        Data().SetCurrentGameStateType(finished ? GameStateType::Finish : GameStateType::None);
        World::LoadScene("FitmentScene");
        StepSeconds(1.5f);
        // A fatal check ends this helper but not the test that called it; the test goes on to its
        // next line.
        ASSERT_NE(MainSceneMenuViewModel::Instance(), nullptr);
    }

    void Tap(const std::string& path) {
        SceneObject* target = World::Find(path);
        // IsActive also asks for active parents, so a path inside a closed panel fails here
        // instead of sending a tap into nothing.
        ASSERT_TRUE(target && target->IsActive()) << path;
        // Layout is brought up to date first; otherwise the tap could aim at where the target was
        // before the last change.
        Canvas::UpdateAll();
        const Vec2 where = WorldToScreenPoint(RectOf(*target), target->Position());
        // Press and release fall into separate frames, as with an ordinary tap.
        Input::InjectPointerDown(0, where);
        Step();
        Input::InjectPointerUp(0, where);
        Step();
    }

    [[nodiscard]] bool ReachesTheCakeScene() {
        return StepUntil([] { return World::SceneName() == "GameScene"; }, 20.f);
    }

    static int FurnitureIn(const std::string& slot) {
        // A missing slot gives -1 and an empty one 0, so a wrong slot name cannot pass for a slot
        // that is still empty.
        SceneObject* found = World::Find("Buildings/" + slot);
        return found ? static_cast<int>(found->ChildCount()) : -1;
    }

    // Finds the first offer that a tap can really take: it has a row, the player's level is high
    // enough, it is in the wanted state, and its item is not in the state Nomal. The result is
    // null if there is none. The panel keeps ownership, and taking the offer replaces it, so copy
    // what you need before the tap.
    static BuildToolModel* Offer(ItemState state) {
        BuildChooseViewModel* panel = BuildChooseViewModel::Instance();
        for (const auto& offer : panel->BuildToolList().Items())
            if (offer->SheetData() && offer->LevelEnough() && offer->SheetDataState == state &&
                offer->ScrollItemState() != ItemState::Nomal)
                return offer.get();
        return nullptr;
    }

    /// Draws a frame and saves it where VELMORA_TEST_SHOTS points, for a person to look at.
    void Keep(std::string_view name) {
        const char* shots = std::getenv("VELMORA_TEST_SHOTS");
        if (!shots)
            return;
        engine->drawFrames = true;
        Step();
        engine->drawFrames = false;
        Graphics::Screenshot().SavePng(Path(shots) / (std::string(name) + ".png"));
    }

    // Declared before the companion, which is built from it; members are destroyed in reverse
    // order, so the companion goes first.
    Settings settings;
    std::optional<DesktopLibrary> companion;
};

TEST_F(RoomPlayTest, TheFirstGuestOrdersAndStartPlaysItsLevelWithItsCharacter) {
    EnterShop(1001);
    ASSERT_TRUE(StepUntil([] { return Menu().ShowStartButton(); }));
    Step();
    EXPECT_TRUE(Menu().ShowBubbleImage());
    EXPECT_FALSE(Menu().ShowBuildButton()) << "no building before the first day level";
    // Copied now, because the menu belongs to the room and is gone once the cake scene has loaded.
    const std::string character = Menu().normalCharacterKey;
    Tap("Canvas/MainSceneMenu/Start");
    ASSERT_TRUE(ReachesTheCakeScene());
    EXPECT_EQ(Data().CurrentLevelKey(), 1001);
    EXPECT_EQ(Data().CurrentCharacterKey(), character);
}

TEST_F(RoomPlayTest, AfterADayLevelTheShopSellsFurnitureForCoinsAndForAVideoAndKeepsIt) {
    // The round amount makes the checks below exact: after one purchase and one video the balance
    // must be 1000 less a single price.
    Player().playerData()->coins = 1000;
    EnterShop(1003, 1002);
    EXPECT_EQ(Menu().Mode(), MainSceneState::build);
    ASSERT_TRUE(StepUntil([] { return BuildChooseViewModel::Instance()->BuildToolList().Count() == 3; }));
    // Gives the panel time to finish opening, so the taps below aim at offers at rest.
    StepSeconds(1.f);
    Keep("room-build-offers");

    BuildToolModel* priced = Offer(ItemState::Gold);
    ASSERT_NE(priced, nullptr);
    // Slot and price are copied before the tap, since this offer leaves the list when it is taken.
    const std::string bought = priced->SheetData()->Type;
    const int price = priced->CoinCount();
    Tap(fmt::format("{}/{}", offersPath, priced->NameableName()));
    ASSERT_TRUE(StepUntil([&] { return FurnitureIn(bought) == 1; }, 5.f));
    EXPECT_EQ(Player().GetCoins(), 1000 - price);

    BuildToolModel* free = Offer(ItemState::GetFree);
    ASSERT_NE(free, nullptr) << "one offer turns free once the first is taken";
    const std::string watched = free->SheetData()->Type;
    Tap(fmt::format("{}/{}", offersPath, free->NameableName()));
    StepSeconds(0.5f);
    EXPECT_EQ(FurnitureIn(watched), 0) << "not before the video has run";
    // The limit leaves room for the video and for the placing that follows it.
    ASSERT_TRUE(StepUntil([&] { return FurnitureIn(watched) == 1; }, 8.f));
    EXPECT_EQ(Player().GetCoins(), 1000 - price) << "a video costs no coins";
    EXPECT_EQ(BuildChooseViewModel::Instance()->BuildToolList().Count(), 3);

    // The next visit places both again, from the stored preferences.
    EnterShop(1003);
    EXPECT_EQ(Menu().Mode(), MainSceneState::guest);
    EXPECT_EQ(FurnitureIn(bought), 1);
    EXPECT_EQ(FurnitureIn(watched), 1);
}

// Taps as fast as a player's fingers on the offers, on the video card and on its close, from the moment the panel
// starts to open: presses and releases in one frame or across frames, two fingers at once. Every piece that is paid
// for stands once in its slot, and the panel and the record keep the same three offers.
TEST_F(RoomPlayTest, RapidTapsOnTheOffersBuyEachPieceOnceAndKeepTheRecordInStep) {
    constexpr int startCoins = 20000;
    Player().playerData()->coins = startCoins;
    // The state is set by hand here because EnterShop runs on for 1.5 seconds. Two frames after
    // the load, the panel is still at the start of its opening, and that is when the tapping has
    // to begin.
    Player().playerData()->currentLevel = 1003;
    Data().SetCurrentLevelKey(1002);
    Data().SetCurrentGameStateType(GameStateType::Finish);
    World::LoadScene("FitmentScene");
    Step(2);
    // A fixed seed repeats the same draws below, so a failing run of taps can be tried again.
    Random::Seed(7);
    const auto screenOf = [](SceneObject& target) {
        Canvas::UpdateAll();
        return WorldToScreenPoint(RectOf(target), target.Position());
    };
    // Gives null while there is no panel, no offer or no object for the chosen offer. Callers
    // treat that as a round without a target, since the list can change at any moment.
    const auto anyOffer = [&]() -> SceneObject* {
        BuildChooseViewModel* panel = BuildChooseViewModel::Instance();
        if (!panel || panel->BuildToolList().Count() == 0)
            return nullptr;
        const BuildToolModel& offer = panel->BuildToolList()[Random::Range(0, panel->BuildToolList().Count())];
        return World::Find(fmt::format("{}/{}", offersPath, offer.NameableName()));
    };
    // These are 2400 rounds, or 40 seconds at 60 frames a second. Rounds that hold a pointer down
    // take one frame more.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        SceneObject* target = anyOffer();
        // While a video card is up, one round in three aims at it, half of these at its close
        // button. The other rounds go on tapping the offers underneath, which must not start a
        // second purchase.
        if (DesktopCard* card = companion->Card(); card && Random::Range(0, 3) == 0)
            target = Random::Range(0, 2) == 0 ? card->Object().Find("Content/Close") : &card->Object();
        if (!target || !target->IsActive()) {
            Step();
            continue;
        }
        const Vec2 where = screenOf(*target);
        switch (Random::Range(0, 4)) {
        case 0:
            Input::InjectPointerDown(0, where);
            Input::InjectPointerUp(0, where);
            break;
        case 1:
            Input::InjectPointerDown(0, where);
            Step();
            Input::InjectPointerUp(0, where);
            break;
        case 2:
            // The second finger draws its offer independently, so both fingers can land on the
            // same one. That is wanted: one piece must not be sold twice within a frame.
            if (SceneObject* other = anyOffer()) {
                const Vec2 second = screenOf(*other);
                Input::InjectPointerDown(0, where);
                Input::InjectPointerDown(1, second);
                Step();
                // The releases use the points of the presses, even if the offers have changed in
                // the frame between.
                Input::InjectPointerUp(0, where);
                Input::InjectPointerUp(1, second);
            }
            break;
        // One draw in four does nothing, so the taps do not come at an even pace.
        default: break;
        }
        Step();
    }
    // Videos and purchases still under way get time to finish; before that, panel and record could
    // rightly differ.
    StepSeconds(5.f);

    BuildChooseViewModel& panel = *BuildChooseViewModel::Instance();
    const PlayerDataAsset& record = *Player().playerData();
    // The sizes are fatal checks because the loop below reads three entries from each list.
    ASSERT_EQ(panel.BuildToolList().Count(), 3);
    ASSERT_EQ(record.buildChooseKey.size(), 3u);
    ASSERT_EQ(record.buildChooseState.size(), 3u);
    for (int at = 0; at < 3; ++at) {
        EXPECT_EQ(record.buildChooseKey[static_cast<size_t>(at)], panel.BuildToolList()[at].Key()) << at;
        EXPECT_EQ(record.buildChooseState[static_cast<size_t>(at)],
                  static_cast<int>(panel.BuildToolList()[at].SheetDataState))
            << at;
    }
    int placed = 0;
    int paid = 0;
    for (const BuildTemplate& row : BuildTemplate::Dic()) {
        const ScrollItemTemplate* item = ScrollItemTemplate::Tem(row.ItemID);
        ASSERT_NE(item, nullptr);
        const int pieces = FurnitureIn(item->Type);
        EXPECT_LE(pieces, 1) << row.key << " stands in its slot once";
        if (UnlockManager::Instance().IsUnlock(row.key)) {
            EXPECT_EQ(pieces, 1) << row.key << " was had, so it stands";
            ++placed;
            // The full price is added even for a piece that came from a video, so the sum is the
            // most that can have been spent. With pieces of 300 and 500, the second from a video,
            // it is 800 while 300 was paid, and 19700 is still at least 19200.
            paid += item->Costed;
        }
    }
    EXPECT_GT(placed, 3) << "the taps bought something";
    EXPECT_GE(Player().GetCoins(), startCoins - paid) << "nothing was paid twice";
    // Videos alone would leave the balance untouched, so this shows that coins were spent as well.
    EXPECT_LT(Player().GetCoins(), startCoins);
}

TEST_F(RoomPlayTest, StartIsBuildModesOnlyWayOutAndShowsAfterAWhile) {
    EnterShop(1003, 1002);
    ASSERT_EQ(Menu().Mode(), MainSceneState::build);
    // Start must still be hidden here and then show within three more seconds, which pins its
    // delay from both sides.
    StepSeconds(2.f);
    SceneObject& panel = *World::Find("Canvas/BuildChoosePanel");
    EXPECT_FALSE(panel.Find("Start")->IsActiveSelf());
    EXPECT_FALSE(panel.Find("Tray/Card/Back")->IsActiveSelf()) << "Back stays hidden";
    ASSERT_TRUE(StepUntil([] { return BuildChooseViewModel::Instance()->ShowBuildStart(); }, 3.f));
    Tap("Canvas/BuildChoosePanel/Start");
    // The level is chosen by the tap itself, before the scene has changed.
    EXPECT_EQ(Data().CurrentLevelKey(), 1003);
    EXPECT_TRUE(StepUntil([] { return World::SceneName() != "FitmentScene"; }, 3.f)) << "on the way to the cake scene";
}

TEST_F(RoomPlayTest, TheVipCutsInAndAVideoPlaysItsLevel) {
    EnterShop(1004);
    ASSERT_TRUE(StepUntil([] { return Menu().ShowVIP(); }));
    // While the VIP stands in front, the normal order cannot be started; the VIP is either served
    // or skipped first.
    EXPECT_FALSE(Menu().ShowStartButton());
    const CharactersTemplate* vip = CharactersTemplate::Tem(Menu().vipCharacterKey);
    ASSERT_TRUE(vip && vip->IsVIP);
    Tap("Canvas/MainSceneMenu/VipCard/Watch");
    ASSERT_TRUE(ReachesTheCakeScene());
    // The VIP's own level is played in place of 1004.
    EXPECT_EQ(Data().CurrentLevelKey(), 2001);
    EXPECT_EQ(Data().CurrentCharacterKey(), vip->key);
    EXPECT_FALSE(Data().VIPValid(2001)) << "served before it is played";
}

TEST_F(RoomPlayTest, ASkippedVipWalksOutAndTheGuestBehindOrders) {
    EnterShop(1004);
    ASSERT_TRUE(StepUntil([] { return Menu().ShowVIP(); }));
    Tap("Canvas/MainSceneMenu/VipCard/Skip");
    ASSERT_TRUE(StepUntil([] { return Menu().ShowStartButton(); }));
    Step();
    EXPECT_FALSE(Menu().ShowVIP());
    EXPECT_FALSE(World::FindComponent<GuestManager>()->HasVIP());
    EXPECT_TRUE(Menu().ShowBubbleImage());
    // Skipping the VIP does not use up the normal order: it is still 1004 for the guest behind.
    EXPECT_EQ(Menu().NextLevelKey(), 1004);
}

TEST_F(RoomPlayTest, TheSecondRoomLosesItsCoverAndStaysOpen) {
    // The component is searched for on each call, because every EnterShop loads the scene again
    // and an earlier pointer would refer to a destroyed room.
    const auto covered = [] { return World::FindComponent<P000_MainScene>()->roomDirtyRoots.at(0)->IsActiveSelf(); };
    EnterShop(1005);
    EXPECT_TRUE(covered());
    EnterShop(1006, 1005);
    ASSERT_EQ(Menu().Mode(), MainSceneState::build);
    // The cover goes a moment after the room opens, together with the count in the player record.
    ASSERT_TRUE(StepUntil([] { return Player().playerData()->roomUnlockCount == 2; }, 3.f));
    EXPECT_FALSE(covered());
    // This visit follows no finished level, so the room can only be open because the record says
    // so.
    EnterShop(1006);
    EXPECT_FALSE(covered());
}

TEST_F(RoomPlayTest, TheSettingsSwitchesAreTappedAndKept) {
    EnterShop(1001);
    ASSERT_TRUE(StepUntil([] { return Menu().ShowStartButton(); }));
    Tap("Canvas/MainSceneMenu/Settings");
    StepSeconds(1.f);
    // The starting state is checked first; with music already off, the tap would switch it on and
    // the test would mislead.
    EXPECT_FALSE(SettingViewModel::MusicClosed());
    Tap("Canvas/SettingMenu/Content/Music/Switch");
    EXPECT_TRUE(SettingViewModel::MusicClosed());
    EXPECT_TRUE(World::Find("Canvas/SettingMenu/Content/Music/Switch/Off")->IsActiveSelf());
    Tap("Canvas/SettingMenu/Content/Close");
    StepSeconds(1.f);
    // Loading the room again builds a new settings popup, so the switch must come from the kept
    // setting and not from the old object.
    EnterShop(1001);
    EXPECT_TRUE(SettingViewModel::MusicClosed());
}

TEST_F(RoomPlayTest, TheVipPopupShowsItsCakeAndAVideoTakesItsLevelWhenACallerOpensIt) {
    EnterShop(1001);
    VIPLevelChooseViewModel& popup = *World::FindComponent<VIPLevelChooseViewModel>();
    // This call picks the level, and opening the panel then shows it, so the order matters. The
    // test makes both calls itself instead of tapping a button.
    ASSERT_TRUE(popup.PopVIPMenu(1004));
    popup.OpenVipLevelChoosePanel();
    StepSeconds(1.f);
    SceneObject& content = *World::Find("Canvas/VIPLevelChoosePanel/Content");
    EXPECT_TRUE(content.IsActive());
    EXPECT_FALSE(content.Find("Next")->IsActiveSelf()) << "Next comes after a while";
    ASSERT_TRUE(StepUntil([&] { return content.Find("Next")->IsActiveSelf(); }, 4.f));
    Camera& stage = *World::Find("VipStage/StageCamera")->Get<Camera>();
    EXPECT_TRUE(stage.IsEnabled()) << "the cake's stage is drawn while the popup is open";
    ASSERT_TRUE(stage.targetTexture);
    // The popup's image has to show the very texture the stage camera draws into; another texture
    // of the same size would not do.
    EXPECT_EQ(content.Find("CakeImage")->Get<RawImage>()->GetTexture().Get(), stage.targetTexture.Get());
    EXPECT_GT(World::Find("VipStage/Mount/CakeHolder/Cake")->Children().size(), 0u) << "the cake is built";
    Keep("room-vip-popup");
    Tap("Canvas/VIPLevelChoosePanel/Content/GetVIPLevel");
    ASSERT_TRUE(StepUntil([] { return Data().CurrentLevelKey() == 2001; }, 8.f));
    EXPECT_FALSE(Data().VIPValid(2001));
    // The same camera object is still there to ask, because closing the popup does not leave the
    // room.
    ASSERT_TRUE(StepUntil([&] { return !stage.IsEnabled(); }, 2.f)) << "closing lets the stage rest";
}

TEST_F(RoomPlayTest, TheDebugPanelOpensItsContentAndItsCoinsFlyToTheCounter) {
    EnterShop(1001);
    SceneObject& debug = *World::Find("Canvas")->Find("Debug");
    EXPECT_FALSE(debug.IsActiveSelf()) << "nothing in the game opens it";
    debug.SetActive(true);
    // The panel has just been switched on, so it gets a frame to start before the first tap.
    Step();
    Tap("Canvas/Debug/Toggle");
    ASSERT_TRUE(World::FindComponent<DebugViewModel>()->DebugIsOpen());
    Tap("Canvas/Debug/Content/DragPrepare");
    const bool dragPrepare = BaseTool::enableDragPrepare;
    // The flag is static and outlives the scene. Two taps compare both positions and leave it as
    // it was for the tests that follow.
    Tap("Canvas/Debug/Content/DragPrepare");
    EXPECT_NE(BaseTool::enableDragPrepare, dragPrepare) << "the switch flips the hold-to-prepare of the drag tools";
    const int coins = Player().GetCoins();
    Tap("Canvas/Debug/Content/AddCoins");
    EXPECT_EQ(Player().GetCoins(), coins) << "the coins are booked as the burst lands";
    // No amount has been typed in, so the button adds its preset 100. The check above shows that
    // nothing is booked at the tap itself.
    ASSERT_TRUE(StepUntil([&] { return Player().GetCoins() == coins + 100; }, 4.f));
    Keep("room-debug");
}

} // namespace
} // namespace velmora
