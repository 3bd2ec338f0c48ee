/*
 * Carries numbered requests to the phone's library and turns its text answers into game events.
 * Outgoing calls pass through three wrappers that work without an installed library too. Later
 * answers enter at `Native_Callback`, which broadcasts one kind of action and offers the others
 * first to the built-in cases and then to the stored delegate. The delegate, the channel name and
 * the key of the last watched reward are shared state that `Reset` clears. Helpers for object
 * search, files and reminder times stand beside this bridge.
 */
#include "framework/native/QVUtils.h"

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "framework/native/QVApplication.h"
#include "framework/sound/QVSound2D.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <ctime>

namespace velmora {
namespace {

// A single slot: each callback request replaces the delegate of the one before. It stays filled
// after an answer, so one delegate can run several times.
QVUtils::OnActionCallbackDelegate last_callback_delegate;
std::optional<std::string> sChannelName;

constexpr std::string_view newNativeVersionKey = "IsNewNavikAndroidNativeVersion";
constexpr std::string_view inAppSuffix = "|||1";

// Takes a text only when the whole of it is a decimal integer that fits an `int`: "-1" gives -1,
// while "12a", " 12", "+5", an empty text and an overflowing number give none.
std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Also false when there is no answer or no library, since an empty optional never equals the
// expected text.
bool Answers(int action, std::string_view expected) {
    return QVUtils::CallAction_Retstr(action, "") == std::optional<std::string>(expected);
}

void Raise(const Event<>& event) {
    event.Raise();
}

} // namespace

void QVUtils::CallAction_Void(int actiontype, const std::string& param) {
    if (NativeLibrary* library = NativeLibrary::Installed())
        library->CallVoid(actiontype, param);
}

std::optional<std::string> QVUtils::CallAction_Retstr(int actiontype, const std::string& param) {
    NativeLibrary* library = NativeLibrary::Installed();
    return library ? library->CallReturningString(actiontype, param) : std::nullopt;
}

void QVUtils::CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                       OnActionCallbackDelegate callbackDelegate) {
    // Stored before the call goes out, so that an answer arriving during the call already finds
    // its delegate.
    last_callback_delegate = std::move(callbackDelegate);
    if (NativeLibrary* library = NativeLibrary::Installed())
        library->CallVoidWithCallback(actiontype, callbackTag, param);
}

void QVUtils::Native_Callback(const std::string& param) {
    const std::vector<std::string> parts = SplitText(param, ACTION_MESSAGE_SEPARATOR);
    // A value that contains the separator makes more than three parts, and the message is then
    // dropped without a log entry.
    if (parts.size() != 3)
        return;
    const auto tag = ParseInteger(parts[0]);
    const auto action = ParseInteger(parts[2]);
    if (!tag || !action) {
        Log::Warning("QVUtils: dropped a callback that is not tag#$#value#$#action: {}", param);
        return;
    }
    const std::string& value = parts[1];
    if (*action == _ACTION_BACK_WITH_NOTIFICATION) {
        // Only the first comma splits, so "Open,a,b" broadcasts "Open" with "a,b". A value without
        // a comma is ignored, and in neither case does the delegate hear of it.
        const size_t comma = value.find(',');
        if (comma != std::string::npos)
            Broadcast(value.substr(0, comma), value.substr(comma + 1));
        return;
    }
    if (!HandleActionCallback(*tag, value, *action) && last_callback_delegate)
        last_callback_delegate(*tag, value);
}

