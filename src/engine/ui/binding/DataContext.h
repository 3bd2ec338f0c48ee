#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/binding/Binding.h"

namespace velmora {

/// Where the binders at and below its element find their sources: the named binding sources, or the item model of
/// one entry of a bound list, which the list binder sets. A binder finds the nearest one from its element upward.
/// The bindings that are added belong to their binders; the context lets them go when it is destroyed.
class DataContext : public Component {
public:
    ~DataContext() override;

    /// At the element itself or above it; null when there is none.
    static DataContext* Nearest(const SceneObject& element) { return element.GetInParents<DataContext>(); }

    /// Binds it here, carrying the source's current value at once when the source is there.
    void Add(Binding& binding);
    void Remove(Binding& binding);
    int BindingCount() const;

    /// The model that paths without a source name read, or null.
    Bindable* Item() const { return itemAlive ? item : nullptr; }
    /// Binds every binding of the context to the new item at once. The item must also be a `Tracked`.
    void SetItem(Bindable* newItem);

protected:
    void OnDestroy() override;

private:
    void DetachAll();

    std::vector<Ref<Binding>> bindings;
    Bindable* item = nullptr;
    Ref<Tracked> itemAlive;
};

} // namespace velmora
