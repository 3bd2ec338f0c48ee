/*
 * Carries out the numbered companion actions on the desktop: Answer replies to questions at once,
 * and Act runs commands. Results that come later are queued by Post as text and handed to
 * QVApplication by DeliverDue in a later frame. Cards, the banner and the component that drives
 * the delivery share one host object, made on first need. Adverts and the quit question go through
 * OpenCard, and Card tells whether one is still open.
 */
#include "desktop/DesktopLibrary.h"

#include "desktop/DesktopCard.h"
#include "desktop/DesktopCompanion.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/native/QVApplication.h"
#include "framework/native/QVUtils.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <random>

namespace velmora {
namespace {

using Q = QVUtils;

constexpr std::string_view inAppSuffix = "|||1";
constexpr std::string_view deviceType = "desktop";
constexpr int notRewarded = 0;
constexpr int rewarded = 1;
constexpr int deviceIdBytes = 16;
constexpr double canvasWidth = 1080.0;

std::string_view YesOrNo(bool yes) {
    return yes ? Q::ACTION_RESULT_YES : Q::ACTION_RESULT_NO;
}

// Advert readiness is answered with 1 or 0, unlike the other yes-or-no questions, which use the
// ACTION_RESULT values.
std::string Ready(bool ready) {
    return ready ? "1" : "0";
}

std::string SystemName() {
    utsname name{};
    // When the system call fails, a plain name without a release still gives the caller something
    // to show.
    if (uname(&name) != 0)
        return "Linux";
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string RandomId() {
    std::random_device source;
    std::string id;
    for (int i = 0; i < deviceIdBytes; ++i)
        id += fmt::format("{:02x}", source() & 0xffu);
    return id;
}

} // namespace

DesktopLibrary::DesktopLibrary(Settings settings, bool trace) : settings(std::move(settings)), trace(trace) {}

DesktopLibrary::~DesktopLibrary() {
    // The host survives scene loads and its component holds a plain pointer to this library, so it
    // must not outlive it.
    if (host)
        host->Destroy();
}

void DesktopLibrary::CallVoid(int action, const std::string& param) {
    if (trace)
        Log::Info("companion: void {} \"{}\"", action, param);
    Act(action, param);
}

std::optional<std::string> DesktopLibrary::CallReturningString(int action, const std::string& param) {
    std::optional<std::string> answer = Answer(action, param);
    if (trace)
        Log::Info("companion: ask {} \"{}\" -> \"{}\"", action, param, answer.value_or(""));
    return answer;
}

// The stand-in has no dialog of its own: a message box, or the real-name check, is closed as soon as it is asked for.
void DesktopLibrary::CallVoidWithCallback(int action, int callbackTag, const std::string& param) {
    if (trace)
        Log::Info("companion: call {} tag {} \"{}\"", action, callbackTag, param);
    // The tag is only traced. What the action posts carries a tag of its own.
    Act(action, param);
}

std::optional<std::string> DesktopLibrary::Answer(int action, const std::string& /*param*/) {
    switch (action) {
    case Q::_ACTION_RETSTR_NAVIK_ANDROID_NATIVE_VERSION: return std::string(Q::ACTION_RESULT_YES);
    case Q::_ACTION_RETSTR_GDPR_CONSENT: return Consent();
    case Q::ACTION_RETSTR_GET_IDFA_ORIGINAL:
    case Q::ACTION_RETSTR_GET_IDFV_ORIGINAL: return DeviceId();
    case Q::_ACTION_RETSTR_GET_DEVICE_OS_FULLNAME: return SystemName();
    case Q::_ACTION_RETSTR_GET_TALVESKBI_STYLE_DEVICE: return std::string(deviceType);
    case Q::_ACTION_RETSTR_GET_NAVIK_CHANNEL_NAME: return settings.device.channel;
    case Q::_ACTION_RETSTR_CHECK_NETWORK_AVAILABLE: return std::string(YesOrNo(IsOnline()));
    case Q::_ACTION_RETSTR_CHECK_WIFI_AVAILABLE: return std::string(YesOrNo(IsOnWifi()));
    case Q::ACTION_RETSTR_ADCOLONY_IS_READY: return Ready(settings.adverts.rewarded);
    case Q::ACTION_RETSTR_INTERSTITIAL_READY: return Ready(settings.adverts.interstitial);
    case Q::_ACTION_RETSTR_ADS_REALLY_VISIBLE: return std::string(YesOrNo(IsBannerShown()));
    case Q::_ACTION_RETSTR_GET_ADS_REAL_SIZE: return BannerSize();
    // An unknown question gets an empty string, not a missing answer.
    default: return std::string();
    }
}

void DesktopLibrary::Act(int action, const std::string& param) {
    switch (action) {
    case Q::ACTION_VOID_ADCOLONY_PLAY_VIDEO: PlayRewardedVideo(param); break;
    case Q::ACTION_VOID_CHARTBOOST: ShowInterstitial(); break;
    // Starting the banner and showing it are the same here, and ShowBanner ignores a request that
    // changes nothing.
    case Q::_ACTION_VOID_START_BANNER:
    case Q::_ACTION_VOID_SHOW_ADS: ShowBanner(true); break;
    case Q::_ACTION_VOID_HIDE_ADS: ShowBanner(false); break;
    case Q::ACTION_VOID_CONFIRM_QUIT: ConfirmQuit(); break;
    case Q::ACTION_VOID_OPENURL: OpenLink(param); break;
    case Q::_ACTION_VOID_SET_GDPR_CONSENT: RememberConsent(param); break;
    case Q::_ACTION_VOID_PLATFORM_VERIFIED: Post(0, "", Q::_ACTION_VOID_VERIFIED_DIALOG_CLOSE); break;
    default: break;
    }
}

void DesktopLibrary::Post(int tag, const std::string& value, int action) {
    // Called for its effect: the component on the host empties the queue, so without a host the
    // message would never be delivered.
    Host();
    std::string text =
        fmt::format("{}{}{}{}{}", tag, Q::ACTION_MESSAGE_SEPARATOR, value, Q::ACTION_MESSAGE_SEPARATOR, action);
    if (trace)
        Log::Info("companion: post {}", text);
    // The frame number lets DeliverDue hold the message back until a later frame.
    messages.push_back({std::move(text), Time::Frame()});
}

void DesktopLibrary::DeliverDue() {
    // A reply never arrives inside the call that caused it. Messages that a callback posts during
    // this loop carry the current frame and wait too. The queue is in posting order, so the first
    // message that is not due ends the loop.
    while (!messages.empty() && messages.front().postedInFrame < Time::Frame()) {
        // The message is taken out before the callback runs, because the callback may post and so
        // change the queue.
        const std::string text = std::move(messages.front().text);
        messages.pop_front();
        QVApplication::Native_Callback(text);
    }
}

// The advert manager grants the reward only when 53 comes before 55, so the order is kept even for a card that is
// closed the moment its time is up.
void DesktopLibrary::PlayRewardedVideo(const std::string& lockKey) {
    // With rewarded adverts off or another card open, the request ends here and no message is
    // posted.
    if (!settings.adverts.rewarded || Card())
        return;
    DesktopCard* shown = OpenCard(rewardedCard);
    if (!shown)
        return;
    Post(0, lockKey, Q::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START);
    // Shared by both handlers, which run after this function has returned. The countdown sets it,
    // and closing reads it to choose the result.
    auto watched = std::make_shared<bool>(false);
    shown->onFinished.Add([this, lockKey, watched] {
        *watched = true;
        Post(rewarded, lockKey, Q::_ACTION_VOID_CALLBACK_ADCOLONY_REWARD);
    });
    shown->onClosed.Add([this, lockKey, watched](bool) {
        // A card closed before its time is up reports notRewarded, and no reward message has gone
        // out before it.
        Post(*watched ? rewarded : notRewarded, lockKey, Q::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP);
    });
}

// An interstitial that cannot show still ends, so that whoever waits for it goes on.
void DesktopLibrary::ShowInterstitial() {
    DesktopCard* shown = settings.adverts.interstitial && !Card() ? OpenCard(interstitialCard) : nullptr;
    if (!shown) {
        Post(0, "", Q::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP);
        return;
    }
    // Start is posted only for a card that really opened. The stop message follows when that card
    // has gone out.
    Post(0, "", Q::_ACTION_VOID_CALLBACK_INTERSTITIAL_START);
    shown->onClosed.Add([this](bool) { Post(0, "", Q::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP); });
}

void DesktopLibrary::ConfirmQuit() {
    if (Card())
        return;
    // Only a confirmed card posts a message. A refusal, or a card that can't be opened, leaves the
    // asker without one.
    if (DesktopCard* shown = OpenCard(quitCard))
        shown->onClosed.Add([this](bool yes) {
            if (yes)
                Post(0, "", Q::ACTION_VOID_CONFIRM_QUIT);
        });
}

void DesktopLibrary::ShowBanner(bool show) {
    // With banners switched off, a request to show one becomes a request to hide it.
    show = show && settings.adverts.banner;
    if (show == IsBannerShown())
        return;
    if (!show) {
        banner->Destroy();
        // Cleared at once so that IsBannerShown is right for the next call, whenever the object
        // itself goes.
        banner = nullptr;
        return;
    }
    // If the template doesn't load, the banner stays unset and the next request tries again.
    const AssetRef<ObjectTemplate> strip = Assets::Load<ObjectTemplate>(bannerTemplate);
    if (strip)
        banner = &strip->Instantiate(&Host());
}

void DesktopLibrary::OpenLink(std::string url) {
    // The marker is not part of the address: "page|||1" opens "page".
    if (url.ends_with(inAppSuffix))
        url.resize(url.size() - inAppSuffix.size());
    Browser::Open(url);
}

void DesktopLibrary::RememberConsent(const std::string& param) {
    // Any value other than "1", an empty one included, is stored as "10".
    Preferences::SetString(consentKey, param == "1" ? "11" : "10");
    Preferences::Save();
}

std::string DesktopLibrary::Consent() const {
    // The configured value holds until RememberConsent has stored one.
    return Preferences::GetString(consentKey, settings.device.consent);
}

std::string DesktopLibrary::DeviceId() {
    std::string id = Preferences::GetString(deviceIdKey);
    // Made on the first request and saved at once, so later runs answer with the same id. Both
    // device id questions get this one.
    if (id.empty()) {
        id = RandomId();
        Preferences::SetString(deviceIdKey, id);
        Preferences::Save();
    }
    return id;
}

std::string DesktopLibrary::BannerSize() const {
    // The size depends on the setting, not on whether the banner is on screen at the moment.
    if (!settings.adverts.banner)
        return "0,0";
    // The banner's height is given for a canvas 1080 wide and shrinks or grows with the screen: at
    // a width of 540 it is halved.
    const double scale = Screen::Width() / canvasWidth;
    return fmt::format("{},{}", Screen::Width(), static_cast<int>(std::lround(bannerHeight * scale)));
}

bool DesktopLibrary::IsOnline() const {
    return Network::IsReachable();
}

bool DesktopLibrary::IsOnWifi() const {
    return Network::Current() == Network::Reachability::ReachableViaLocalAreaNetwork;
}

DesktopCard* DesktopLibrary::Card() const {
    // A card that is animating out counts as none, so the next one can open without waiting for
    // it.
    return card.Get() && !card->IsClosing() ? card.Get() : nullptr;
}

bool DesktopLibrary::IsBannerShown() const {
    return banner.Get() != nullptr;
}

SceneObject& DesktopLibrary::Host() {
    if (!host) {
        SceneObject& made = SceneObject::Create("DesktopCompanion");
        // The component gets its library here, since it delivers nothing without one.
        made.Add<DesktopCompanion>().library = this;
        // Messages still queued when a scene changes need the host to go on updating.
        made.KeepAcrossScenes();
        host = &made;
    }
    return *host;
}

// Returns null when the template doesn't load or has no DesktopCard on its root, so callers must
// check before adding handlers.
DesktopCard* DesktopLibrary::OpenCard(std::string_view path) {
    const AssetRef<ObjectTemplate> shape = Assets::Load<ObjectTemplate>(path);
    if (!shape)
        return nullptr;
    SceneObject& shown = shape->Instantiate(&Host());
    card = shown.Get<DesktopCard>();
    if (!card) {
        Log::Error("DesktopLibrary: {} has no DesktopCard", path);
        // Without the component nothing would ever close this object, so it is removed straight
        // away.
        shown.Destroy();
        return nullptr;
    }
    // A card must not leave a press behind it half done: the object under the finger hears its release now.
    Input::CancelAll();
    return card.Get();
}

} // namespace velmora