// True means that the action is used up here, even if nobody listened; false sends it on to the
// stored delegate. Adding a case therefore takes that action away from the delegates.
bool QVUtils::HandleActionCallback(int tag, const std::string& value, int action) {
    switch (action) {
    case ACTION_VOID_CONFIRM_QUIT: Engine::Current().Quit(); return true;
    case _ACTION_VOID_CALLBACK_ADCOLONY_REWARD:
        // The hook runs before the event, so listeners find its changes in place. The key comes
        // from the stored field, as the message itself carries only the tag and a value.
        if (setGetFreeUnlocked)
            setGetFreeUnlocked(s_lastWatchGetFreeLockKey, true);
        OnGetFreeRewardVideoCallback.Raise(s_lastWatchGetFreeLockKey, tag);
        return true;
    case _ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START:
        Silence();
        OnGetFreeRewardVideoStart.Raise(s_lastWatchGetFreeLockKey, tag);
        return true;
    case _ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP:
        Restore();
        OnGetFreeRewardVideoClose.Raise(s_lastWatchGetFreeLockKey, tag);
        return true;
    case _ACTION_VOID_CALLBACK_MOREGAME_SHOW:
    case _ACTION_VOID_CALLBACK_MOREGAME_CLOSE:
    case _ACTION_VOID_CALLBACK_MOREGAME_SELECTED:
        // The subtraction turns the action into the enum, so the three action numbers must stay
        // consecutive and in the order `Show`, `Close`, `Selected`: the first gives 0 and the
        // third gives 2.
        if (QVApplication* application = QVApplication::AppInstance())
            application->OnMoreGameEvent(
                static_cast<QVApplication::MoreGameEvent>(action - _ACTION_VOID_CALLBACK_MOREGAME_SHOW));
        return true;
    case _ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED:
    case _ACTION_VOID_CALLBACK_MOREGAME_DIALOG_CLICKED: return true;
    case _ACTION_VOID_CALLBACK_CB_SHOWPARENTCONTROL: Raise(OnChartboostParentControlCallback); return true;
    case _ACTION_VOID_CALLBACK_RATE_CLICKED: Raise(OnRateClickedCallback); return true;
    case _ACTION_VOID_CALLBACK_OFFERWALL: OnOfferwallCallback.Raise(tag); return true;
    case _ACTION_VOID_CALLBACK_PAUSE_SOUND: Silence(); return true;
    case _ACTION_VOID_CALLBACK_RESUME_SOUND: Restore(); return true;
    case _ACTION_VOID_CALLBACK_GIFT_CODE_SUCCESS: Raise(OnHuaWeiGiftCodeSuccessed); return true;
    case _ACTION_VOID_CALLBACK_INTERSTITIAL_START:
        Silence();
        Raise(onInterstitialStart);
        return true;
    case _ACTION_VOID_CALLBACK_INTERSTITIAL_STOP:
        Restore();
        Raise(onInterstitialStop);
        return true;
    case _ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL: Raise(onInterstitialFail); return true;
    case _ACTION_VOID_CALLBACK_ADS_CLICK:
        // A click whose value is no number cannot say which advert it was, so it is not passed on.
        if (const auto clicked = ParseInteger(value))
            onAdsClick.Raise(*clicked);
        else
            Log::Warning("QVUtils: dropped an advert click without a number: {}", value);
        return true;
    case _ACTION_VOID_CALLBACK_SHOW_GDPR_DIALOG: Raise(OnShowGDPRDialog); return true;
    // The tag carries the outcome here: 1 is reported as true and any other number as false.
    case ACTION_VOID_CALLBACK_SHARE_RESULT: OnShareResultCallback.Raise(tag == 1, value); return true;
    case _ACTION_VOID_CALLBACK_FEEDLIST_START: Raise(OnFeedListStart); return true;
    case _ACTION_VOID_CALLBACK_FEEDLIST_STOP: Raise(OnFeedListStop); return true;
    case _ACTION_VOID_VERIFIED_REWARD: Raise(realNameAuthenticationSuceess); return true;
    case _ACTION_VOID_VERIFIED_DIALOG_CLOSE: Raise(realNameAuthenticationUIClose); return true;
    default: return false;
    }
}

void QVUtils::Broadcast(const std::string& funcName, const std::string& param) {
    World::Broadcast(funcName, param);
}

std::string QVUtils::GetChannelName() {
    // An empty answer is kept like any other, but no answer leaves the cache unset, so the next
    // call asks again.
    if (!sChannelName)
        sChannelName = CallAction_Retstr(_ACTION_RETSTR_GET_NAVIK_CHANNEL_NAME, "");
    return sChannelName.value_or("");
}

void QVUtils::SetNavikNativeAndroidVersion(int version) {
    // Only "Y" writes the setting; any other answer leaves an earlier 1 in place.
    if (CallAction_Retstr(_ACTION_RETSTR_NAVIK_ANDROID_NATIVE_VERSION, std::to_string(version)) == "Y")
        Preferences::SetInt(newNativeVersionKey, 1);
}

bool QVUtils::IsUseNewAndroidAdRule() {
    return Preferences::GetInt(newNativeVersionKey) == 1;
}

void QVUtils::OpenURL(const std::string& url, bool openInApp) {
    CallAction_Void(ACTION_VOID_OPENURL, openInApp ? url + std::string(inAppSuffix) : url);
}

void QVUtils::SharePhoto(const std::string& photoFileName, const std::string& description,
                         const std::string& facebookId) {
    // The order differs from the parameters: the id comes first, then the file name, then the
    // description.
    CallAction_Void(ACTION_VOID_UPLOAD_PHOTO_FACEBOOK, fmt::format("{}|{}|{}", facebookId, photoFileName, description));
}

void QVUtils::ShowMessageBox(const std::string& titleAndMessage) {
    // The null delegate also clears the slot, so a delegate waiting from an earlier request is no
    // longer called.
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_DIALOG_OK, -1, titleAndMessage, nullptr);
}

std::string QVUtils::GetDeviceUID() {
    const auto first = CallAction_Retstr(ACTION_RETSTR_GET_IDFA_ORIGINAL, "");
    // Only an empty first answer leads to the second identifier; no answer at all gives the empty
    // text at once.
    if (first && first->empty())
        return CallAction_Retstr(ACTION_RETSTR_GET_IDFV_ORIGINAL, "").value_or("");
    return first.value_or("");
}

std::string QVUtils::GetTalveskBIStyleDeviceType() {
    return CallAction_Retstr(_ACTION_RETSTR_GET_TALVESKBI_STYLE_DEVICE, "").value_or("");
}

