#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

struct ImGuiContext;

namespace velmora {

/// The designers' panel of the host: every component of the scene with its authored fields and its commands, the
/// last message of the log, and a Save button when the scene has something to save. It owns the panel library's
/// context, reads the pointer and keys before anything else in the frame, and keeps clicks on the panel from reaching
/// the tools. The host makes one, kept across scenes, for the whole run.
class AuthorPanel : public Component {
public:
    AuthorPanel();
    ~AuthorPanel() override;

    /// What Save does; it answers whether everything was written. None hides the button.
    std::function<bool()> save;
    /// Whether there are edits that Save has not written, which the panel shows beside the button.
    std::function<bool()> unsaved;
    std::string lastMessage;

    /// Whether the window may close now: with unsaved edits it asks first, and ends the run itself once answered.
    bool ConfirmClose();

    static constexpr float panelWidth = 330.f;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void FeedInput();
    void Build();
    void ShowObject(SceneObject& object);
    void ShowFooter();
    void AskBeforeClosing();

    ImGuiContext* context = nullptr;
    std::vector<std::function<void()>> pressed;
    bool closeAsked = false;
};

} // namespace velmora
