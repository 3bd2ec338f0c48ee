/*
 * Checks the life of a binding: finding its source by name or through the nearest data context,
 * delivering values, writing them back, and letting go when either end is destroyed. A typical
 * test spawns a canvas with a shop model and probe binders, opens the shop to register it as a
 * source, and then compares the full list of values that a probe received. That list shows surplus
 * deliveries as well as missing ones. Opening is a separate step, so a test can choose whether
 * binder or source comes first.
 */
#include "BindingFixtures.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/BindingSources.h"
#include "engine/ui/binding/DataContext.h"
#include "engine/ui/binding/ViewHookBinder.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr std::string_view shopAndLabel = R"({"name": "Canvas", "DataContext": {}, "children": [
    {"name": "Shop", "ShopModel": {}},
    {"name": "Label", "ProbeBinder": {"path": "ShopModel.Coins"}}]})";

class BindingTest : public EngineTest {
protected:
    // Expects the object named Shop directly under the given root.
    static ShopModel& ShopIn(SceneObject& root) { return *root.Find("Shop")->Get<ShopModel>(); }
    static ProbeBinder& ProbeIn(SceneObject& root, std::string_view path) {
        return *root.Find(path)->Get<ProbeBinder>();
    }
};

TEST_F(BindingTest, ABinderBuiltBeforeItsSourceTakesTheValueWhenTheSourceRegisters) {
    SceneObject& root = Spawn(shopAndLabel);
    ProbeBinder& label = ProbeIn(root, "Label");
    EXPECT_FALSE(label.binding->IsBound());
    EXPECT_TRUE(label.received.empty());

    ShopIn(root).Open();
    EXPECT_TRUE(label.binding->IsBound());
    EXPECT_THAT(label.received, ElementsAre(BindingValue(5)));

    // A later source of the same name takes over, and the earlier comes back when it leaves.
    SceneObject& second = Spawn(R"({"name": "Second", "ShopModel": {"coins": 9}})");
    // The newest source of a name wins, so the label turns to 9. Its destruction makes the label
    // read 5 from the first shop again.
    second.Get<ShopModel>()->Open();
    second.DestroyNow();
    EXPECT_THAT(label.received, ElementsAre(BindingValue(5), BindingValue(9), BindingValue(5)));
}

TEST_F(BindingTest, ThePathReadsTheNearestContextAboveTheBinder) {
    SceneObject& root = Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
        {"name": "Shop", "ShopModel": {}},
        {"name": "Top", "ProbeBinder": {"path": "ShopModel.Title"}},
        {"name": "Row", "DataContext": {}, "children": [
            {"name": "Own", "ProbeBinder": {"path": "Name"}},
            {"name": "Named", "ProbeBinder": {"path": "ShopModel.Title"}}]}]})");
    // The row's context has no item yet when its children are built, so the path Name, which also
    // fits no source, is logged at that moment.
    EXPECT_TRUE(errors.Take("binding Name: names no binding source, and its data context has no item"));
    // Spawned outside the canvas and thus without a context above it. It stays unbound even when a
    // matching source registers.
    SceneObject& loose = Spawn(R"({"name": "Loose", "ProbeBinder": {"path": "ShopModel.Title"}})");
    ShopIn(root).Open();

    auto eclair = std::make_unique<Pastry>("Eclair", 1);
    Pastry tart("Tart", 2);
    DataContext& row = *root.Find("Row")->Get<DataContext>();
    row.SetItem(eclair.get());
    row.SetItem(&tart);
    // The first item comes back so that it is the current one when it is destroyed on the next
    // line, which must unbind the row's own probe.
    row.SetItem(eclair.get());
    eclair.reset();

    const BindingValue title = std::string("Cakes");
    EXPECT_THAT(ProbeIn(root, "Top").received, ElementsAre(title));
    // A path that begins with a source's name goes to that source and not to the row's item. Three
    // changes of item have not delivered the title again.
    EXPECT_THAT(ProbeIn(root, "Row/Named").received, ElementsAre(title));
    EXPECT_EQ(ProbeIn(root, "Row/Named").binding->Context(), &row);
    const ProbeBinder& own = ProbeIn(root, "Row/Own");
    EXPECT_THAT(own.received, ElementsAre(BindingValue(std::string("Eclair")), BindingValue(std::string("Tart")),
                                          BindingValue(std::string("Eclair"))));
    EXPECT_FALSE(own.binding->IsBound());
    EXPECT_EQ(loose.Get<ProbeBinder>()->binding->Context(), nullptr);
    EXPECT_TRUE(loose.Get<ProbeBinder>()->received.empty());
}

