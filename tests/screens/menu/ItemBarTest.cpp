/*
 * Tests the item bar of the in-game menu without a game scene: small states offer items, and the
 * tests read back the sorted view, the selection and the log of what each state was told. PushTool
 * starts the path, as the menu builds an entry for each item, the view sorts them and the state's
 * first item is selected, which reaches the state as a call. Clicks then go through an entry's
 * command and presses through its input getter. The GameConfig flags and the player's coins are
 * global, so a test sets those it depends on before it acts.
 */
#include "engine/scene/SceneObject.h"
#include "flow/game/Game.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/text/Common.h"
#include "screens/menu/GameMenuViewModel.h"
#include "screens/menu/MenuButtonStates.h"
#include "screens/toasts/ToastViewModel.h"
#include "steps/ISelectaleState.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using ItemState = ScrollItemModel::ItemState;

/// A decorating state that offers the items it is given and notes what the bar tells it.
class OfferingState : public ISelectaleState {
public:
    OfferingState(std::vector<std::string> keys, StepType type, int stepIndex) : step(stepIndex) {
        level = MakeAsset<LevelDefineAsset>();
        level->cakeName = "9999";
        // Makes stepIndex the last valid index: 2 gives three steps, of which the first two keep
        // their defaults and the last gets the type.
        level->steps.resize(static_cast<size_t>(stepIndex) + 1);
        level->steps.back().stepType = type;
        for (const std::string& key : keys)
            items.push_back(LevelDefineAsset::LoadSelectaleAsset(key, type));
    }

    // The method has the same name as the type and hides it inside the class, so the type is
    // written with its namespace. The pointer leads to a member and is good as long as the state
    // lives.
    const velmora::SelectableItems* SelectableItems() const override { return &items; }
    void OnSelectSelectableItem(const AssetRef<Asset>& item) override { log.push_back("select " + item->name); }
    const AssetRef<LevelDefineAsset>& LevelAsset() const override { return level; }
    int StepIndex() const override { return step; }

    velmora::SelectableItems items;
    AssetRef<LevelDefineAsset> level;
    int step;
    // Calls in the order they came. Tests compare the whole log, so an extra or repeated call
    // fails as well as a missing one.
    std::vector<std::string> log;
};

/// One whose items act while they are held, as the sprinkle state pours.
class PressingState : public OfferingState, public IPressSelectaleState {
public:
    using OfferingState::OfferingState;

    // defaultInit is true for the press that the menu makes by itself on a push, and the log marks
    // it to tell it from a finger's press.
    void OnPointDownItem(const AssetRef<Asset>& item, bool defaultInit) override {
        log.push_back("down " + item->name + (defaultInit ? " default" : ""));
    }
    void OnPointUpItem() override { log.push_back("up"); }
};

/// The in-game menu alone, with toasts, and the bar's order shown in a collection view as its list binder would.
class ItemBarTest : public EngineTest {
protected:
    static constexpr const char* freeA = "Wave_S_Rainbow";
    static constexpr const char* freeB = "Wave_Pink_01";
    static constexpr const char* lockedA = "S5_Wave_Orange_01";
    static constexpr const char* lockedB = "S5_Wave_Yellow_01";
    static constexpr const char* lockedC = "S5_Wave_Orange_02";

    ItemBarTest() {
        // Keeps the placeholder entry out of the bar, so the expected lists hold just the offered
        // items; the test about the placeholder turns it on.
        GameConfig::enableAdditionSelect = false;
        menu = &Spawn(R"({"name": "Menu", "GameMenuViewModel": {}})").GetOrAdd<GameMenuViewModel>();
        toasts = &Spawn(R"({"name": "Toast", "ToastViewModel": {}})").GetOrAdd<ToastViewModel>();
        Step();
        // No list binder runs here, so the view is wired by hand. Without it there would be no
        // sorted order for Shown to read.
        view.SetList(&menu->CakeToolList());
        menu->SetCakeToolCollectionView(&view);
    }

