#pragma once

#include "engine/ui/binding/ObservableList.h"
#include "engine/ui/binding/ViewModel.h"

#include <string>
#include <vector>

namespace velmora {

/// The text of one toast on screen. Owned by the toast list.
class ToastItemModel : public BindableObject {
public:
    explicit ToastItemModel(std::string description) : Description(std::move(description)) {}

    std::string Description;

protected:
    void Publish(PropertyTable& properties) override;
};

/// Short notes that rise on the screen and fade, such as that coins are short or that there is no network. It keeps
/// each toast in its bound list for `duration` seconds of game time; the view's list binder shows an item for each.
/// One per scene that shows toasts, living as long as it; callers reach it through `Instance`, the view binds it as
/// "ToastViewModel".
class ToastViewModel : public ViewModel {
public:
    struct ToastItemConfig {
        Ref<ToastItemModel> modelItem;
        float timer = 0.f; ///< Seconds since the toast was added.
    };

    /// The enabled toasts, or the first found in the scene; logs and answers null when there are none.
    static ToastViewModel* Instance();
    /// What the services call when they cannot do what the player asked; only a log line where no scene shows toasts.
    static void ShowToastByKey(const std::string& stringKey);

    void Describe(Fields& fields) override;

    void ShowText(const std::string& text);
    /// A key without a text in the string table gives an empty toast.
    void ShowTextByKey(const std::string& stringKey);
    ObservableList<ToastItemModel>& ToastList() { return toastList; }

    static inline Ref<ToastViewModel> instance;

    float duration = 2.f; ///< Seconds.

protected:
    void Publish(PropertyTable& properties) override;
    void OnCreate() override { instance = this; }
    void OnStart() override { RegisterSource(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    ObservableList<ToastItemModel> toastList;
    std::vector<ToastItemConfig> configList;
    std::vector<ToastItemConfig> needRemoveList;
};

} // namespace velmora
