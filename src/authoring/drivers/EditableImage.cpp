/*
 * Shows and hides the editing frame through `SetFrame`, which changes visibility and pointer
 * handling together. It does nothing until `OnStart` has found a canvas group on the object.
 */
#include "authoring/drivers/EditableImage.h"

namespace velmora {

VELMORA_COMPONENT(EditableImage);

void EditableImage::Describe(Fields& fields) {
    fields("mScaleBox", mScaleBox);
    fields("mCloseBtn", mCloseBtn);
    fields("mLine", mLine);
    fields("image", image);
    fields.Command("Show", [this] { Show(); });
    fields.Command("Hide", [this] { Hide(); });
}

void EditableImage::OnStart() {
    canvasGroup = Object().Get<CanvasGroup>();
}

void EditableImage::Show() {
    SetFrame(1.f, true);
}

void EditableImage::Hide() {
    SetFrame(0.f, false);
}

void EditableImage::SetFrame(float alpha, bool takesPointers) {
    if (!canvasGroup)
        return;
    canvasGroup->alpha = alpha;
    // Fading alone would leave the hidden parts catching pointers. `image` isn't in the list and
    // keeps its own setting.
    for (const Ref<UiImage>& part : {mLine, mCloseBtn, mScaleBox})
        if (part)
            part->raycastTarget = takesPointers;
}

} // namespace velmora
