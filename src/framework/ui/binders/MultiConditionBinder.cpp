/*
 * Keeps five flag slots and switches objects by their combined result. OnStart numbers the
 * distinct objects and ties each configured path to a slot property made by Publish. From then on
 * every incoming value runs the same way: SetPathValue stores it, inverted if so configured, and
 * Apply works out the result anew and sets every object.
 */
#include "framework/ui/binders/MultiConditionBinder.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/binding/DataContext.h"

#include <algorithm>

namespace velmora {
namespace {

std::string PathValueName(size_t index) {
    return "PathValue" + std::to_string(index);
}

} // namespace

void MultiConditionBinder::PathConfig::Describe(Fields& fields) {
    fields("path", path);
    fields("valueInverse", valueInverse);
}

void MultiConditionBinder::Describe(Fields& fields) {
    fields("type", type);
    fields("paths", paths);
    fields("targets", targets);
    fields("inverseTargets", inverseTargets);
}

void MultiConditionBinder::Publish(PropertyTable& properties) {
    for (size_t i = 0; i < maxPaths; ++i)
        properties.Write(PathValueName(i), [this, i](bool value) { SetPathValue(i, value); });
}

// Each distinct object gets one bit, so one listed in both sets is never switched off by the other.
void MultiConditionBinder::OnStart() {
    for (const auto* list : {&targets, &inverseTargets})
        for (const Ref<SceneObject>& object : *list) {
            // A linear search by object keeps the entries distinct, and an entry's number is its
            // index in state.
            const bool known = std::any_of(targetDictionary.begin(), targetDictionary.end(),
                                           [&](const auto& entry) { return entry.first == object; });
            if (object && !known)
                targetDictionary.emplace_back(object, targetDictionary.size());
        }
    // Sized before any Bind, because an incoming value makes Apply index it.
    state.assign(targetDictionary.size(), false);
    if (paths.size() > maxPaths) {
        Log::Error("MultiConditionBinder error ");
        return;
    }
    if (!DataContext::Nearest(Object())) {
        Log::Error("Failed to find DataContext");
        return;
    }
    for (size_t i = 0; i < paths.size(); ++i)
        Bind(paths[i].path, PathValueName(i));
}

void MultiConditionBinder::SetPathValue(size_t index, bool value) {
    pathValues[index] = index < paths.size() && paths[index].valueInverse ? !value : value;
    Apply();
}

bool MultiConditionBinder::Result() const {
    if (type == CompositeType::Or)
        return std::any_of(pathValues.begin(), pathValues.end(), [](bool value) { return value; });
    // Only the configured slots count: with three paths, slots 3 and 4 stay false and would hold
    // the And at false for ever. An empty list gives false, where all_of alone would say true.
    if (type == CompositeType::And && !paths.empty() && paths.size() <= maxPaths)
        return std::all_of(pathValues.begin(), pathValues.begin() + static_cast<long>(paths.size()),
                           [](bool value) { return value; });
    return false;
}

void MultiConditionBinder::Apply() {
    // The final state is gathered first, so each object gets a single SetActive call and one
    // listed in both sets does not flicker off and on.
    std::fill(state.begin(), state.end(), false);
    const auto mark = [this](const std::vector<Ref<SceneObject>>& list) {
        for (const auto& [object, bit] : targetDictionary)
            if (std::find(list.begin(), list.end(), object) != list.end())
                state[bit] = true;
    };
    mark(Result() ? targets : inverseTargets);
    for (const auto& [object, bit] : targetDictionary)
        if (object)
            object->SetActive(state[bit]);
}

VELMORA_COMPONENT(MultiConditionBinder);

} // namespace velmora