TEST_F(BindingTest, AnnouncementsCarryTheValueAgainEvenWhenItIsEqual) {
    SceneObject& root = Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
        {"name": "Shop", "ShopModel": {}},
        {"name": "Any", "ProbeBinder": {"path": "ShopModel.Coins"}},
        {"name": "Named", "ProbeBinder": {"path": "ShopModel.Coins", "namedOnly": true}}]})");
    ShopModel& shop = ShopIn(root);
    shop.Open();
    struct Case {
        std::string_view what;
        std::function<void()> act;
        // How many values the action should deliver to a plain binding, and below to one that
        // listens to named announcements alone.
        size_t toAny;
        size_t toNamed;
    };
    // The cases share one shop and depend on their order: coins stay at 5 until the sixth case
    // makes them 6, and the last writes 7.
    const Case cases[] = {
        {"its name, value unchanged", [&] { shop.Announce("Coins"); }, 1, 1},
        {"its name once more", [&] { shop.Announce("Coins"); }, 1, 1},
        {"no name", [&] { shop.AnnounceAll(); }, 1, 0},
        {"another name", [&] { shop.Announce("Open"); }, 0, 0},
        {"setting the same value", [&] { shop.SetCoins(5); }, 0, 0},
        {"setting another value", [&] { shop.SetCoins(6); }, 1, 1},
        {"writing the property", [&] { shop.SetProperty("Coins", 7); }, 1, 1},
    };
    ProbeBinder& any = ProbeIn(root, "Any");
    ProbeBinder& named = ProbeIn(root, "Named");
    for (const Case& test : cases) {
        // Binding has already delivered a first value, so the growth of the list is compared and
        // not its length.
        const size_t anyBefore = any.received.size();
        const size_t namedBefore = named.received.size();
        test.act();
        EXPECT_EQ(any.received.size() - anyBefore, test.toAny) << test.what;
        EXPECT_EQ(named.received.size() - namedBefore, test.toNamed) << test.what;
    }
    EXPECT_EQ(any.received.back(), BindingValue(7));
}

TEST_F(BindingTest, TwoWayWritesTheBindersValueBackWithoutAnEcho) {
    SceneObject& root = Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
        {"name": "Shop", "ShopModel": {}},
        {"name": "Toggle", "ProbeBinder": {"path": "ShopModel.Open", "mode": "TwoWay"}},
        {"name": "Mirror", "ProbeBinder": {"path": "ShopModel.Open"}},
        {"name": "Plain", "ProbeBinder": {"path": "ShopModel.Open", "property": "Flag"}}]})");
    ShopModel& shop = ShopIn(root);
    shop.Open();
    ProbeBinder& toggle = ProbeIn(root, "Toggle");
    ProbeBinder& mirror = ProbeIn(root, "Mirror");

    toggle.Answer(true);
    EXPECT_TRUE(shop.open);
    // The toggle has received nothing but the value at binding time. Its own answer went to the
    // source and on to the mirror without coming back.
    EXPECT_THAT(toggle.received, ElementsAre(BindingValue(false)));
    EXPECT_THAT(mirror.received, ElementsAre(BindingValue(false), BindingValue(true)));

    // Only a two-way binding writes back, and only what the source takes.
    mirror.Answer(false);
    EXPECT_TRUE(shop.open);
    // A text does not fit a bool property. It is reported and dropped, and the source keeps its
    // value.
    toggle.Answer(std::string("yes"));
    EXPECT_TRUE(errors.Take("binding ShopModel.Open: the source does not take a text there"));
    EXPECT_TRUE(shop.open);

    // The source may still change the binder that wrote last.
    shop.SetProperty("Open", false);
    EXPECT_EQ(toggle.received.back(), BindingValue(false));

    // A binder may also write back when it chooses, without announcing.
    toggle.value = true;
    toggle.binding->UpdateSource();
    EXPECT_TRUE(shop.open);
    shop.SetProperty("Open", false);
    // The full history: false on binding, true from the answer, false, true from UpdateSource, and
    // false. The two refused answers have left no trace.
    EXPECT_THAT(ProbeIn(root, "Plain").received,
                ElementsAre(BindingValue(false), BindingValue(true), BindingValue(false), BindingValue(true),
                            BindingValue(false)));
}

TEST_F(BindingTest, AViewHookReachesItsSourceWhenBuiltWithoutBeingSwitchedOn) {
    SceneObject& root = Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
        {"name": "Shop", "ShopModel": {}},
        {"name": "Panel", "active": false, "ViewHookBinder": {"path": "ShopModel.View"}}]})");
    ShopModel& shop = ShopIn(root);
    EXPECT_FALSE(shop.view);
    // The panel is inactive, yet its hook has been bound since it was built, so registering the
    // source is enough to hand it over.
    shop.Open();
    EXPECT_EQ(shop.view.Get(), root.Find("Panel")->Get<ViewHookBinder>());

    // Built after the source registered: handed over at once.
    SceneObject& popup =
        Spawn(R"({"name": "Popup", "active": false, "ViewHookBinder": {"path": "ShopModel.View"}})", &root);
    // The model's property holds one view, so the hook that arrives last replaces the panel's.
    EXPECT_EQ(shop.view.Get(), popup.Get<ViewHookBinder>());
    EXPECT_FALSE(popup.IsActive());

    // Added by code, it is built before it has a path, and binds once told.
    ViewHookBinder& added = root.Find("Panel")->Add<ViewHookBinder>();
    EXPECT_EQ(shop.view.Get(), popup.Get<ViewHookBinder>());
    added.path = "ShopModel.View";
    added.Rebind();
    EXPECT_EQ(shop.view.Get(), &added);
}