    // Reads the view and not CakeToolList, because the order on show is the view's.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (int i = 0; i < view.Count(); ++i)
            names.push_back(dynamic_cast<CakeToolModel&>(*view.ItemAt(i)).NameableName());
        return names;
    }
    CakeToolModel& Entry(std::string_view key) const {
        // Searches the list as it is now. A push builds the bar anew, so tests look an entry up
        // for each use and do not keep the reference across pushes.
        for (const auto& model : menu->CakeToolList().Items())
            if (model->NameableName() == key)
                return *model;
        // A wrong key ends the test here, so callers can use the reference without a check.
        throw std::runtime_error("no such entry");
    }
    static void Click(const CakeToolModel& model) { model.SelectCommand()->TryExecute(); }
    static void Press(CakeToolModel& model, bool down) {
        // The handlers take the pressed object as an argument. One is made for each call and
        // destroyed right after, so press and release come with different objects.
        SceneObject& target = SceneObject::Create("Pressed");
        PointerEventData pointer;
        if (down)
            model.InputGetter().OnPointerDown(target, pointer);
        else
            model.InputGetter().OnPointerUp(target, pointer);
        target.DestroyNow();
    }
    template <class T>
    T* ObjectProperty(std::string_view name) const {
        // An unknown name and a value of another type both give null, which callers assert on
        // before use.
        const std::optional<BindingValue> value = menu->GetProperty(name);
        return value ? FromBindingValue<T*>(*value).value_or(nullptr) : nullptr;
    }
    static PlayerManager& Player() { return GlobalManager::Instance().GetManager<PlayerManager>(); }

    GameMenuViewModel* menu = nullptr;
    ToastViewModel* toasts = nullptr;
    CollectionView view;
};

TEST_F(ItemBarTest, APushBuildsTheBarFreeItemsFirstAndSelectsTheStatesFirstItem) {
    // Free and locked keys alternate, so the sorted order differs from the offered one and a bar
    // left unsorted would fail.
    OfferingState state({freeA, lockedA, freeB, lockedB}, StepType::Squeeze, 2);
    EXPECT_FALSE(menu->ShowCakeTool()) << "empty until the first push";
    menu->PushTool(&state);
    EXPECT_TRUE(menu->ShowCakeTool());
    EXPECT_THAT(Shown(), ElementsAre(freeA, freeB, lockedA, lockedB));
    EXPECT_THAT(state.log, ElementsAre(std::string("select ") + freeA));
    EXPECT_TRUE(Entry(freeA).IsSelect());
    EXPECT_EQ(menu->LastCakeTool(), &Entry(freeA));
    EXPECT_TRUE(Entry(lockedA).IsFirstSlotItem) << "the first coin-priced item with an unlock key";
    EXPECT_FALSE(Entry(lockedB).IsFirstSlotItem);
    // The number counts steps from one: index 2 becomes 3, followed by the name of the step's
    // type.
    EXPECT_EQ(Entry(lockedB).BKStepType(), "3_Squeeze");
    EXPECT_EQ(Entry(lockedB).Index, 3) << "its place in the sorted view";

    Click(Entry(freeB));
    EXPECT_TRUE(Entry(freeB).IsSelect());
    EXPECT_FALSE(Entry(freeA).IsSelect());
    // Counted from zero in the sorted view, where freeB comes second, although the state offered
    // it third.
    EXPECT_EQ(menu->FocusToSelectIndex(), 1);
    menu->changeTool = true;
    Click(Entry(freeA));
    EXPECT_TRUE(Entry(freeB).IsSelect()) << "refused while the tube changes";
    menu->changeTool = false;
    // Two entries after a push and two clicks: the push tells the state about freeA, the first
    // click about freeB, and the refused one adds nothing.
    EXPECT_THAT(state.log, ElementsAre(std::string("select ") + freeA, std::string("select ") + freeB));

    menu->SetInState(true);
    EXPECT_FALSE(menu->ShowCakeTool()) << "hidden while the step is busy";
    menu->SetInState(false);
    // A null state ends the bar's work: it hides and drops the selection but keeps its entries, so
    // the count does not tell whether a state is being served.
    menu->PushTool(nullptr);
    EXPECT_FALSE(menu->ShowCakeTool());
    EXPECT_EQ(menu->CakeToolList().Count(), 4) << "the old items stay";
    EXPECT_EQ(menu->LastCakeTool(), nullptr);
    EXPECT_FALSE(Entry(freeB).IsSelect());
}

