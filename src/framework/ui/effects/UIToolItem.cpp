/*
 * Fills a reusable tool-bar slot with a picture, a click callback and an optional test. After
 * InitItem the test is polled every frame to drive the button, while selection is left to the
 * caller: a click runs the callback but does not mark the item.
 */
#include "framework/ui/effects/UIToolItem.h"

#include "engine/core/Fields.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/effects/PressEffect.h"

namespace velmora {

void UIToolItem::Describe(Fields& fields) {
    fields("icon", icon);
    fields("isSelect", isSelect);
    fields("index", index);
}

void UIToolItem::OnCreate() {
    button = Object().Get<Button>();
}

void UIToolItem::InitItem(AssetRef<Texture> picture, std::function<void()> onSelectAction,
                          std::function<bool()> canSelect) {
    Object().SetActive(true);
    if (icon)
        icon->SetPicture(std::move(picture));
    if (button) {
        // A slot may be filled again, so the previous callback is removed first.
        button->onClick.Clear();
        button->onClick.Add(this, [this, onSelectAction = std::move(onSelectAction)] {
            Tweens::Kill(Object());
            PlayPressEffect(Object());
            if (onSelectAction)
                onSelectAction();
        });
        // Undoes a disabling left by an earlier test; with no new test, OnUpdate would never
        // restore it.
        button->SetInteractable(true);
    }
    canSelectAction = std::move(canSelect);
    SelectItem(false);
}

void UIToolItem::InitItem(bool /*disable*/) {
    Object().SetActive(false);
}

void UIToolItem::SelectItem(bool select) {
    if (isSelect)
        isSelect->SetActive(select);
}

// The marker's active flag is the only record of selection, so an item without a marker is never
// selected.
bool UIToolItem::IsSelect() const {
    return isSelect && isSelect->IsActive();
}

void UIToolItem::OnUpdate() {
    if (!canSelectAction || !button)
        return;
    const bool allowed = canSelectAction();
    if (allowed != button->IsInteractable())
        button->SetInteractable(allowed);
}

VELMORA_COMPONENT(UIToolItem);

} // namespace velmora
