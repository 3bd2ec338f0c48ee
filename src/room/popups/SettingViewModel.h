#pragma once

#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ViewModel.h"
#include "framework/settings/Settings.h"

#include <memory>
#include <vector>

namespace velmora {

/// The settings popup's view model: music, sound effects and haptics on and off, the privacy settings inside the
/// European Union, and the publisher's pages. It stores nothing of its own: the switches live in `Voice`. One per room
/// scene, for as long as the scene.
class SettingViewModel final : public ViewModel {
public:
    static constexpr const char* settingMenu = "SettingMenu";
    static constexpr const char* feedbackMenu = "EmailFeedBackMenu";

    std::string_view SourceName() const override { return "SettingViewModel"; }
    static SettingViewModel* Instance();

    static bool MusicClosed();
    void SetMusicClosed(bool closed);
    static bool EffectClosed();
    void SetEffectClosed(bool closed);
    static bool VibrationClosed();
    void SetVibrationClosed(bool closed);
    static bool ShowPrivacy();

    /// The command by its published name; null for another name.
    Command* CommandNamed(std::string_view name) const;

    /// The publisher's pages, from the game's settings.
    static inline Settings::Links links;

protected:
    void Publish(PropertyTable& properties) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    static void Push(const char* state);
    static void Pop(const char* state);
    static void Open(const std::string& link);

    static inline Ref<SettingViewModel> instance;

    std::vector<std::pair<std::string, std::unique_ptr<Command>>> commands;
};

/// Shares a picture with a line of text and the game's store page. Nothing in the game calls it.
class NCUtils final : public Component {
public:
    static constexpr const char* applicationId = "com.quorvix.velmora";

    static void ShareMore(const std::string& text, const std::string& url, const std::string& imagePath);
};

} // namespace velmora
