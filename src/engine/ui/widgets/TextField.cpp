/*
 * Lets the player edit one line of text at its end. Being selected gives the field focus, and
 * while focused it takes typed characters and Backspace in its update until Return, deselection or
 * being switched off ends the edit. Edits pass through SetText, which applies the limit and
 * announces changes, and Show redraws the text, caret and placeholder.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Utf8.h"

namespace velmora {
namespace {

/// The caret shows for this long, then hides for as long.
constexpr float caretBlinkSeconds = 0.5f;
constexpr std::string_view caret = "|";

} // namespace

VELMORA_COMPONENT(TextField);

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text);
    fields("textComponent", textComponent);
    fields("placeholder", placeholder);
    fields("characterLimit", characterLimit);
}

void TextField::SetText(std::string newText) {
    std::u32string points = DecodeUtf8(newText);
    // The limit counts code points, not bytes, so the cut cannot split a character's encoding.
    if (characterLimit > 0 && points.size() > static_cast<size_t>(characterLimit)) {
        points.resize(static_cast<size_t>(characterLimit));
        newText.clear();
        for (const char32_t point : points)
            AppendUtf8(newText, point);
    }
    // Typing at the limit ends here: the added characters were cut off, so nothing is announced.
    if (newText == text)
        return;
    text = std::move(newText);
    Show();
    onValueChanged.Raise(text);
}

void TextField::OnPointerClick(PointerEventData& /*pointer*/) {
    if (EventSystem* events = EventSystem::Current(); events && IsInteractable())
        events->SetSelected(&Object());
}

void TextField::OnSelect() {
    if (!IsInteractable())
        return;
    focused = true;
    focusedSince = Time::UnscaledNow();
    Show();
}

void TextField::OnDeselect() {
    // Clearing the flag while testing it makes a second call do nothing, so `onEndEdit` is raised
    // once for an edit.
    if (!std::exchange(focused, false))
        return;
    Show();
    onEndEdit.Raise(text);
}

void TextField::OnCreate() {
    Selectable::OnCreate();
    if (textComponent)
        textComponent->richText = false;
    Show();
}

void TextField::OnUpdate() {
    Selectable::OnUpdate();
    if (!focused)
        return;
    if (!IsInteractable()) {
        OnDeselect();
        return;
    }
    Type(Input::TextInput());
    if (Input::GetKeyDown(Input::Key::Backspace))
        EraseLast();
    if (Input::GetKeyDown(Input::Key::Return)) {
        if (EventSystem* events = EventSystem::Current(); events && events->Selected() == &Object())
            events->SetSelected(nullptr);
        else
            OnDeselect();
        return;
    }
    // Redrawn even without input, because the caret blinks with time.
    Show();
}

void TextField::Type(std::string_view typed) {
    std::string added;
    for (const char32_t point : DecodeUtf8(typed))
        // One line: no line breaks, tabs or other control characters.
        if (point >= 0x20 && point != 0x7F)
            AppendUtf8(added, point);
    if (!added.empty())
        SetText(text + added);
}

void TextField::EraseLast() {
    // Steps back over continuation bytes so that a multi-byte character goes whole.
    if (!text.empty())
        SetText(text.substr(0, Utf8Start(text, text.size() - 1)));
}

void TextField::Show() {
    if (textComponent) {
        // 0.7 seconds after focus the remainder is 0.7 and the caret is hidden; at 1.2 it is 0.2
        // and the caret shows again.
        const bool caretOn =
            focused && std::fmod(Time::UnscaledNow() - focusedSince, caretBlinkSeconds * 2.f) < caretBlinkSeconds;
        // The caret is added to what is shown, not to `text` itself, so listeners do not receive
        // it.
        textComponent->SetText(caretOn ? text + std::string(caret) : text);
    }
    if (placeholder)
        placeholder->SetTint(Color::white.WithAlpha(text.empty() && !focused ? 1.f : 0.f));
}

} // namespace velmora
