/*
 * Binds the settings screen to the sound and touch feedback switches, the menu stack and the
 * outside links. The switch values are not stored here: reads ask Voice and writes go back to it,
 * with the sense turned round, since the screen shows "closed" where Voice holds "on". OnCreate()
 * builds the named commands, which Publish() then offers to the views. The sharing helper at the
 * end takes its store host from the same link settings.
 */
#include "room/popups/SettingViewModel.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/binding/PropertyTable.h"
#include "framework/native/QVUtils.h"
#include "framework/screens/ScreenManager.h"
#include "framework/sound/Voice.h"
#include "services/consent/Gdpr.h"

namespace velmora {

SettingViewModel* SettingViewModel::Instance() {
    // A caller may come before OnCreate() has run or after OnDisable() has cleared the reference,
    // so the scene is searched then. The result can still be null, after the error is logged.
    if (!instance)
        instance = World::FindComponent<SettingViewModel>();
    if (!instance)
        Log::Error("Can not find SettingViewModel instance");
    return instance.Get();
}

bool SettingViewModel::MusicClosed() {
    return !Voice::GetMusic();
}

void SettingViewModel::SetMusicClosed(bool closed) {
    Voice::SetMusic(!closed, true);
    // No field here holds the value, so the views learn of the change only through this explicit
    // announcement.
    Announce("MusicClosed");
}

bool SettingViewModel::EffectClosed() {
    return !Voice::GetVoice();
}

void SettingViewModel::SetEffectClosed(bool closed) {
    Voice::SetVoice(!closed);
    Announce("EffectClosed");
}

bool SettingViewModel::VibrationClosed() {
    return !Voice::GetTouchFeedback();
}

void SettingViewModel::SetVibrationClosed(bool closed) {
    Voice::SetTouchFeedback(!closed);
    Announce("VibrationClosed");
}

bool SettingViewModel::ShowPrivacy() {
    return Gdpr::IsEu();
}

void SettingViewModel::Publish(PropertyTable& properties) {
    properties.Read("MusicClosed", [] { return MusicClosed(); });
    properties.Write("MusicClosed", [this](bool closed) { SetMusicClosed(closed); });
    properties.Read("EffectClosed", [] { return EffectClosed(); });
    properties.Write("EffectClosed", [this](bool closed) { SetEffectClosed(closed); });
    properties.Read("VibrationClosed", [] { return VibrationClosed(); });
    properties.Write("VibrationClosed", [this](bool closed) { SetVibrationClosed(closed); });
    properties.Read("ShowVibration", [] { return true; });
    properties.Read("ShowEMAIL_FEEDBACK", [] { return false; });
    properties.Read("ShowPrivacy", [] { return ShowPrivacy(); });
    properties.Read("ShowGamePrivacy", [] { return false; });
    // The name is copied into the lambda and the command looked up at each read, so the property
    // holds no pointer into the list.
    for (const auto& [name, command] : commands)
        properties.Read(name, [this, name] { return static_cast<Tracked*>(CommandNamed(name)); });
}

Command* SettingViewModel::CommandNamed(std::string_view name) const {
    for (const auto& [commandName, command] : commands)
        if (commandName == name)
            return command.get();
    return nullptr;
}

void SettingViewModel::OnCreate() {
    // The latest one created takes the place of an earlier one.
    instance = this;
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"MusicCommand", [this] { SetMusicClosed(!MusicClosed()); }},
        {"EffectCommand", [this] { SetEffectClosed(!EffectClosed()); }},
        {"VibrationCommand", [this] { SetVibrationClosed(!VibrationClosed()); }},
        {"SettingCommand", [] { Push(settingMenu); }},
        {"CloseSetting", [] { Pop(settingMenu); }},
        {"PrivacyButton", [] { Gdpr::GameSettingButtonGoDGPR(); }},
        {"EMAIL_FEEDBACKButton",
         [] {
             // The settings state is popped before the feedback state is pushed, so the feedback
             // menu does not lie on top of it.
             Pop(settingMenu);
             Push(feedbackMenu);
         }},
        {"CloseEmailFeedBack", [] { Pop(feedbackMenu); }},
        {"GamePrivacyButton", [] {}},
        {"TwitterButton", [] { Open(links.twitter); }},
        {"FacebookButton", [] { Open(links.facebook); }},
        {"InsButton", [] { Open(links.instagram); }},
        {"YoutubeButton", [] { Open(links.youtube); }},
        {"PellamButton", [] { Open(links.site); }},
    };
    for (const auto& [name, action] : actions)
        commands.emplace_back(name, std::make_unique<Command>(action));
}

void SettingViewModel::OnStart() {
    RegisterSource();
}

void SettingViewModel::OnDisable() {
    // If another instance has registered since, its entry must stay, so this one clears only its
    // own.
    if (instance.Get() == this)
        instance = nullptr;
}

void SettingViewModel::Push(const char* state) {
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->PushState(state);
}

void SettingViewModel::Pop(const char* state) {
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->PopState(state);
}

void SettingViewModel::Open(const std::string& link) {
    // A link left empty in the settings makes its button do nothing.
    if (!link.empty())
        QVUtils::OpenURL(link, false);
}

void NCUtils::ShareMore(const std::string& text, const std::string& /*url*/, const std::string& imagePath) {
    // The address is built from the store host and the application id, not from the url argument.
    // It goes on a line of its own below the text, so an empty text leaves a blank first line.
    const std::string store =
        "https://" + SettingViewModel::links.storeHost + "/store/apps/details?id=" + applicationId;
    QVUtils::SharePhoto(imagePath, text + "\n" + store, "");
}

VELMORA_COMPONENT(SettingViewModel);
VELMORA_COMPONENT(NCUtils);

} // namespace velmora