TEST_F(ItemBarTest, AnItemUnlockedInTheBarMovesBeforeTheLockedOnesAndTakesTheFocus) {
    // With this off, a click on a priced item spends coins or fails, and no advert takes the place
    // of missing coins.
    GameConfig::enableCoinNotEnoughUseAdUnlock = false;
    Player().playerData()->coins = 1000;
    OfferingState state({lockedA, freeA, lockedB, lockedC}, StepType::Squeeze, 0);
    menu->PushTool(&state);
    EXPECT_TRUE(Entry(lockedA).IsSelect()) << "the state's first item, locked or not";
    EXPECT_THAT(Shown(), ElementsAre(freeA, lockedA, lockedB, lockedC));
    Click(Entry(lockedC));
    EXPECT_EQ(Player().GetCoins(), 1000 - Entry(lockedC).CoinCount());
    EXPECT_EQ(Entry(lockedC).SortIndex(), 10000);
    // lockedC was last. Once bought it passes the items that are still locked but stays behind the
    // free one, at index 1, where the focus goes.
    EXPECT_THAT(Shown(), ElementsAre(freeA, lockedC, lockedA, lockedB));
    EXPECT_EQ(menu->FocusToSelectIndex(), 1);
    EXPECT_TRUE(Entry(lockedC).IsSelect());
    EXPECT_EQ(state.log.back(), std::string("select ") + lockedC);
    Click(Entry(lockedA));
    EXPECT_THAT(Shown(), ElementsAre(freeA, lockedC, lockedA, lockedB)) << "the second unlock comes after the first";
    EXPECT_EQ(menu->TotalNewUnlockCount(), 2);

    // A new push drops the order of purchase: lockedA stands before lockedC again, and lockedB,
    // still locked, stays last.
    menu->PushTool(&state);
    EXPECT_THAT(Shown(), ElementsAre(freeA, lockedA, lockedC, lockedB))
        << "a new bar shows items unlocked before by the table's order";
    EXPECT_EQ(menu->TotalNewUnlockCount(), 2) << "never reset";
}

TEST_F(ItemBarTest, ASingleItemShowsNoBarUnlessThePlaceholderJoinsIt) {
    OfferingState state({freeA}, StepType::Squeeze, 0);
    menu->PushTool(&state);
    EXPECT_FALSE(menu->ShowCakeTool());
    GameConfig::enableAdditionSelect = true;
    // The flag alone does not change a bar that is already built, so the state is pushed again to
    // let the placeholder in.
    menu->PushTool(&state);
    EXPECT_TRUE(menu->ShowCakeTool());
    EXPECT_THAT(Shown(), ElementsAre(freeA, "NonSheetDataItem"));
    CakeToolModel& placeholder = menu->CakeToolList()[1];
    EXPECT_TRUE(placeholder.IsDummyLockItem());
    Click(placeholder);
    // Stops the test when there is no toast, because the next line reads the first one.
    ASSERT_EQ(toasts->ToastList().Count(), 1);
    EXPECT_EQ(toasts->ToastList()[0].Description, Common::GetString("CheckPoint"));
    EXPECT_TRUE(Entry(freeA).IsSelect()) << "the placeholder is never selected";
    EXPECT_THAT(state.log, ElementsAre(std::string("select ") + freeA, std::string("select ") + freeA))
        << "told once for each push";
}

TEST_F(ItemBarTest, HeldItemsReachTheirStateAsPressesAndLockedOnesNeitherSelectNorAct) {
    GameConfig::enableCoinNotEnoughUseAdUnlock = false;
    const std::string sticks = "Sugar_Sticks_01", berries = "Sugar_Raspberry_01", candy = "S5_Sugar_Candy_02";
    PressingState state({sticks, berries, candy}, StepType::Sprinkle, 1);
    menu->PushTool(&state);
    // For a state that acts on held items the push does two things in order: it selects the first
    // item and then presses it.
    EXPECT_THAT(state.log, ElementsAre("select " + sticks, "down " + sticks + " default"));
    // Drops the calls made by the push, so the next check sees the finger's press and release
    // alone.
    state.log.clear();
    Press(Entry(berries), true);
    EXPECT_TRUE(Entry(berries).IsSelect());
    Press(Entry(berries), false);
    EXPECT_THAT(state.log, ElementsAre("down " + berries, "up")) << "a press is not a pick";
    state.log.clear();
    // candy is still locked, so pressing it must neither reach the state nor take the selection
    // from berries.
    Press(Entry(candy), true);
    Press(Entry(candy), false);
    EXPECT_THAT(state.log, testing::IsEmpty());
    EXPECT_TRUE(Entry(berries).IsSelect());
    // With no coins, and the advert way out switched off above, the click cannot unlock: the item
    // stays at Gold and one toast appears.
    Player().playerData()->coins = 0;
    Click(Entry(candy));
    EXPECT_EQ(Entry(candy).ScrollItemState(), ItemState::Gold) << "a click runs the unlock check instead";
    EXPECT_EQ(toasts->ToastList().Count(), 1);
}

