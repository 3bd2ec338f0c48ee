#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/binding/Binder.h"
#include "engine/ui/binding/CollectionView.h"

namespace velmora {

/// Shows the observable list at `path` as one copy of `itemTemplate` per shown item, under `content` (its own element
/// unless set), in the order of its collection view. Each copy carries a data context whose item is the entry's model,
/// so that the binders inside it bind to that model, and is named after it when the model is a `NameableViewItem`.
/// When `viewPath` is set, the view is handed to that source property as soon as the source is there, so that the
/// view model installs its order. Bound when the scene is built; the copies live as long as their items are shown.
class ListBinder : public Binder {
public:
    void Describe(Fields& fields) override;

    /// Binds again, after the paths have changed; without a path the list shows nothing.
    void Rebind();
    CollectionView& View() { return view; }
    /// The entry that shows the item, or null.
    SceneObject* EntryOf(const Tracked& item) const;

    std::string path;
    std::string viewPath;
    AssetRef<ObjectTemplate> itemTemplate;
    Ref<SceneObject> content;

protected:
    void Publish(PropertyTable& properties) override;
    void OnBuilt() override;
    void OnDestroy() override;

private:
    struct Entry {
        Ref<Tracked> item;
        Ref<SceneObject> object;
    };

    void ShowEntries();
    SceneObject* MakeEntry(Tracked& item, SceneObject& holder);

    CollectionView view;
    std::vector<Entry> entries;
    uint64_t passes = 0;
    bool reportedTemplate = false;
};

} // namespace velmora
