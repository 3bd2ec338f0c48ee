#include "engine/ui/binding/CollectionView.h"

#include "engine/ui/binding/ViewItems.h"

#include <algorithm>

namespace velmora {

void CollectionView::SetList(ObservableListBase* newList) {
    if (ObservableListBase* old = list.Get())
        old->changed.RemoveAll(this);
    list = newList;
    if (newList)
        newList->changed.Add(this, &CollectionView::OnListChanged);
    Refresh();
}

void CollectionView::Refresh() {
    // Each item goes with its place in the list, which breaks ties, so that equal ranks keep the list's order.
    std::vector<std::pair<Tracked*, int>> items;
    if (const ObservableListBase* source = list.Get())
        for (int index = 0; index < source->Count(); ++index)
            if (Tracked& item = source->ItemAt(index); !filter || filter(item))
                items.emplace_back(&item, index);
    if (sort)
        std::ranges::sort(items, [this](const auto& left, const auto& right) {
            const int rank = sort(*left.first, *right.first);
            return rank != 0 ? rank < 0 : left.second < right.second;
        });
    shown.clear();
    for (const auto& [item, index] : items)
        shown.emplace_back(item);

    // An item that hears its position may change the list, which refreshes again; the inner refresh has the last word.
    const uint64_t generation = ++refreshes;
    const std::vector<Ref<Tracked>> order = shown;
    for (size_t position = 0; position < order.size() && refreshes == generation; ++position)
        if (auto* entry = dynamic_cast<CollectionViewItem*>(order[position].Get()))
            entry->SetIndex(static_cast<int>(position));
    if (refreshes == generation)
        refreshed.Raise();
}

int CollectionView::IndexOf(const Tracked& item) const {
    const auto found = std::ranges::find_if(shown, [&item](const Ref<Tracked>& held) { return held.Get() == &item; });
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

void CollectionView::OnListChanged(ListChange /*change*/, int /*index*/) {
    Refresh();
}

} // namespace velmora
