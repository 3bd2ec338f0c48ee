/*
 * Checks the path from an observable list through a sorted and filtered view to the scene objects
 * that a ListBinder makes, one per item. The first tests drive ObservableList and CollectionView
 * alone; the ListBinderTest ones spawn a shop and a list from JSON, change the model and read the
 * list's children at once, without stepping a frame. Adding, removing and clearing reach the view
 * by themselves, but a changed rank, sort or filter waits for Refresh. The last test looks up
 * assets by name in a PictureTable.
 */
#include "BindingFixtures.h"
#include "engine/scene/Assets.h"
#include "engine/ui/binding/ListBinder.h"
#include "engine/ui/binding/PictureTable.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

/// The names in the view's order, with the positions that the items were told.
std::string Shown(const CollectionView& view) {
    std::string shown;
    for (int index = 0; index < view.Count(); ++index) {
        // The cast is not checked for null, so the view may hold nothing but Pastry items. Each
        // entry joins name and index, as in "e0 b1": e was told place 0 and b place 1.
        const auto* pastry = dynamic_cast<const Pastry*>(view.ItemAt(index));
        shown += (shown.empty() ? "" : " ") + pastry->name + std::to_string(pastry->index);
    }
    return shown;
}

// Children come in sibling order, so comparing these names checks the order of the entries as well
// as which exist.
std::vector<std::string> ChildNames(const SceneObject& object) {
    std::vector<std::string> names;
    for (const auto& child : object.Children())
        names.push_back(child->name);
    return names;
}

// Returns the first match and throws when there is none, so a wrong name ends the test at once.
// The reference lasts only as long as the list keeps the pastry.
Pastry& Named(ObservableList<Pastry>& list, std::string_view name) {
    for (const auto& pastry : list.Items())
        if (pastry->name == name)
            return *pastry;
    throw std::out_of_range("no such pastry");
}

using CollectionTest = EngineTest;

TEST_F(CollectionTest, AViewSortsStablyAndFollowsItsListAtOnce) {
    ObservableList<Pastry> list;
    for (const auto& [name, rank] : {std::pair{"a", 2}, {"b", 1}, {"c", 2}, {"d", 1}, {"e", 0}})
        list.Emplace(name, rank);
    CollectionView view;
    view.SetList(&list);
    // Only the sign of the difference counts. Equal ranks give 0 and keep their order in the list,
    // so b comes before d.
    view.SetSortOf<Pastry>([](const Pastry& left, const Pastry& right) { return left.rank - right.rank; });
    int refreshes = 0;
    view.refreshed.Add([&] { ++refreshes; });

    struct Case {
        std::string_view what;
        std::function<void()> act;
        std::string shown;
    };
    // The cases run in order on one list and one view, each starting from what the last one left;
    // moving or dropping one changes the expected texts after it.
    const Case cases[] = {
        {"sorted, ties in list order", [&] { view.Refresh(); }, "e0 b1 d2 a3 c4"},
        {"an item added", [&] { list.Emplace("f", 1); }, "e0 b1 d2 f3 a4 c5"},
        {"an item inserted before its equals", [&] { list.Insert(0, std::make_unique<Pastry>("g", 1)); },
         "e0 g1 b2 d3 f4 a5 c6"},
        {"an item removed", [&] { list.Remove(Named(list, "b")); }, "e0 g1 d2 f3 a4 c5"},
        {"a rank changed, not yet refreshed", [&] { Named(list, "c").rank = -1; }, "e0 g1 d2 f3 a4 c5"},
        {"refreshed", [&] { view.Refresh(); }, "c0 e1 g2 d3 f4 a5"},
        {"filtered", [&] { view.SetFilterOf<Pastry>([](const Pastry& pastry) { return pastry.rank != 1; }); },
         "c0 e1 g2 d3 f4 a5"},
        {"filtered and refreshed", [&] { view.Refresh(); }, "c0 e1 a2"},
        {"unsorted and unfiltered", [&] { view.SetSort({}), view.SetFilter({}), view.Refresh(); }, "g0 a1 c2 d3 e4 f5"},
        {"cleared", [&] { list.Clear(); }, ""},
    };
    for (const Case& test : cases) {
        test.act();
        EXPECT_EQ(Shown(view), test.shown) << test.what;
    }
    // Of the ten cases, eight refresh: the four changes of the list and the four calls of Refresh.
    // Changing a rank and setting a filter do not count by themselves.
    EXPECT_EQ(refreshes, 8);
}

