#pragma once

#include "engine/core/Tracked.h"
#include "framework/native/NativeLibrary.h"
#include "framework/settings/Settings.h"

#include <cstdint>
#include <deque>

namespace velmora {

class DesktopCard;
class SceneObject;

/// The desktop's stand-in for the phone maker's companion library. It answers the bridge's calls from the settings,
/// shows its adverts and "Quit?" as cards inside the window, and sends its callbacks as "tag#$#value#$#action"
/// messages to the application object on a later frame, as a phone would. Made by `main` before the first scene and
/// installed for the whole run; its cards and banner live on an object of their own that outlives scene loads.
class DesktopLibrary final : public NativeLibrary {
public:
    /// Where the random device id is kept, and the player's answer to the consent scene.
    static constexpr std::string_view deviceIdKey = "desktop_deviceId";
    static constexpr std::string_view consentKey = "desktop_consent";
    static constexpr std::string_view rewardedCard = "Desktop/RewardedCard";
    static constexpr std::string_view interstitialCard = "Desktop/InterstitialCard";
    static constexpr std::string_view quitCard = "Desktop/QuitCard";
    static constexpr std::string_view bannerTemplate = "Desktop/Banner";
    /// The banner's height on the interface's canvas, which is 1080 wide.
    static constexpr int bannerHeight = 150;

    /// `trace` writes every call and message to the log.
    explicit DesktopLibrary(Settings settings, bool trace = false);
    ~DesktopLibrary() override;

    void CallVoid(int action, const std::string& param) override;
    std::optional<std::string> CallReturningString(int action, const std::string& param) override;
    void CallVoidWithCallback(int action, int callbackTag, const std::string& param) override;

    /// The card on screen, or null.
    DesktopCard* Card() const;
    bool IsBannerShown() const;
    /// Hands the application object the messages posted before this frame. The companion's object calls it.
    void DeliverDue();

private:
    struct Message {
        std::string text;
        int64_t postedInFrame = 0;
    };

    std::optional<std::string> Answer(int action, const std::string& param);
    void Act(int action, const std::string& param);
    void Post(int tag, const std::string& value, int action);

    void PlayRewardedVideo(const std::string& lockKey);
    void ShowInterstitial();
    void ConfirmQuit();
    void ShowBanner(bool show);
    void OpenLink(std::string url);
    void RememberConsent(const std::string& param);

    std::string Consent() const;
    std::string DeviceId();
    std::string BannerSize() const;
    bool IsOnline() const;
    bool IsOnWifi() const;

    SceneObject& Host();
    DesktopCard* OpenCard(std::string_view path);

    Settings settings;
    bool trace = false;
    std::deque<Message> messages;
    Ref<SceneObject> host;
    Ref<DesktopCard> card;
    Ref<SceneObject> banner;
};

} // namespace velmora