TEST_F(BindingTest, APanelThatItsModelSwitchesOnIsWiredInTheSameCall) {
    WriteContent("Scenes/Shop.json", R"({"objects": [{"name": "Canvas", "DataContext": {}, "children": [
        {"name": "Shop", "ShopModel": {"openOnStart": true}},
        {"name": "Panel", "active": false, "ViewHookBinder": {"path": "ShopModel.View"},
         "FieldBinder": {"path": "ShopModel.Open", "field": "active"}, "children": [
            {"name": "Count", "ProbeBinder": {"path": "ShopModel.Coins"}}]}]}]})");
    // The shop opens itself when it starts here, as it would in a real scene, instead of being
    // opened by the test.
    World::LoadScene("Shop");
    Step(2);
    ShopModel& shop = *World::FindComponent<ShopModel>();
    ASSERT_TRUE(shop.IsRegistered());
    SceneObject& panel = *World::Find("Canvas")->Find("Panel");
    EXPECT_EQ(panel.Get<ProbeBinder>(), nullptr);
    // The probe below the inactive panel has its value already, before the panel was shown.
    EXPECT_THAT(panel.Find("Count")->Get<ProbeBinder>()->received, ElementsAre(BindingValue(5)));

    // No step follows. The field binder has to switch the panel on within this call, at a time
    // when the model already knows its view.
    shop.SetProperty("Open", true);
    ASSERT_TRUE(shop.view);
    EXPECT_TRUE(shop.view->Object().IsActive());
}

TEST_F(BindingTest, ASourceDestroyedWhileBoundLeavesItsBindersSafe) {
    struct Case {
        std::string_view what;
        // Whether the binding clears the binder's value when its source goes.
        bool reset;
        bool active;
        // The value the label should be left with.
        BindingValue last;
    };
    const Case cases[] = {
        {"keeping the last value", false, true, 5},
        {"reset to nothing", true, true, std::monostate()},
        {"a source that never woke", false, false, 5},
    };
    for (const Case& test : cases) {
        // Doubled braces come out as single ones, and the two single pairs take the flags as true
        // or false, which is valid JSON.
        SceneObject& root = Spawn(fmt::format(R"({{"name": "Canvas", "DataContext": {{}}, "children": [
            {{"name": "Shop", "active": {}, "ShopModel": {{}}}},
            {{"name": "Label", "ProbeBinder": {{"path": "ShopModel.Coins", "reset": {}}}}}]}})",
                                              test.active, test.reset));
        ShopModel& shop = ShopIn(root);
        // Registers by hand even where the object is inactive, so that the last case has a source
        // to lose that was never switched on.
        shop.Open();
        ProbeBinder& label = ProbeIn(root, "Label");
        root.Find("Shop")->DestroyNow();
        EXPECT_FALSE(label.binding->IsBound()) << test.what;
        EXPECT_EQ(label.received.back(), test.last) << test.what;
        // The name must be gone from the registry too, or a later binder would find a destroyed
        // object.
        EXPECT_EQ(BindingSources::Find("ShopModel"), nullptr) << test.what;
        // A frame after the destruction would reveal work still waiting for the old source.
        Step();
        // Takes the label away as well, so that the next case starts without it.
        root.DestroyNow();
    }
}

TEST_F(BindingTest, ABinderDestroyedBeforeItsSourceIsForgotten) {
    SceneObject& root = Spawn(shopAndLabel);
    ShopModel& shop = ShopIn(root);
    shop.Open();
    DataContext& canvas = *root.Get<DataContext>();
    EXPECT_EQ(canvas.BindingCount(), 1);
    root.Find("Label")->DestroyNow();
    EXPECT_EQ(canvas.BindingCount(), 0);
    shop.SetCoins(8);
    Step();
    shop.SetCoins(9);
    // With its one binder gone the shop has no listener left, so a change of coins calls nobody.
    EXPECT_FALSE(shop.propertyChanged.HasHandlers());

    // Also when the binder goes in the middle of taking a value.
    ProbeBinder& leaving =
        *Spawn(R"({"name": "Leaving", "ProbeBinder": {"path": "ShopModel.Coins"}})", &root).Get<ProbeBinder>();
    // Set after spawning, because the binder takes the current 9 as soon as it is built. The 10
    // below is thus the value during which it destroys itself.
    leaving.onValue = [&leaving] { leaving.Object().DestroyNow(); };
    shop.SetCoins(10);
    EXPECT_EQ(canvas.BindingCount(), 0);
    EXPECT_FALSE(root.Find("Leaving"));
}