std::string QVUtils::GetDeviceOSFullname() {
    return CallAction_Retstr(_ACTION_RETSTR_GET_DEVICE_OS_FULLNAME, "").value_or("");
}

bool QVUtils::IsNetworkAvailable() {
    return Answers(_ACTION_RETSTR_CHECK_NETWORK_AVAILABLE, ACTION_RESULT_YES);
}

bool QVUtils::IsWifiNetworkAvailable() {
    return Answers(_ACTION_RETSTR_CHECK_WIFI_AVAILABLE, ACTION_RESULT_YES);
}

void QVUtils::PlayUIImpactFeedback(int type) {
    CallAction_Void(_ACTION_VOID_UI_IMPACT_FEEDBACK, std::to_string(type));
}

void QVUtils::ClearAllLocalNotifications() {
    CallAction_Void(_ACTION_VOID_LOCAL_NOTIFI_CLEARALL, "");
}

// Direct children are compared before any branch is entered, so they win over deeper matches.
// Below that the search finishes one branch before the next, so a deep match in the first branch
// beats a shallower one in the second. The parent itself is never compared.
SceneObject* QVUtils::FindGameObjectByNameInAllChildren(SceneObject* parent, std::string_view name) {
    if (!parent)
        return nullptr;
    for (const auto& child : parent->Children())
        if (child->name == name)
            return child.get();
    for (const auto& child : parent->Children())
        if (SceneObject* found = FindGameObjectByNameInAllChildren(child.get(), name))
            return found;
    return nullptr;
}

SceneObject* QVUtils::InstantiatePrefab(std::string_view path, SceneObject* parent) {
    const AssetRef<ObjectTemplate> prefab = Assets::Load<ObjectTemplate>(path);
    return prefab ? &prefab->Instantiate(parent) : nullptr;
}

std::string QVUtils::GetCachesFolderPath(const std::string& folder) {
    const Path path = Engine::Current().DataFolder() / folder;
    std::error_code error;
    // With the error code a failed creation does not throw; the path is returned all the same.
    std::filesystem::create_directories(path, error);
    return path.string();
}

std::string QVUtils::ReadStreamingAssetsFileAllText(const std::string& path) {
    // A file that cannot be read gives the same result as an empty one.
    return Content::Read(path, "").value_or("");
}

// Reminders need the phone's notification centre, which the companion library keeps to itself; the plan is worked
// out so that its texts are checked, and goes no further.
void QVUtils::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                          const std::string& day468Msg) {
    constexpr float day = 86400.f;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const float secondsToday = static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    // Seconds from now to a full hour some days ahead: at 10:00, `at(2, 12)` is 172800 + 43200 -
    // 36000 = 180000, or 50 hours.
    const auto at = [&](int daysAhead, int hour) {
        return static_cast<float>(daysAhead) * day + hour * 3600.f - secondsToday;
    };
    const auto pick = [](const std::string& texts) {
        const std::vector<std::string> choices = SplitText(texts, "|||");
        return choices[static_cast<size_t>(Random::Range(0, static_cast<int>(choices.size())))];
    };
    // Between 6:00 and 22:59 the wait is exactly one day. Earlier it runs to 22:00 today, and
    // later to 22:00 tomorrow: at 23:30 that is 86400 + 79200 - 84600 = 81000 seconds.
    const float morrow = local.tm_hour >= 6 && local.tm_hour <= 22 ? day : local.tm_hour < 6 ? at(0, 22) : at(1, 22);
    AddLocalNotification(pick(morrowMsg), std::floor(morrow), false, "notifi.mp3");
    // Before 6:00 the night still counts as the previous day, so each reminder moves one day
    // closer: at 3:00 the entry for day 2 uses `at(1, 12)`, 33 hours away.
    const int earlier = local.tm_hour <= 5 ? 1 : 0;
    for (const int days : {2, 4, 6})
        AddLocalNotification(pick(day357Msg), std::floor(at(days - earlier, 12)), false, "notifi.mp3");
    for (const int days : {3, 5, 7})
        AddLocalNotification(pick(day468Msg), std::floor(at(days - earlier, 18)), false, "notifi.mp3");
}

std::string QVUtils::AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                          const std::string& soundFileName) {
    return fmt::format("{}|{}|{}|{}", notifiText, waitSecond, clearAllNotifi ? "1" : "0", soundFileName);
}

// Event subscribers and the unlock hook are left as they are.
void QVUtils::Reset() {
    last_callback_delegate = nullptr;
    sChannelName.reset();
    s_lastWatchGetFreeLockKey.clear();
}

// Calls are not counted: one `Restore` ends any number of silences.
void QVUtils::Silence() {
    AudioListener::SetVolume(0.f);
}

void QVUtils::Restore() {
    // A player's mute outlasts an advert. Otherwise the volume becomes full, not what it was
    // before the silence.
    if (!QVSound2D::Mute())
        AudioListener::SetVolume(1.f);
}

} // namespace velmora