TEST_F(CollectionTest, AListTellsOfAChangeWhileTheItemStillLivesAndRefusesPlacesOutsideIt) {
    std::vector<std::string> heard;
    // Held in an optional so that the test can destroy the list midway and hear what it says as it
    // goes.
    std::optional<ObservableList<Pastry>> list;
    list.emplace();
    const Ref<Pastry> eclair = &list->Emplace("Eclair", 0);
    // The handler is added after Eclair, so that first addition is not heard. It reads the Ref at
    // the moment of the call, which shows whether the pastry is still alive then.
    list->changed.Add([&](ListChange change, int index) {
        heard.push_back(fmt::format("{} {} {}", EnumName(change), index, eclair ? eclair->name : "gone"));
    });
    list->Emplace("Tart", 0);
    list->RemoveAt(0);
    EXPECT_FALSE(eclair);
    // With one item left, Insert takes places 0 and 1 and RemoveAt only 0. The refused calls raise
    // no change, as the three entries in heard show.
    EXPECT_THROW(list->Insert(2, std::make_unique<Pastry>("Scone", 0)), std::out_of_range);
    EXPECT_THROW(list->RemoveAt(1), std::out_of_range);
    EXPECT_EQ(list->Count(), 1);
    const Ref<Pastry> tart = &(*list)[0];
    // Destroying a list that still holds items raises Cleared with index 0. "gone" stands there
    // because Eclair was removed earlier; the Ref to the tart empties as well.
    list.reset();
    EXPECT_FALSE(tart);
    EXPECT_THAT(heard, ElementsAre("Added 1 Eclair", "Removed 0 Eclair", "Cleared 0 gone"));
}

class ListBinderTest : public EngineTest {
protected:
    ListBinderTest() {
        // One probe reads from the entry's own item, the other from the shop further out, so both
        // kinds of path are tried within one entry.
        WriteContent("Templates/Entry.json", R"({"name": "Entry", "children": [
            {"name": "Label", "ProbeBinder": {"path": "Name"}},
            {"name": "Coins", "ProbeBinder": {"path": "ShopModel.Coins"}}]})");
    }

    // Sets shop and list, which are null until then, so a test calls this first. The list object
    // is inactive from the start: its binder has to work without ever being active.
    SceneObject& SpawnShop() {
        SceneObject& root = Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
            {"name": "Shop", "ShopModel": {}},
            {"name": "List", "active": false, "ListBinder": {"path": "ShopModel.Pastries",
                "viewPath": "ShopModel.PastryView", "itemTemplate": "Templates/Entry"}}]})");
        shop = root.Find("Shop")->Get<ShopModel>();
        list = root.Find("List");
        return root;
    }

    ShopModel* shop = nullptr;
    SceneObject* list = nullptr;
};

TEST_F(ListBinderTest, EntriesFollowTheSortedViewAtOnceAndBindToTheirItems) {
    SpawnShop();
    for (const auto& [name, rank] : {std::pair{"Tart", 2}, {"Scone", 1}, {"Eclair", 1}})
        shop->pastries.Emplace(name, rank);
    // The pastries are there already, but no entry is made until the shop opens.
    EXPECT_EQ(list->ChildCount(), 0);
    shop->Open();
    EXPECT_THAT(ChildNames(*list), ElementsAre("Pastry Scone", "Pastry Eclair", "Pastry Tart"));
    ASSERT_TRUE(shop->pastryView);
    EXPECT_EQ(shop->pastryView.Get(), &list->Get<ListBinder>()->View());

    // The Ref remembers the very object, so the check below tells an entry that was kept from one
    // made anew under the same name.
    const Ref<SceneObject> tart = list->Find("Pastry Tart");
    shop->pastries.Emplace("Bun", 0);
    shop->pastries.Remove(Named(shop->pastries, "Scone"));
    EXPECT_THAT(ChildNames(*list), ElementsAre("Pastry Bun", "Pastry Eclair", "Pastry Tart"));
    EXPECT_EQ(list->Find("Pastry Tart"), tart.Get());

    // Looked up before the renaming, since Named goes by the current name.
    Pastry& eclair = Named(shop->pastries, "Eclair");
    eclair.rank = 5;
    eclair.name = "Choux";
    eclair.Announce("Name");
    shop->pastryView->Refresh();
    // The entry has moved but is still called "Pastry Eclair": an object's name is fixed when its
    // entry is made, while the label inside follows the item.
    EXPECT_THAT(ChildNames(*list), ElementsAre("Pastry Bun", "Pastry Tart", "Pastry Eclair"));
    EXPECT_EQ(eclair.index, 2);

    const ProbeBinder& label = *list->Find("Pastry Eclair/Label")->Get<ProbeBinder>();
    // Exactly two values arrived, the first name and the announced one; moving the entry to its
    // new place did not send the name again.
    EXPECT_THAT(label.received, ElementsAre(BindingValue(std::string("Eclair")), BindingValue(std::string("Choux"))));
    EXPECT_THAT(list->Find("Pastry Bun/Coins")->Get<ProbeBinder>()->received, ElementsAre(BindingValue(5)));
    EXPECT_FALSE(list->Find("Pastry Bun")->IsActive());
}

