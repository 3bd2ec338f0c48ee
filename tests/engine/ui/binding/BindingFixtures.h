/*
 * Provides a list entry, a view model and a binder with which the binding tests build small
 * scenes. The view model publishes values, commands and a list under names and takes views handed
 * to it, while the binder records what its binding delivers. State is left public so that a test
 * can change it behind the binding's back or count what has happened.
 */
#pragma once

#include "engine/ui/binding/Binder.h"
#include "engine/ui/binding/BindingTrigger.h"
#include "engine/ui/binding/CollectionView.h"
#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ViewItems.h"
#include "engine/ui/binding/ViewModel.h"

namespace velmora {

/// One entry of the shop's list: ranked for sorting, named for its view.
class Pastry : public BindableObject, public NameableViewItem, public CollectionViewItem {
public:
    Pastry(std::string name, int rank) : name(std::move(name)), rank(rank) {}

    std::string NameableName() const override { return "Pastry " + name; }
    int GetIndex() const override { return index; }
    // Goes through Set, so that a binding to Index hears when the list moves the entry.
    void SetIndex(int position) override { Set(index, position, "Index"); }

    std::string name;
    int rank;
    // Stays at -1 until a position is given.
    int index = -1;
    std::function<void()> onGreet;
    int greetings = 0;

protected:
    void Publish(PropertyTable& properties) override {
        properties.Field("Name", name);
        properties.Field("Index", index);
        properties.Read("Greeting", [this] {
            // The text is worked out at every read, so this counts how often it was asked for.
            ++greetings;
            // The hook is taken out before it runs. It therefore runs once, and may read the
            // greeting again or set a new hook. It must not destroy the entry, whose name is read
            // afterwards.
            if (onGreet)
                std::exchange(onGreet, {})();
            return "Hello, " + name;
        });
    }
};

/// A view model that registers when the test opens it.
class ShopModel : public ViewModel {
public:
    void Open() { RegisterSource(); }
    // Announces a real change; writing to coins directly announces nothing.
    void SetCoins(int value) { Set(coins, value, "Coins"); }

    int coins = 5;
    bool open = false;
    int bought = 0;
    // Needs 3 coins but spends none, so a test controls the condition through coins alone.
    Command buy{[this] { ++bought; }, [this] { return coins >= 3; }};
    BindingTrigger cue;
    ObservableList<Pastry> pastries;
    Ref<Component> view;
    Ref<CollectionView> pastryView;
    BindingValue any;
    bool openOnStart = false;

protected:
    void Describe(Fields& fields) override {
        fields("coins", coins);
        fields("openOnStart", openOnStart);
    }
    void OnStart() override {
        if (openOnStart)
            Open();
    }
    void Publish(PropertyTable& properties) override {
        properties.Field("Coins", coins);
        properties.Field("Open", open);
        properties.Field("Any", any);
        properties.Read("Title", [] { return std::string("Cakes"); });
        properties.Read("Buy", [this] { return &buy; });
        properties.Read("Cue", [this] { return &cue; });
        properties.Read("Pastries", [this] { return &pastries; });
        // Here the value flows from the binder to the model, which learns about its view this way.
        properties.Write("View", [this](Component* element) { view = element; });
        properties.Write("PastryView", [this](CollectionView* handed) { TakeView(handed); });
    }

private:
    void TakeView(CollectionView* handed) {
        // Stored before the null check, so that handing over null clears the old view.
        pastryView = handed;
        if (!handed)
            return;
        // A negative result puts the left entry first: ranks 1 and 2 give -1. The difference of
        // two ranks has to fit an int.
        handed->SetSortOf<Pastry>([](const Pastry& left, const Pastry& right) { return left.rank - right.rank; });
        handed->Refresh();
    }
};

/// Records every value that its binding delivers to the property it names.
class ProbeBinder : public Binder {
public:
    void Describe(Fields& fields) override {
        fields("path", path);
        fields("property", property);
        fields("mode", mode);
        fields("reset", reset);
        fields("namedOnly", namedOnly);
    }

    /// Changes the value as a widget would, and says so.
    void Answer(BindingValue answer) {
        // Set before the announcement, because a two-way binding answers it by reading Value.
        value = std::move(answer);
        Announce("Value");
    }

    std::string path;
    std::string property = "Value";
    BindingMode mode = BindingMode::OneWay;
    bool reset = false;
    bool namedOnly = false;

    std::vector<BindingValue> received;
    BindingValue value;
    bool flag = false;
    // Null until OnBuilt has run.
    Binding* binding = nullptr;
    std::function<void()> onValue;

protected:
    void Publish(PropertyTable& properties) override {
        properties.ReadWrite(
            "Value", [this] { return value; },
            [this](BindingValue given) {
                value = given;
                received.push_back(std::move(given));
                // Comes last because the callback may destroy this binder; nothing of it may be
                // touched afterwards.
                if (onValue)
                    onValue();
            });
        // Takes a bool and nothing else, which lets a test deliver a value of the wrong type. It
        // shares the record with Value.
        properties.Write("Flag", [this](bool given) {
            flag = given;
            received.emplace_back(given);
        });
    }
    void OnBuilt() override {
        binding =
            &Bind(path, property, {.mode = mode, .resetWhenSourceLost = reset, .namedAnnouncementsOnly = namedOnly});
    }
};

} // namespace velmora
