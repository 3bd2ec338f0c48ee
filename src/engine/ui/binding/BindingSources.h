#pragma once

#include "engine/ui/binding/Bindable.h"

/// The binding sources by name, such as "GameMenuViewModel". A binding that names a source before it registers waits
/// for it; of two sources under one name, the later registered is the one bound until it leaves.
namespace velmora::BindingSources {

/// The source must also be a `Tracked`; once it is destroyed it counts as gone even if it never left.
void Register(std::string_view name, Bindable& source);
void Unregister(std::string_view name, const Bindable& source);
/// Null when no live source has that name.
Bindable* Find(std::string_view name);
/// Raised with a name whose source may have changed: one came, went, or took another's place.
Event<std::string_view>& OnChanged();

} // namespace velmora::BindingSources
