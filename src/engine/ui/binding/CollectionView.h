#pragma once

#include "engine/ui/binding/ObservableList.h"

#include <functional>
#include <vector>

namespace velmora {

/// A filtered and sorted view of an observable list, in which items that rank equal keep the list's order. It follows
/// its list at once: every change of the list refreshes the view before the change returns, and so does `Refresh`.
/// After a refresh each shown item that is a `CollectionViewItem` learns its position. Owned by the list binder that
/// shows it; the view model that gets it installs its order and reads null once it is gone.
class CollectionView final : public Tracked {
public:
    /// Below 0 when the left item comes first. It must rank consistently, as an integer comparison does.
    using Compare = std::function<int(const Tracked& left, const Tracked& right)>;
    using Filter = std::function<bool(const Tracked& item)>;

    /// Refreshes.
    void SetList(ObservableListBase* list);
    ObservableListBase* List() const { return list.Get(); }

    /// Take effect at the next refresh. An empty one keeps the list's order, or lets everything through.
    void SetSort(Compare compare) { sort = std::move(compare); }
    void SetFilter(Filter accept) { filter = std::move(accept); }
    /// The same for a list of `T`.
    template <class T, class Function>
    void SetSortOf(Function compare) {
        SetSort([compare](const Tracked& left, const Tracked& right) {
            return compare(dynamic_cast<const T&>(left), dynamic_cast<const T&>(right));
        });
    }
    template <class T, class Function>
    void SetFilterOf(Function accept) {
        SetFilter([accept](const Tracked& item) { return accept(dynamic_cast<const T&>(item)); });
    }

    void Refresh();
    /// The items shown, in order; null where an item has gone since the last refresh.
    int Count() const { return static_cast<int>(shown.size()); }
    Tracked* ItemAt(int index) const { return shown.at(static_cast<size_t>(index)).Get(); }
    /// -1 when it is not shown.
    int IndexOf(const Tracked& item) const;

    /// Raised after every refresh.
    Event<> refreshed;

private:
    void OnListChanged(ListChange change, int index);

    Ref<ObservableListBase> list;
    Compare sort;
    Filter filter;
    std::vector<Ref<Tracked>> shown;
    uint64_t refreshes = 0;
};

} // namespace velmora
