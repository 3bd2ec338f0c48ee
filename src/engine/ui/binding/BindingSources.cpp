/*
 * Keeps a map from each name to its sources in the order they registered, and raises an event with
 * the name after a list changes. Lookup takes the last entry whose source still lives; dead
 * entries stay until a later call for that name sweeps them out.
 */
#include "engine/ui/binding/BindingSources.h"

#include "engine/core/Log.h"

#include <map>
#include <string>

namespace velmora::BindingSources {
namespace {

struct Entry {
    Bindable* Get() const { return alive ? source : nullptr; }

    Bindable* source;
    Ref<Tracked> alive;
};

std::map<std::string, std::vector<Entry>, std::less<>>& Entries() {
    [[clang::no_destroy]] static std::map<std::string, std::vector<Entry>, std::less<>> entries;
    return entries;
}

} // namespace

void Register(std::string_view name, Bindable& source) {
    Tracked* tracked = dynamic_cast<Tracked*>(&source);
    if (!tracked) {
        Log::Error("binding source \"{}\" cannot tell when it is gone, so it is not registered", name);
        return;
    }
    std::vector<Entry>& entries = Entries()[std::string(name)];
    // Taking the source out first moves it to the back instead of listing it twice: with A, B
    // listed, registering A again gives B, A, and Find returns A.
    std::erase_if(entries, [&](const Entry& entry) { return !entry.Get() || entry.source == &source; });
    entries.push_back({&source, tracked});
    OnChanged().Raise(name);
}

void Unregister(std::string_view name, const Bindable& source) {
    const auto found = Entries().find(name);
    if (found == Entries().end())
        return;
    // Sweeping out a dead entry raises the event too, even when the given source was not listed.
    if (std::erase_if(found->second, [&](const Entry& entry) { return !entry.Get() || entry.source == &source; }) > 0)
        OnChanged().Raise(name);
}

Bindable* Find(std::string_view name) {
    const auto found = Entries().find(name);
    if (found == Entries().end())
        return nullptr;
    for (auto entry = found->second.rbegin(); entry != found->second.rend(); ++entry)
        if (Bindable* source = entry->Get())
            return source;
    return nullptr;
}

Event<std::string_view>& OnChanged() {
    [[clang::no_destroy]] static Event<std::string_view> changed;
    return changed;
}

} // namespace velmora::BindingSources
