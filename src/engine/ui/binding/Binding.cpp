/*
 * Carries a value between a binder's property and a source's. Attaching to a data context resolves
 * the source, by name or as the context's item, and `Follow` then subscribes to it and makes the
 * first transfer. Later transfers are set off by announcements, as the mode allows. While one side
 * is being written its announcements are ignored, which keeps a two-way binding from going round
 * in circles.
 */
#include "engine/ui/binding/Binding.h"

#include "engine/core/Log.h"
#include "engine/ui/binding/BindingSources.h"
#include "engine/ui/binding/DataContext.h"

#include <utility>

namespace velmora {
namespace {

/// Sets a flag of a binding for as long as it lives, so that a write does not come back as an echo. The write may
/// destroy the binding, whose flag is then left alone.
class Writing {
public:
    Writing(const Binding& binding, bool& flag) : binding(&binding), flag(flag) { flag = true; }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    ~Writing() {
        if (binding)
            flag = false;
    }

private:
    Ref<const Binding> binding;
    bool& flag;
};

} // namespace

// `Bindable` is not itself `Tracked`, hence the cast. The target is a bare reference, so
// `targetAlive` is tested before it is used; a target that is not `Tracked` counts as gone.
Binding::Binding(Bindable& target, std::string targetProperty, std::string path, BindingOptions options)
    : target(target),
      targetAlive(dynamic_cast<Tracked*>(&target)),
      targetProperty(std::move(targetProperty)),
      path(std::move(path)),
      options(options) {
    // Only the first dot splits: "shop.item.price" gives the source "shop" and the property
    // "item.price". Without a dot the whole path is the property, and the empty source name
    // selects the context's item.
    const size_t dot = this->path.find('.');
    if (dot != std::string::npos)
        sourceName = this->path.substr(0, dot);
    sourceProperty = dot == std::string::npos ? this->path : this->path.substr(dot + 1);
    if (!target.HasProperty(this->targetProperty))
        Log::Error("binding {}: the binder has no property \"{}\"", this->path, this->targetProperty);
    if (options.mode != BindingMode::OneWay)
        target.propertyChanged.Add(this, &Binding::OnTargetAnnounced);
}

Binding::~Binding() {
    if (DataContext* holder = context.Get())
        holder->Remove(*this);
}

void Binding::UpdateTarget() {
    Bindable* from = Source();
    if (!from || !targetAlive)
        return;
    if (std::optional<BindingValue> value = from->GetProperty(sourceProperty))
        WriteTarget(*value);
}

void Binding::UpdateSource() {
    Bindable* to = Source();
    if (!to || !targetAlive)
        return;
    const std::optional<BindingValue> value = target.GetProperty(targetProperty);
    if (!value) {
        Log::Error("binding {}: the binder's property \"{}\" cannot be read", path, targetProperty);
        return;
    }
    // The source may announce the property during the write; the flag makes `OnSourceAnnounced`
    // pass over that.
    const Writing writing(*this, writingSource);
    // A missing property has been reported when the source was found.
    if (!to->SetProperty(sourceProperty, *value) && to->HasProperty(sourceProperty))
        Log::Error("binding {}: the source does not take {} there", path, KindOf(*value));
}

void Binding::Attach(DataContext& newContext) {
    context = &newContext;
    // Listens before resolving, so a named source that is registered later is picked up then.
    if (!sourceName.empty())
        BindingSources::OnChanged().Add(this, &Binding::OnSourcesChanged);
    else if (!newContext.Item())
        Log::Error("binding {}: names no binding source, and its data context has no item", path);
    Resolve();
}

void Binding::Detach() {
    BindingSources::OnChanged().RemoveAll(this);
    // The old source has to be unsubscribed from before the fields that lead to it are cleared.
    // Unlike a lost source, detaching leaves the target's value alone.
    if (Bindable* old = Source())
        old->propertyChanged.RemoveAll(this);
    source = nullptr;
    sourceAlive = nullptr;
    context = nullptr;
}

void Binding::Resolve() {
    const DataContext* holder = context.Get();
    if (!holder)
        Follow(nullptr);
    else
        Follow(sourceName.empty() ? holder->Item() : BindingSources::Find(sourceName));
}

void Binding::Follow(Bindable* next) {
    Bindable* old = Source();
    // The same source again would mean a second subscription and a needless write.
    if (old == next)
        return;
    if (old)
        old->propertyChanged.RemoveAll(this);
    source = next;
    sourceAlive = dynamic_cast<Tracked*>(next);
    if (!next) {
        // The empty value is written only on leaving a source, so a binding that never had one
        // does not touch its target.
        if (old && options.resetWhenSourceLost)
            WriteTarget({});
        return;
    }
    if (!next->HasProperty(sourceProperty))
        Log::Error("binding {}: the source has no property \"{}\"", path, sourceProperty);
    next->propertyChanged.Add(this, &Binding::OnSourceAnnounced);
    // The transfer comes last because a write may destroy this binding, after which no member may
    // be used.
    if (options.mode == BindingMode::OneWayToSource)
        UpdateSource();
    else
        UpdateTarget();
}

void Binding::OnSourcesChanged(std::string_view name) {
    if (name == sourceName)
        Resolve();
}

void Binding::OnSourceAnnounced(std::string_view name) {
    if (writingSource || options.mode == BindingMode::OneWayToSource)
        return;
    // An empty name stands for all properties, and counts unless the options ask for named
    // announcements only.
    if (name == sourceProperty || (name.empty() && !options.namedAnnouncementsOnly))
        UpdateTarget();
}

void Binding::OnTargetAnnounced(std::string_view name) {
    // Without the flag, a value that has just come from the source would be written straight back
    // to it.
    if (!writingTarget && name == targetProperty)
        UpdateSource();
}

void Binding::WriteTarget(const BindingValue& value) {
    if (!targetAlive)
        return;
    const Writing writing(*this, writingTarget);
    if (!target.SetProperty(targetProperty, value) && target.HasProperty(targetProperty))
        Log::Error("binding {}: the binder's property \"{}\" does not take {}", path, targetProperty, KindOf(value));
}

} // namespace velmora
