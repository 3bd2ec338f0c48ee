#pragma once

#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"

namespace velmora {

/// The frame around a picture that a designer edits on the interface: its outline, close button and scale box show,
/// and take pointers, only while it is shown. Interface events call `Show` and `Hide`.
class EditableImage : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void Register() {}
    void UnRegister() {}

    Ref<UiImage> mScaleBox;
    Ref<UiImage> mCloseBtn;
    Ref<UiImage> mLine;
    Ref<UiImage> image;
    Ref<CanvasGroup> canvasGroup;

protected:
    void OnStart() override;

private:
    void SetFrame(float alpha, bool takesPointers);
};

} // namespace velmora
