#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <span>
#include <stdexcept>

namespace velmora {

enum class ListChange { Added, Removed, Cleared };

/// What a view sees of an observable list, whatever its items' type.
class ObservableListBase : public Tracked {
public:
    virtual int Count() const = 0;
    virtual Tracked& ItemAt(int index) const = 0;

    /// Raised after each change with its kind and index (0 when cleared). A removed item still lives during the call.
    Event<ListChange, int> changed;
};

/// A list that owns its items and tells its views of every change as it happens. Owned by its model; an item lives
/// until it is removed, and references to it then read null.
template <class T>
    requires std::derived_from<T, Tracked>
class ObservableList final : public ObservableListBase {
public:
    ObservableList() = default;
    /// Its views let their entries go while the items still live.
    ~ObservableList() override { Clear(); }

    int Count() const override { return static_cast<int>(items.size()); }
    T& ItemAt(int index) const override { return *items.at(static_cast<size_t>(index)); }
    T& operator[](int index) const { return ItemAt(index); }
    std::span<const std::unique_ptr<T>> Items() const { return items; }
    /// -1 when it is not in the list.
    int IndexOf(const T& item) const {
        for (int index = 0; index < Count(); ++index)
            if (items[static_cast<size_t>(index)].get() == &item)
                return index;
        return -1;
    }

    T& Add(std::unique_ptr<T> item) { return Insert(Count(), std::move(item)); }
    template <class... Args>
    T& Emplace(Args&&... args) {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// At an index from 0 to `Count()`.
    T& Insert(int index, std::unique_ptr<T> item) {
        if (index < 0 || index > Count())
            throw std::out_of_range("an item was inserted outside its list");
        T& inserted = **items.insert(items.begin() + index, std::move(item));
        changed.Raise(ListChange::Added, index);
        return inserted;
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= Count())
            throw std::out_of_range("an item was removed from outside its list");
        const std::unique_ptr<T> removed = std::move(items[static_cast<size_t>(index)]);
        items.erase(items.begin() + index);
        changed.Raise(ListChange::Removed, index);
    }
    /// Tells whether it was in the list.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    void Clear() {
        const std::vector<std::unique_ptr<T>> removed = std::exchange(items, {});
        changed.Raise(ListChange::Cleared, 0);
    }

private:
    std::vector<std::unique_ptr<T>> items;
};

} // namespace velmora
