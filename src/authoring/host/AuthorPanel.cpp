/*
 * Runs the panel as an immediate-mode interface: at every update it feeds the input in, walks the
 * scene's objects and lets each open component describe its fields. Buttons do not act during that
 * walk; most queue a function in pressed, and the queue runs after the frame is rendered. Closing
 * works across frames too: ConfirmClose refuses and sets a flag, and the next Build shows the
 * question.
 */
#include "authoring/host/AuthorPanel.h"

#include "authoring/drivers/MousePick.h"
#include "authoring/host/PanelFields.h"
#include "authoring/host/PanelRenderer.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

#include <imgui.h>

namespace velmora {
namespace {

using Input::Key;

// The engine's key value doubles as the library's key index: OnCreate stores it in KeyMap, and
// FeedInput sets KeysDown at the same index. Both must use this table, and a key absent from it
// does not reach the widgets as a key press.
constexpr std::array panelKeys{std::pair{ImGuiKey_Tab, Key::Tab},
                               std::pair{ImGuiKey_LeftArrow, Key::Left},
                               std::pair{ImGuiKey_RightArrow, Key::Right},
                               std::pair{ImGuiKey_UpArrow, Key::Up},
                               std::pair{ImGuiKey_DownArrow, Key::Down},
                               std::pair{ImGuiKey_Home, Key::Home},
                               std::pair{ImGuiKey_End, Key::End},
                               std::pair{ImGuiKey_Delete, Key::Delete},
                               std::pair{ImGuiKey_Backspace, Key::Backspace},
                               std::pair{ImGuiKey_Enter, Key::Return},
                               std::pair{ImGuiKey_Escape, Key::Escape},
                               std::pair{ImGuiKey_Space, Key::Space}};
/// A frame of no length would stop the library's clock.
constexpr float shortestFrame = 1.f / 240.f;

} // namespace

VELMORA_COMPONENT(AuthorPanel);

AuthorPanel::AuthorPanel() = default;
AuthorPanel::~AuthorPanel() = default;

void AuthorPanel::OnCreate() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name the library neither loads nor saves window settings.
    io.IniFilename = nullptr;
    for (const auto& [panelKey, key] : panelKeys)
        io.KeyMap[panelKey] = static_cast<int>(key);
    ImGui::StyleColorsLight();
    // Called ahead of the first NewFrame, by which time the library needs its font atlas built.
    PanelRenderer::FontTexture();
    // One message is kept, whatever its level; a newer one replaces it in the footer.
    Log::OnMessage().Add(this, [this](Log::Level, std::string_view text) { lastMessage = std::string(text); });
}

void AuthorPanel::OnDestroy() {
    // The flag is static and outlives the panel, so it must not stay set once no panel is there to
    // update it.
    MousePick::pointerTaken = false;
    ImGui::DestroyContext(context);
    context = nullptr;
}

void AuthorPanel::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    io.DeltaTime = std::max(Time::UnscaledDelta(), shortestFrame);
    const Vec2 mouse = Input::MousePosition();
    // The engine counts y from the bottom and the library from the top: on a screen 720 high, a
    // mouse at y 700 becomes 20.
    io.MousePos = ImVec2(mouse.x, static_cast<float>(Screen::Height()) - mouse.y);
    for (int button = 0; button < Input::mouseButtonCount; ++button)
        io.MouseDown[button] = Input::GetMouseButton(button);
    io.MouseWheel = Input::WheelDelta();
    for (const auto& [panelKey, key] : panelKeys)
        io.KeysDown[static_cast<int>(key)] = Input::GetKey(key);
    if (const std::string_view typed = Input::TextInput(); !typed.empty())
        io.AddInputCharactersUTF8(std::string(typed).c_str());
}

void AuthorPanel::OnUpdate() {
    ImGui::SetCurrentContext(context);
    FeedInput();
    ImGui::NewFrame();
    Build();
    ImGui::Render();
    MousePick::pointerTaken = ImGui::GetIO().WantCaptureMouse;
    // Commands run once the panel has been walked, since they may add or remove what it shows.
    for (const std::function<void()>& run : std::exchange(pressed, {}))
        Log::Guard("panel", run);
}

// Only the scene's own objects: what the tools build under them would bury their fields, and handles are listed by
// the handle tool.
void AuthorPanel::Build() {
    ImGui::SetNextWindowPos(ImVec2(0.f, 0.f), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(panelWidth, ImGui::GetIO().DisplaySize.y), ImGuiCond_Always);
    // The library takes the window's identity from the part after ###, so it remains the same
    // window when the scene's name changes.
    const std::string title = fmt::format("{}###panel", World::SceneName());
    ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize);
    for (const auto& object : World::Stage().Children())
        if (object.get() != &Object())
            ShowObject(*object);
    ShowFooter();
    ImGui::End();
    AskBeforeClosing();
}

bool AuthorPanel::ConfirmClose() {
    // Without an unsaved callback there is nothing to ask about, and closing goes ahead.
    if (!unsaved || !unsaved())
        return true;
    closeAsked = true;
    return false;
}

void AuthorPanel::AskBeforeClosing() {
    if (!closeAsked)
        return;
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(size.x * 0.5f, size.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::Begin("Unsaved edits", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::TextUnformatted("Some edits are not saved yet.");
    if (ImGui::Button("Save and close"))
        pressed.push_back([this] {
            // The question is withdrawn whatever the outcome, but the program quits only after a
            // successful save; a failed one returns the designer to the panel.
            closeAsked = false;
            if (save && save())
                Engine::Current().Quit();
            else
                Log::Error("saving failed: the window stays open, and nothing was lost");
        });
    ImGui::SameLine();
    if (ImGui::Button("Close without saving"))
        pressed.push_back([] { Engine::Current().Quit(); });
    ImGui::SameLine();
    if (ImGui::Button("Keep editing"))
        closeAsked = false;
    ImGui::End();
}

void AuthorPanel::ShowObject(SceneObject& object) {
    // The address keeps the widgets of two objects apart when their names and components match.
    ImGui::PushID(&object);
    for (const auto& component : object.Components()) {
        const std::string title = fmt::format("{} / {}", object.name, component->Type().name);
        // A collapsed component is not described at all, so its fields cost nothing.
        if (!ImGui::CollapsingHeader(title.c_str()))
            continue;
        ImGui::PushID(component.get());
        PanelFields fields;
        component->Describe(fields);
        // The commands are copied out because fields ends with this pass of the loop, before they
        // run.
        pressed.insert(pressed.end(), fields.pressed.begin(), fields.pressed.end());
        ImGui::PopID();
    }
    ImGui::PopID();
}

void AuthorPanel::ShowFooter() {
    ImGui::Separator();
    if (save && ImGui::Button("Save")) {
        pressed.push_back([this] {
            if (save())
                Log::Info("saved");
            else
                Log::Error("saving failed: nothing was lost, the files hold what they held before");
        });
    }
    if (unsaved && unsaved()) {
        ImGui::SameLine();
        ImGui::TextUnformatted("unsaved edits");
    }
    // The message goes in as an argument, since a percent sign in it would otherwise be read as a
    // format.
    ImGui::TextWrapped("%s", lastMessage.c_str());
}

} // namespace velmora
