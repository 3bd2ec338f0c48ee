/*
 * Keeps one scene copy per item of a collection view. The binding on `Items` gives the view its
 * list, and the one on `View` hands the view itself out. Whenever the view raises `refreshed`,
 * `ShowEntries` reuses the copies whose items are still shown, has `MakeEntry` build the absent
 * ones and destroys those left over. `entries` records which copy belongs to which item, and
 * `passes` lets a nested refresh overrule the one it interrupts.
 */
#include "engine/ui/binding/ListBinder.h"

#include "engine/core/Log.h"
#include "engine/ui/binding/DataContext.h"
#include "engine/ui/binding/ViewItems.h"

#include <algorithm>

namespace velmora {

VELMORA_COMPONENT(ListBinder);

void ListBinder::Describe(Fields& fields) {
    fields("path", path);
    fields("viewPath", viewPath);
    fields("itemTemplate", itemTemplate);
    fields("content", content);
}

SceneObject* ListBinder::EntryOf(const Tracked& item) const {
    const auto found = std::ranges::find_if(entries, [&item](const Entry& entry) { return entry.item == &item; });
    return found == entries.end() ? nullptr : found->object.Get();
}

void ListBinder::Publish(PropertyTable& properties) {
    properties.Write("Items", [this](ObservableListBase* list) { view.SetList(list); });
    properties.Read("View", [this] { return &view; });
}

void ListBinder::Rebind() {
    UnbindAll();
    // With an empty path nothing below sets a list, so the old one has to be let go here.
    view.SetList(nullptr);
    if (!path.empty())
        Bind(path, "Items", {.resetWhenSourceLost = true});
    if (!viewPath.empty())
        Bind(viewPath, "View", {.mode = BindingMode::OneWayToSource});
}

void ListBinder::OnBuilt() {
    // Subscribed before binding, so that a refresh raised during `Rebind` is heard.
    view.refreshed.Add(this, &ListBinder::ShowEntries);
    Rebind();
}

void ListBinder::OnDestroy() {
    Binder::OnDestroy();
    // `entries` is emptied before the first copy is destroyed, so code that runs during the
    // destruction finds no entry.
    for (const Entry& entry : std::exchange(entries, {}))
        if (SceneObject* object = entry.object.Get())
            object->DestroyNow();
}

void ListBinder::ShowEntries() {
    // Making an entry wakes its binders, which may change the list and show it again: that newer pass has the last
    // word, and this one stops.
    const uint64_t pass = ++passes;
    SceneObject& holder = content ? *content : Object();
    std::vector<Ref<SceneObject>> order;
    for (int index = 0; index < view.Count(); ++index) {
        Tracked* item = view.ItemAt(index);
        SceneObject* object = item ? EntryOf(*item) : nullptr;
        if (!object && item) {
            object = MakeEntry(*item, holder);
            if (passes != pass)
                return;
        }
        if (object)
            order.emplace_back(object);
    }
    std::vector<Ref<SceneObject>> leaving;
    // With copies for A, B and C and a view that now shows C and A, `order` is C, A: B moves to
    // `leaving`, and C and A take sibling indices 0 and 1.
    std::erase_if(entries, [&](const Entry& entry) {
        const bool shown = std::ranges::find(order, entry.object) != order.end();
        if (!shown && entry.object)
            leaving.push_back(entry.object);
        return !shown;
    });
    for (size_t index = 0; index < order.size(); ++index)
        if (SceneObject* object = order[index].Get())
            object->SetSiblingIndex(static_cast<int>(index));
    // Destroyed last, when `entries` no longer names them. Each is checked again, as destroying
    // one may take another with it.
    for (const Ref<SceneObject>& object : leaving)
        if (object)
            object->DestroyNow();
}

SceneObject* ListBinder::MakeEntry(Tracked& item, SceneObject& holder) {
    if (!itemTemplate) {
        // Reached for each item on every refresh, so the flag keeps the error to one per binder.
        if (!std::exchange(reportedTemplate, true))
            Log::Error("{}: the list has no item template", Object().FullPath());
        return nullptr;
    }
    std::unique_ptr<SceneObject> entry = itemTemplate->Root().CloneLoose();
    // The context knows its item before any binder inside the copy is built and looks for it, and the entry is known
    // before any of them wakes.
    entry->GetOrAdd<DataContext>().SetItem(dynamic_cast<Bindable*>(&item));
    if (const auto* named = dynamic_cast<const NameableViewItem*>(&item))
        entry->name = named->NameableName();
    entries.push_back({&item, entry.get()});
    return &holder.Adopt(std::move(entry));
}

} // namespace velmora
