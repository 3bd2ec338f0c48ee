#pragma once

#include "engine/core/Event.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Selectable.h"

namespace velmora {

/// A line of text that the player types: a press on it takes the keyboard, and Return or a press elsewhere gives it
/// back. Typed text is shown as it is, never read as rich text. It lives on its element and shows its text through a
/// text element, with a placeholder while it is empty.
class TextField : public Selectable, public PointerClickHandler, public SelectHandler {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Cut to the character limit; tells `onValueChanged` of a change.
    void SetText(std::string newText);
    bool IsFocused() const { return focused; }

    void OnPointerClick(PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;

    Ref<Text> textComponent;
    /// Shown while the field is empty and not being typed into.
    Ref<Graphic> placeholder;
    /// In characters; 0 allows any length.
    int characterLimit = 0;
    Event<std::string_view> onValueChanged;
    /// When typing ends.
    Event<std::string_view> onEndEdit;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Type(std::string_view typed);
    void EraseLast();
    void Show();

    std::string text;
    bool focused = false;
    float focusedSince = 0.f;
};

} // namespace velmora