/// One that builds the bar anew whenever an item is picked.
class RebuildingState : public OfferingState {
public:
    using OfferingState::OfferingState;

    void OnSelectSelectableItem(const AssetRef<Asset>& item) override {
        // Logged first, because the size test below counts this pick too.
        OfferingState::OnSelectSelectableItem(item);
        // A size of 1 is the selection made by the first push, which must not rebuild. PushTool
        // selects the first item and so calls this method again; without the rebuilding flag each
        // push would start another without end.
        if (menu && log.size() > 1 && !rebuilding) {
            rebuilding = true;
            menu->PushTool(this);
            rebuilding = false;
        }
    }

    GameMenuViewModel* menu = nullptr;
    bool rebuilding = false;
};

TEST_F(ItemBarTest, AStateThatRebuildsTheBarFromItsPickKeepsTheClickSafe) {
    GameConfig::enableCoinNotEnoughUseAdUnlock = false;
    Player().playerData()->coins = 1000;
    RebuildingState state({freeA, freeB, lockedA}, StepType::Squeeze, 0);
    state.menu = menu;
    menu->PushTool(&state);
    // The pick of freeB makes the state push again while the click's command is still running. The
    // inner push selects freeA, and the flag stops the chain there.
    Click(Entry(freeB));
    // Looked up afresh, since the first click has already replaced the bar. The purchase must come
    // through although the bar is rebuilt once more during this click.
    Click(Entry(lockedA));
    EXPECT_EQ(menu->CakeToolList().Count(), 3);
    EXPECT_TRUE(Entry(freeA).IsSelect()) << "each rebuild selects the first item again";
    EXPECT_EQ(Entry(lockedA).ScrollItemState(), ItemState::Nomal) << "bought before the rebuild";
}

/// A state of the game flow with a pour button and a stencil to peel.
class ButtonState : public BaseGameState, public IPourButtonState, public ICoverUpState {
public:
    void SprinkleClick() override { log.emplace_back("pour"); }
    void SprinkleClickUp() override { log.emplace_back("stop"); }
    void CoverUp() override { log.emplace_back("peel"); }

    std::vector<std::string> log;
};

TEST_F(ItemBarTest, ThePourChannelAndCoverUpReachTheStatesThatHaveThem) {
    SceneObject& root = SceneObject::Create("Game");
    // The state sits below the object that gets Game and exists before Game is added. No tool is
    // pushed in this test, so the calls cannot come by way of the bar.
    auto& buttons = SceneObject::Create("Buttons", &root).Add<ButtonState>();
    root.Add<Game>();
    Step();
    auto* pour = ObjectProperty<BindingInputGetter>("SprinkleInput");
    ASSERT_NE(pour, nullptr);
    SceneObject& button = SceneObject::Create("Pour");
    PointerEventData pointer;
    pour->OnPointerDown(button, pointer);
    // Press and release are separate calls on the state: down arrives as SprinkleClick, up as
    // SprinkleClickUp.
    pour->OnPointerUp(button, pointer);
    auto* coverUp = ObjectProperty<Command>("CoverUpButton");
    ASSERT_NE(coverUp, nullptr);
    coverUp->TryExecute();
    // One entry for each action, in the order made: the press, the release and the cover-up
    // command.
    EXPECT_THAT(buttons.log, ElementsAre("pour", "stop", "peel"));
}

} // namespace
} // namespace velmora
