/*
 * Keeps each toast as two entries, the text in the bound `toastList` and its age in `configList`.
 * `ShowText` adds both, and `OnUpdate` ages them and removes both together, so neither list holds
 * a toast the other has dropped.
 */
#include "screens/toasts/ToastViewModel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/PropertyTable.h"
#include "framework/text/Common.h"

#include <algorithm>

namespace velmora {

void ToastItemModel::Publish(PropertyTable& properties) {
    properties.Read("Description", [this] { return Description; });
}

ToastViewModel* ToastViewModel::Instance() {
    if (!instance)
        instance = World::FindComponent<ToastViewModel>();
    if (!instance)
        Log::Warning("Can not find ToastViewModel instance");
    return instance.Get();
}

void ToastViewModel::ShowToastByKey(const std::string& stringKey) {
    if (ToastViewModel* toasts = Instance())
        toasts->ShowTextByKey(stringKey);
}

void ToastViewModel::Describe(Fields& fields) {
    fields("duration", duration);
}

void ToastViewModel::Publish(PropertyTable& properties) {
    properties.Read("ToastList", [this] { return static_cast<Tracked*>(&toastList); });
}

void ToastViewModel::ShowText(const std::string& text) {
    ToastItemModel& model = toastList.Emplace(text);
    configList.push_back({&model, 0.f});
}

void ToastViewModel::ShowTextByKey(const std::string& stringKey) {
    ShowText(Common::GetString(stringKey));
}

void ToastViewModel::OnUpdate() {
    // Expired entries are copied out first, because erasing from `configList` while looping over
    // it would invalidate the loop.
    needRemoveList.clear();
    for (ToastItemConfig& config : configList) {
        config.timer += Time::Delta();
        // Strictly greater: with a `duration` of 2 and frames of 0.5 seconds, a toast is kept at
        // 2.0 and goes at 2.5.
        if (config.timer > duration)
            needRemoveList.push_back(config);
    }
    for (const ToastItemConfig& config : needRemoveList) {
        if (config.modelItem)
            toastList.RemoveAt(toastList.IndexOf(*config.modelItem));
        std::erase_if(configList,
                      [&config](const ToastItemConfig& kept) { return kept.modelItem == config.modelItem; });
    }
}

void ToastViewModel::OnDisable() {
    // Only the registered view model clears the reference, so disabling another one leaves it
    // alone.
    if (instance.Get() == this)
        instance = nullptr;
}

VELMORA_COMPONENT(ToastViewModel);

} // namespace velmora
