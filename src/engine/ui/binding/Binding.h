#pragma once

#include "engine/ui/binding/Bindable.h"

#include <string>

namespace velmora {

class DataContext;

enum class BindingMode {
    OneWay,        ///< From the source to the target, whenever the source announces the property.
    TwoWay,        ///< Also back to the source, whenever the target announces its property or asks.
    OneWayToSource ///< Only from the target to the source, as soon as the source is there: a view hands itself over.
};

struct BindingOptions {
    BindingMode mode = BindingMode::OneWay;
    /// Gives the target the empty value when its source goes away, rather than leaving it the last one.
    bool resetWhenSourceLost = false;
    /// Carries the value only for announcements that name the property, not for those that name none.
    bool namedAnnouncementsOnly = false;
};

/// Carries one property of a source to one property of a target, the binder that owns the binding. Added to a data
/// context, it finds its source there, or waits until a source of that name registers, and carries the source's
/// current value at once; then every announcement of the property carries it again, equal or not.
///
/// The path is "Source.Property", naming a registered source, or just "Property" of the item model of the context.
class Binding final : public Tracked {
public:
    /// `target` must also be a `Tracked`; nothing reaches it once it is gone.
    Binding(Bindable& target, std::string targetProperty, std::string path, BindingOptions options = {});
    ~Binding() override;

    const std::string& Path() const { return path; }
    const BindingOptions& Options() const { return options; }
    /// The source that the binding follows now, or null.
    Bindable* Source() const { return sourceAlive ? source : nullptr; }
    bool IsBound() const { return Source() != nullptr; }
    DataContext* Context() const { return context.Get(); }

    /// Reads the source's value into the target, if there is a source.
    void UpdateTarget();
    /// Writes the target's value back to the source, if there is a source.
    void UpdateSource();

private:
    friend class DataContext;

    void Attach(DataContext& newContext);
    void Detach();
    /// Looks for the source again and follows it if it is another.
    void Resolve();
    void Follow(Bindable* next);
    void OnSourcesChanged(std::string_view name);
    void OnSourceAnnounced(std::string_view name);
    void OnTargetAnnounced(std::string_view name);
    void WriteTarget(const BindingValue& value);

    Bindable& target;
    Ref<Tracked> targetAlive;
    std::string targetProperty;
    std::string path;
    std::string sourceName; ///< Empty for the context's item model.
    std::string sourceProperty;
    BindingOptions options;

    Ref<DataContext> context;
    Bindable* source = nullptr;
    Ref<Tracked> sourceAlive;
    bool writingSource = false;
    bool writingTarget = false;
};

} // namespace velmora