TEST_F(BindingTest, MistakesInAPathAreReportedWithThePath) {
    struct Case {
        std::string_view binder;
        std::string_view error;
    };
    const Case cases[] = {
        {R"({"path": "ShopModel.Gold"})", "binding ShopModel.Gold: the source has no property \"Gold\""},
        {R"({"path": "ShopModel.Coins", "property": "Colour"})",
         "binding ShopModel.Coins: the binder has no property \"Colour\""},
        {R"({"path": "ShopModel.Coins", "property": "Flag"})",
         "binding ShopModel.Coins: the binder's property \"Flag\" does not take an int"},
    };
    SceneObject& shop = Spawn(R"({"name": "Shop", "DataContext": {}, "ShopModel": {}})");
    // The source is registered first, so a wrong path shows while the probe is being spawned and
    // the error can be taken right after it.
    shop.Get<ShopModel>()->Open();
    for (const Case& test : cases) {
        // The inserted text is not scanned for braces again, so the cases above write theirs
        // singly.
        SceneObject& probe = Spawn(fmt::format(R"({{"name": "Probe", "ProbeBinder": {}}})", test.binder), &shop);
        EXPECT_TRUE(errors.Take(test.error)) << test.error;
        // The 5 must not be turned into true for the bool property.
        EXPECT_FALSE(probe.Get<ProbeBinder>()->flag);
    }
}

TEST_F(BindingTest, ACommandRunsOnlyWhenItCanExecute) {
    SceneObject& root = Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
        {"name": "Shop", "ShopModel": {}},
        {"name": "Button", "ProbeBinder": {"path": "ShopModel.Buy"}}]})");
    ShopModel& shop = ShopIn(root);
    shop.Open();
    const Command* bound = ObjectIn<Command>(ProbeIn(root, "Button").value);
    // The binding carries the address of the model's own command and not a copy. An assert, since
    // the pointer is used below.
    ASSERT_EQ(bound, &shop.buy);

    struct Case {
        int coins;
        bool canExecute;
    };
    for (const Case test : {Case{5, true}, Case{3, true}, Case{2, false}}) {
        // Written directly and without an announcement: the condition is evaluated anew at every
        // call, so the command notices. With 2 coins it refuses, which leaves two purchases after
        // the loop.
        shop.coins = test.coins;
        const int before = shop.bought;
        EXPECT_EQ(bound->CanExecute(), test.canExecute) << test.coins;
        EXPECT_EQ(bound->TryExecute(), test.canExecute) << test.coins;
        EXPECT_EQ(shop.bought - before, test.canExecute ? 1 : 0) << test.coins;
    }
    // Execute does not ask the condition, so it buys a third time although there are just 2 coins.
    // Callers that care use TryExecute.
    bound->Execute();
    EXPECT_EQ(shop.bought, 3);
    // A command made without a condition can execute.
    EXPECT_TRUE(Command([] {}).CanExecute());
}

TEST_F(BindingTest, ATriggerFollowerMovesItsHandlersToTheNewTrigger) {
    BindingTrigger first;
    BindingTrigger second;
    // The handlers are tied to the life of this object; any bindable object would do.
    auto receiver = std::make_unique<Pastry>("Receiver", 0);
    std::vector<std::string> heard;
    // Remembers the trigger being followed, so that the next call knows where to take the handlers
    // off.
    Ref<BindingTrigger> held;
    const auto follow = [&](BindingTrigger* next) {
        BindingTrigger::Follow(
            held, next, *receiver, [&] { heard.push_back("set"); }, [&] { heard.push_back("reset"); });
    };

    follow(&first);
    first.Set();
    follow(&second);
    // Nobody listens to the first trigger any more, so this goes unheard.
    first.Set();
    second.Reset();
    second.Set();
    // Following null takes the handlers off and adds none.
    follow(nullptr);
    second.Set();
    // The trigger has been set already, but following it does not replay that.
    follow(&first);
    receiver.reset();
    first.Set();
    // First from the first trigger, then twice from the second. The calls made after leaving a
    // trigger or losing the receiver are absent.
    EXPECT_THAT(heard, ElementsAre("set", "reset", "set"));
    // The reference outlasts the receiver: its destruction drops the handlers but does not clear
    // what was followed.
    EXPECT_EQ(held.Get(), &first);
}

} // namespace
} // namespace velmora
