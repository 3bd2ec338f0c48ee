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

void ListBinder::OnBuilt() {
    view.refreshed.Add(this, &ListBinder::ShowEntries);
    Bind(path, "Items", {.resetWhenSourceLost = true});
    if (!viewPath.empty())
        Bind(viewPath, "View", {.mode = BindingMode::OneWayToSource});
}

void ListBinder::OnDestroy() {
    Binder::OnDestroy();
    for (const Entry& entry : std::exchange(entries, {}))
        if (SceneObject* object = entry.object.Get())
            object->DestroyNow();
}

void ListBinder::ShowEntries() {
    SceneObject& holder = content ? *content : Object();
    std::vector<Entry> shown;
    for (int index = 0; index < view.Count(); ++index) {
        Tracked* item = view.ItemAt(index);
        SceneObject* object = item ? EntryOf(*item) : nullptr;
        if (!object && item)
            object = MakeEntry(*item, holder);
        if (object)
            shown.push_back({item, object});
    }
    for (const Entry& old : entries)
        if (SceneObject* object = old.object.Get();
            object && std::ranges::none_of(shown, [object](const Entry& kept) { return kept.object == object; }))
            object->DestroyNow();
    entries = std::move(shown);
    for (size_t index = 0; index < entries.size(); ++index)
        if (SceneObject* object = entries[index].object.Get())
            object->SetSiblingIndex(static_cast<int>(index));
}

SceneObject* ListBinder::MakeEntry(Tracked& item, SceneObject& holder) {
    if (!itemTemplate) {
        if (!std::exchange(reportedTemplate, true))
            Log::Error("{}: the list has no item template", Object().FullPath());
        return nullptr;
    }
    std::unique_ptr<SceneObject> entry = itemTemplate->Root().CloneLoose();
    // The context knows its item before any binder inside the copy is built and looks for it.
    entry->GetOrAdd<DataContext>().SetItem(dynamic_cast<Bindable*>(&item));
    if (const auto* named = dynamic_cast<const NameableViewItem*>(&item))
        entry->name = named->NameableName();
    return &holder.Adopt(std::move(entry));
}

} // namespace velmora