TEST_F(ListBinderTest, AReplacedListAndALostSourceLeaveNoStaleEntries) {
    SpawnShop();
    shop->pastries.Emplace("Tart", 0);
    shop->Open();
    ASSERT_EQ(list->ChildCount(), 1);

    ObservableList<Pastry> other;
    other.Emplace("Scone", 0);
    // Sets the list directly in place of the one that came by path. The binder must let go of the
    // old list, or the Bun added next would show up as an entry.
    list->Get<ListBinder>()->SetProperty("Items", ToBindingValue(&other));
    EXPECT_THAT(ChildNames(*list), ElementsAre("Pastry Scone"));
    shop->pastries.Emplace("Bun", 0);
    EXPECT_THAT(ChildNames(*list), ElementsAre("Pastry Scone"));

    other.Clear();
    EXPECT_EQ(list->ChildCount(), 0);

    // Once the source is gone, so are the entries of its list.
    list->Get<ListBinder>()->SetProperty("Items", ToBindingValue(&shop->pastries));
    ASSERT_EQ(list->ChildCount(), 2);
    shop->Object().DestroyNow();
    EXPECT_EQ(list->ChildCount(), 0);
    {
        // This list dies at the end of the block while the binder still shows it; the Cleared
        // raised on its way out removes the entry.
        ObservableList<Pastry> passing;
        passing.Emplace("Roll", 0);
        list->Get<ListBinder>()->SetProperty("Items", ToBindingValue(&passing));
        EXPECT_EQ(list->ChildCount(), 1);
    }
    EXPECT_EQ(list->ChildCount(), 0);
}

TEST_F(ListBinderTest, AnEntryThatChangesTheListAsItWakesLeavesOneEntryPerItem) {
    WriteContent("Templates/Greeter.json", R"({"name": "Greeter", "ProbeBinder": {"path": "Greeting"}})");
    SceneObject& root = Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
        {"name": "Shop", "ShopModel": {}},
        {"name": "List", "ListBinder": {"path": "ShopModel.Pastries", "viewPath": "ShopModel.PastryView",
            "itemTemplate": "Templates/Greeter"}}]})");
    ShopModel& model = *root.Find("Shop")->Get<ShopModel>();
    // Opening makes Tart's entry, whose probe asks for the greeting and so changes the list while
    // it is being shown. The list grows from Tart to Tart, Bun and then Roll, Tart, Bun; Roll's
    // own greeting removes the last, Bun, and leaves Roll, Tart.
    model.pastries.Emplace("Tart", 0).onGreet = [&model] {
        model.pastries.Emplace("Bun", 1);
        auto roll = std::make_unique<Pastry>("Roll", -1);
        // Roll goes in at the front, so the last item is still Bun when this runs.
        roll->onGreet = [&model] { model.pastries.RemoveAt(model.pastries.Count() - 1); };
        model.pastries.Insert(0, std::move(roll));
    };
    model.Open();
    EXPECT_THAT(ChildNames(*root.Find("List")), ElementsAre("Pastry Roll", "Pastry Tart"));
    // Each entry was made once: none was dropped and made again.
    EXPECT_EQ(model.pastries[0].greetings, 1);
    EXPECT_EQ(model.pastries[1].greetings, 1);
    EXPECT_EQ(root.Find("List/Pastry Tart")->Get<ProbeBinder>()->value, BindingValue(std::string("Hello, Tart")));
}

TEST_F(ListBinderTest, AListWithoutATemplateSaysSoOnce) {
    SceneObject& root = Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
        {"name": "Shop", "ShopModel": {}},
        {"name": "List", "ListBinder": {"path": "ShopModel.Pastries"}}]})");
    ShopModel& model = *root.Find("Shop")->Get<ShopModel>();
    model.pastries.Emplace("Tart", 0);
    model.pastries.Emplace("Bun", 0);
    model.Open();
    model.pastries.Emplace("Scone", 0);
    // Two pastries are waiting at Open and a third comes later, yet one message is expected for
    // the list, not one for each item.
    EXPECT_TRUE(errors.Take("Canvas/List: the list has no item template"));
    EXPECT_EQ(root.Find("List")->ChildCount(), 0);
}

/// A stand-in for a picture: any asset that loads by resource path.
struct Swatch : Asset {
    void Describe(Fields& fields) override { fields("color", color); }

    Color color;
};

TEST_F(CollectionTest, APictureTableFindsPicturesByName) {
    WriteContent("Swatches/Mint.json", R"({"color": "#7FD8BE"})");
    // "lost" is listed but its file is never written, while "pink" is not listed at all; Find
    // gives an empty reference for both.
    WriteContent("UI/Icons.json", R"({"pictures": {"mint": "Swatches/Mint", "lost": "Swatches/Lost"}})");
    const AssetRef<PictureTable> table = Assets::Load<PictureTable>("UI/Icons");
    ASSERT_TRUE(table);
    const AssetRef<Swatch> mint = table->Find<Swatch>("mint");
    ASSERT_TRUE(mint);
    // The table hands out the same asset as a direct load by path, not a second copy.
    EXPECT_EQ(mint, Assets::Load<Swatch>("Swatches/Mint"));
    EXPECT_FALSE(table->Find<Swatch>("lost"));
    EXPECT_FALSE(table->Find<Swatch>("pink"));
}

} // namespace
} // namespace velmora
