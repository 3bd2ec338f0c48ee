/*
 * Names, in one place, every number and marker that crosses between the game and the companion
 * library, and declares the calls that carry them. A request leaves as an action number with one
 * text parameter; its answer is absent, returned by the same call, or delivered later to a
 * callback. Traffic the other way enters as a single string holding a tag, a value and an action,
 * and other code hears of it through the static events. All state is static, so the whole program
 * shares one pending callback and one set of listeners, and tests need Reset between cases.
 */
#pragma once

#include "engine/core/Event.h"
#include "framework/native/NativeLibrary.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora {

// Only pointers to it appear below, so the declaration is enough and files that include this
// header don't pull in the scene code.
class SceneObject;

/// The game's side of the bridge to the companion library: the action vocabulary, the three call forms, the callback
/// message and its dispatch to the framework's events, and the device utilities built on them. Static, for the run.
class QVUtils {
public:
    using OnActionCallbackDelegate = std::function<void(int callbackTag, const std::string& callbackValue)>;

    // Stands between the three parts of an incoming message. With tag 12, value "abc" and action
    // 53 the text is "12#$#abc#$#53": the tag comes first and the action last, both as decimal
    // text. Both sides of the bridge must agree on it.
    static constexpr std::string_view ACTION_MESSAGE_SEPARATOR = "#$#";
    // Answers are compared as exact text, so "y" or "Yes" doesn't count as yes. BannerShows in
    // SafeArea.cpp compares with a "Y" literal of its own; a change here has to be made there too.
    static constexpr std::string_view ACTION_RESULT_YES = "Y";
    static constexpr std::string_view ACTION_RESULT_NO = "N";
    static constexpr std::string_view ACTION_RESULT_OK = "O";

    // What the game sends.
    static constexpr int ACTION_VOID_OPENURL = 1;
    // The number is what crosses the bridge, not the name. Renaming a constant is harmless to the
    // library, while renumbering one makes the same call ask for something else.
    static constexpr int ACTION_VOID_SENDMAIL = 2;
    static constexpr int ACTION_VOID_CALLBACK_DIALOG_YESNO = 3;
    static constexpr int ACTION_VOID_SHOWINFO = 4;
    // Actions with RETSTR in the name are meant for CallAction_Retstr, as the banner queries 57
    // and 102 in SafeArea.cpp show. Sent through CallAction_Void, the answer would have nowhere to
    // go, since that form returns nothing.
    static constexpr int ACTION_RETSTR_GET_ALBUM_PATH = 5;
    static constexpr int ACTION_VOID_RESCAN_ALBUM = 6;
    static constexpr int ACTION_VOID_CALLBACK_DIALOG_OK = 7;
    static constexpr int ACTION_VOID_UPLOAD_PHOTO_FACEBOOK = 8;
    static constexpr int ACTION_VOID_DIALOG_SHOW_WAITING = 9;
    static constexpr int ACTION_VOID_DIALOG_HIDE_WAITING = 10;
    // The numbering has holes, here from 10 to 12 and later up to the 7000s and 8000s. Don't close
    // them or use an action as an array index.
    static constexpr int _ACTION_VOID_SHOW_ADS = 12;
    static constexpr int _ACTION_VOID_HIDE_ADS = 13;
    static constexpr int ACTION_VOID_GAME_INIT_COMPLETE = 14;
    static constexpr int _ACTION_VOID_REMOVE_UNUSED_TEXTURES = 15;
    static constexpr int ACTION_VOID_CONFIRM_QUIT = 16;
    static constexpr int ACTION_VOID_RESCAN_MEDIA_FILE = 17;
    static constexpr int ACTION_RETSTR_GET_THISAPP_VERSION_NAME = 18;
    static constexpr int _ACTION_VOID_MOREGAME_SHOW_BUTTON = 19;
    static constexpr int _ACTION_VOID_MOREGAME_HIDE_BUTTON = 20;
    static constexpr int _ACTION_VOID_MOREGAME_UPDATE = 21;
    static constexpr int _ACTION_VOID_RATE_CHECK_ONSTARTUP = 22;
    static constexpr int _ACTION_VOID_RATE_PROMPT = 23;
    static constexpr int _ACTION_VOID_MOREGAME_SET_FOLDER = 24;
    static constexpr int _ACTION_VOID_MOREGAME_SHOW_DIALOG = 25;
    static constexpr int ACTION_RETSTR_GET_DEVICE_MODEL = 26;
    static constexpr int ACTION_VOID_CALLBACK_DIALOG_3BUTTONS = 27;
    static constexpr int _ACTION_RETSTR_GET_ASSETS_FOLDER_FILES = 28;
    static constexpr int ACTION_VOID_AWARD_SHOW_DIALOG = 29;
    static constexpr int _ACTION_VOID_CALLBACK_ARCAMERA = 30;
    static constexpr int ACTION_VOID_CHARTBOOST = 31;
    static constexpr int _ACTION_RETSTR_BACK_PRESSED = 32;
    static constexpr int ACTION_RETSTR_GET_DEVICE_TYPE = 33;
    static constexpr int ACTION_IOS_SAVEPHOTO_TO_ALBUM = 34;
    static constexpr int _ACTION_RETSTR_ADS_VISIBLE = 36;
    static constexpr int ACTION_RETSTR_GET_DEVICE_ORIENTATION = 38;
    static constexpr int ACTION_RETSTR_TEMPORARY_PATH = 40;
    static constexpr int _ACTION_VOID_PREPARE_ADS_FULLSCREEN = 41;
    static constexpr int _ACTION_VOID_SHOW_ADS_FULLSCREEN = 42;
    static constexpr int ACTION_VOID_UMENG = 43;
    static constexpr int ACTION_RETSTR_IOS_CACHE_PATH = 44;
    static constexpr int ACTION_VOID_CALLBACK_TALKING_START_RECORD = 45;
    static constexpr int ACTION_VOID_TALKING_STOP_RECORD = 46;
    static constexpr int ACTION_VOID_CALLBACK_TALKING_START_PLAY = 47;
    static constexpr int ACTION_VOID_TALKING_STOP_PLAYING = 48;
    static constexpr int _ACTION_VOID_LOCAL_NOTIFI_CLEARALL = 49;
    static constexpr int _ACTION_VOID_LOCAL_NOTIFI_ADD = 50;
    static constexpr int ACTION_VOID_ADCOLONY_PLAY_VIDEO = 51;
    static constexpr int ACTION_RETSTR_ADCOLONY_IS_READY = 52;
    // SafeAreaAssistHandler polls this one to learn whether the banner takes up room. It takes
    // exactly "Y" as visible; other text, or no answer, counts as hidden. The numbers 53 to 56
    // skipped before it belong to the incoming list.
    static constexpr int _ACTION_RETSTR_ADS_REALLY_VISIBLE = 57;
    static constexpr int _ACTION_VOID_GAMECENTER_LOGIN = 58;
    static constexpr int _ACTION_VOID_GAMECENTER_SHOW_LEADERBOARD = 59;
    static constexpr int _ACTION_VOID_GAMECENTER_SHOW_ACHIEVEMENT = 60;
    static constexpr int _ACTION_VOID_GAMECENTER_SUBMIT_SCORE = 61;
    static constexpr int _ACTION_VOID_GAMECENTER_SUBMIT_ACHIEVEMENT = 62;
    static constexpr int _ACTION_VOID_FORPARENTS_SHOW_DIALOG = 63;
    static constexpr int _ACTION_RETSTR_CHECK_NETWORK_AVAILABLE = 64;
    static constexpr int ACTION_RETSTR_GET_IFA = 65;
    static constexpr int ACTION_RETSTR_GET_MAC = 66;
    static constexpr int ACTION_RETSTR_GET_UDID = 67;
    static constexpr int ACTION_VOID_IOS_SHARE_PHOTO = 71;
    static constexpr int ACTION_RETSTR_GET_DEVICE_OS_VERSION = 72;
    static constexpr int _ACTION_RETSTR_GET_ANDROID_PACKAGENAME = 73;
    static constexpr int _ACTION_RETSTR_GET_PLATFORM_STORE_NAME = 78;
    static constexpr int _ACTION_RETSTR_GET_MOREGAME_ENABLED = 79;
    static constexpr int _ACTION_RETSTR_SYSTEM_UPTIME = 80;
    static constexpr int _ACTION_VOID_CB_PARENTCONTROL_RESULT = 82;
    static constexpr int _ACTION_VOID_MOREGAME_DIALOG_SET_CLICK_CALLBACK = 83;
    static constexpr int _ACTION_VOID_MOREGAME_DIALOG_CLICK_CONTINUE = 85;
    static constexpr int _ACTION_VOID_RATE_SET_CLICK_CALLBACK = 86;
    static constexpr int _ACTION_VOID_RATE_DO_RATING = 88;
    static constexpr int _ACTION_VOID_SHOW_OFFERWALL = 92;
    static constexpr int _ACTION_RETSTR_IS_OFFERWALL_READY = 93;
    static constexpr int _ACTION_VOID_CHECK_OFFERWALL_REWARD = 96;
    // The parameter is one of the ADSIZE characters below and the answer is the size as "x,y".
    // "320,50" is read in SafeArea.cpp as 320 wide and 50 high, in pixels; an answer without a
    // comma is read as no size at all.
    static constexpr int _ACTION_RETSTR_GET_ADS_REAL_SIZE = 102;
    static constexpr int _ACTION_RETSTR_CHECK_WIFI_AVAILABLE = 104;
    static constexpr int ACTION_RETSTR_GET_IDFA_ORIGINAL = 105;
    static constexpr int _ACTION_RETSTR_GET_DEVICE_OS_FULLNAME = 106;
    static constexpr int _ACTION_RETSTR_GET_TALVESKBI_STYLE_DEVICE = 107;
    static constexpr int _ACTION_VOID_GIFT_CODE_SHOW_DIALOG = 108;
    static constexpr int _ACTION_RETSTR_GET_TIME_ZONE = 111;
    static constexpr int ACTION_RETSTR_GET_IDFV_ORIGINAL = 112;
    static constexpr int _ACTION_RETSTR_GET_SYSTEM_LANGUAGE = 113;
    static constexpr int _ACTION_RETSTR_GET_LOCALIZED_STR = 114;
    static constexpr int _ACTION_VOID_SHOW_HUAWEI_SIGNIN_BUTTON = 115;
    static constexpr int _ACTION_VOID_HIDE_HUAWEI_SIGNIN_BUTTON = 116;
    static constexpr int ACTION_VOID_VIBRATE = 117;
    static constexpr int ACTION_RETSTR_INTERSTITIAL_READY = 118;
    static constexpr int ACTION_VOID_REGISTER_NOFITIFCATION = 123;
    static constexpr int _ACTION_VOID_FIRST_TIME_RATE = 124;
    static constexpr int ACTION_VOID_IOS_RICH_SHARE_PHOTO = 125;
    static constexpr int _ACTION_RETSTR_GET_NAVIK_CHANNEL_NAME = 126;
    static constexpr int _ACTION_VOID_SET_GDPR_CONSENT = 132;
    static constexpr int _ACTION_VOID_UI_IMPACT_FEEDBACK = 133;
    static constexpr int _ACTION_RETSTR_LOCALE_COUNTRY_CODE = 134;
    static constexpr int _ACTION_VOID_NAVIK_CROSS_INTERSTITIAL = 135;
    static constexpr int _ACTION_RETSTR_NAVIK_ANDROID_NATIVE_VERSION = 136;
    static constexpr int _ACTION_RETSTR_GDPR_CONSENT = 138;
    static constexpr int _ACTION_VOID_SHOW_FEEDLIST = 139;
    static constexpr int _ACTION_VOID_HIDE_FEEDLIST = 140;
    static constexpr int _ACTION_RETSTR_GET_ALL_PREFS_KEY = 147;
    static constexpr int _ACTION_GET_PRAISE_REWARD_PARAMS = 148;
    static constexpr int _ACTION_RETSTR_LAUNCHED_WITH_GAME_CENTER = 152;
    static constexpr int _ACTION_VOID_SHOW_ICON_BUTTON = 153;
    static constexpr int _ACTION_VOID_HIDE_ICON_BUTTON = 154;
    // The high ranges are split between the two directions as well: 7002 and 7003 come back while
    // 7004 is sent, and 8001 is sent while 8002 and 8003 come back.
    static constexpr int _ACTION_VOID_START_FEEDLIST = 7004;
    static constexpr int _ACTION_VOID_START_BANNER = 7010;
    static constexpr int _ACTION_VOID_SHOW_FLOATER_ADS = 7021;
    static constexpr int _ACTION_VOID_HIDE_FLOATER_ADS = 7022;
    static constexpr int _ACTION_VOID_SET_MAX_USERID = 7031;
    static constexpr int _ACTION_VOID_PLATFORM_VERIFIED = 8001;

    // What the companion library sends back.
    static constexpr int _ACTION_VOID_CALLBACK_ADCOLONY_REWARD = 53;
    // Incoming actions share one number space with the outgoing ones, and no number is used twice,
    // so a new action of either kind must avoid both lists. The word CALLBACK in a name doesn't
    // tell the direction: 3 is sent and 53 is received, and both have it.
    static constexpr int _ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START = 54;
    static constexpr int _ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP = 55;
    static constexpr int _ACTION_BACK_WITH_NOTIFICATION = 56;
    static constexpr int _ACTION_VOID_CALLBACK_MOREGAME_SHOW = 68;
    static constexpr int _ACTION_VOID_CALLBACK_MOREGAME_CLOSE = 69;
    static constexpr int _ACTION_VOID_CALLBACK_MOREGAME_SELECTED = 70;
    static constexpr int _ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED = 74;
    static constexpr int _ACTION_VOID_CALLBACK_CB_SHOWPARENTCONTROL = 81;
    static constexpr int _ACTION_VOID_CALLBACK_MOREGAME_DIALOG_CLICKED = 84;
    static constexpr int _ACTION_VOID_CALLBACK_RATE_CLICKED = 87;
    static constexpr int _ACTION_VOID_CALLBACK_OFFERWALL = 91;
    static constexpr int _ACTION_VOID_CALLBACK_PAUSE_SOUND = 94;
    static constexpr int _ACTION_VOID_CALLBACK_RESUME_SOUND = 95;
    static constexpr int _ACTION_VOID_CALLBACK_GIFT_CODE_SUCCESS = 109;
    static constexpr int _ACTION_VOID_CALLBACK_INTERSTITIAL_START = 119;
    static constexpr int _ACTION_VOID_CALLBACK_INTERSTITIAL_STOP = 120;
    static constexpr int _ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL = 121;
    static constexpr int _ACTION_VOID_CALLBACK_ADS_CLICK = 122;
    static constexpr int _ACTION_VOID_CALLBACK_SHOW_GDPR_DIALOG = 131;
    static constexpr int ACTION_VOID_CALLBACK_SHARE_RESULT = 999;
    static constexpr int _ACTION_VOID_CALLBACK_FEEDLIST_START = 7002;
    static constexpr int _ACTION_VOID_CALLBACK_FEEDLIST_STOP = 7003;
    static constexpr int _ACTION_VOID_VERIFIED_REWARD = 8002;
    static constexpr int _ACTION_VOID_VERIFIED_DIALOG_CLOSE = 8003;

    // Banner sizes, positions and extents.
    static constexpr char ADSIZE_BANNER = '1';
    // These are characters, not numbers, because the size travels as text. Build the parameter
    // with std::string(1, size); std::to_string would turn '5' into "53", its character code.
    static constexpr char ADSIZE_IAB_MRECT = '2';
    static constexpr char ADSIZE_IAB_BANNER = '3';
    static constexpr char ADSIZE_IAB_LEADERBOARD = '4';
    // SafeArea.cpp keeps its own copy of this character for the banner size query, so the two must
    // stay equal.
    static constexpr char ADSIZE_BANNER_AUTO = '5';
    // Positions are negative markers whose meaning depends on the axis: -2 is the centre on x but
    // the bottom on y. Don't pass an x constant for y.
    static constexpr int ADPOS_X_LEFT = -1;
    static constexpr int ADPOS_X_CENTER = -2;
    static constexpr int ADPOS_Y_TOP = -1;
    static constexpr int ADPOS_Y_BOTTOM = -2;
    // Extents have a numbering of their own: -1 means full screen here, whereas as a position it
    // means left or top.
    static constexpr int ADWH_AUTO = 0;
    static constexpr int ADWH_FULLSCREEN = -1;
    // Orientations are text because answers from the library are text. Compare them as strings;
    // "3" is landscape left, and there is no numeric form of it here.
    static constexpr std::string_view DEVICE_ORIENTATION_UNKNOWN = "0";
    static constexpr std::string_view DEVICE_ORIENTATION_FACEUP = "1";
    static constexpr std::string_view DEVICE_ORIENTATION_FACEDOWN = "2";
    static constexpr std::string_view DEVICE_ORIENTATION_LandscapeLeft = "3";
    static constexpr std::string_view DEVICE_ORIENTATION_LandscapeRight = "4";
    static constexpr std::string_view DEVICE_ORIENTATION_Portrait = "5";
    static constexpr std::string_view DEVICE_ORIENTATION_PortraitUpsideDown = "6";

    // Returns nothing, so the caller can't learn from it whether the action was carried out. Use
    // one of the other two forms when the outcome matters.
    static void CallAction_Void(int actiontype, const std::string& param);
    // The caller waits for the answer, so a query made from an update should be spaced out, as the
    // banner check is. No answer is an empty optional, distinct from an empty string: comparing it
    // with "Y" gives false, and value_or("") folds the two cases together.
    static std::optional<std::string> CallAction_Retstr(int actiontype, const std::string& param);
    /// Replaces the pending callback, also with none.
    static void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                         OnActionCallbackDelegate callbackDelegate);

    /// A message "tag#$#value#$#action" from the companion library.
    static void Native_Callback(const std::string& param);
    // Takes the three parts already separated, in the order they have in the message:
    // "5#$#abc#$#53" corresponds to 5, "abc", 53. The tag and the action are both plain integers,
    // so swapping them compiles without a word.
    static bool HandleActionCallback(int tag, const std::string& value, int action);
    /// Sends the named message to every active object.
    static void Broadcast(const std::string& funcName, const std::string& param);

    static std::string GetChannelName();
    static void SetNavikNativeAndroidVersion(int version);
    static bool IsUseNewAndroidAdRule();
    static void OpenURL(const std::string& url, bool openInApp);
    static void SharePhoto(const std::string& photoFileName, const std::string& description,
                           const std::string& facebookId);
    // Title and message share one string, so the caller has to join them before the call.
    static void ShowMessageBox(const std::string& titleAndMessage);
    static std::string GetDeviceUID();
    static std::string GetTalveskBIStyleDeviceType();
    static std::string GetDeviceOSFullname();
    static bool IsNetworkAvailable();
    static bool IsWifiNetworkAvailable();
    static void PlayUIImpactFeedback(int type);
    static void ClearAllLocalNotifications();
    // A constant that doesn't ask the device: code that branches on it takes the other path
    // everywhere.
    static bool IsIPad() { return false; }

    /// Searches the direct children first, then each child's tree in turn.
    static SceneObject* FindGameObjectByNameInAllChildren(SceneObject* parent, std::string_view name);
    /// A copy of the template at `path` under `parent`; null, with an error, when there is no such template.
    static SceneObject* InstantiatePrefab(std::string_view path, SceneObject* parent);
    /// A folder in the data folder, made if missing.
    static std::string GetCachesFolderPath(const std::string& folder);
    /// A file packaged beside the content, as text; empty when it is missing.
    static std::string ReadStreamingAssetsFileAllText(const std::string& path);

    /// Works out the reminders of a lost focus; none is handed on.
    static void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                            const std::string& day468Msg);
    static std::string AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                            const std::string& soundFileName);

    /// Forgets what the bridge holds: the pending callback, the channel and the video's key. For tests.
    static void Reset();

    // Holds one key at a time, so a second video's key replaces the first. It is public and can be
    // written from anywhere.
    static inline std::string s_lastWatchGetFreeLockKey;

    // An inline static member has a single instance however many files include this header, so a
    // listener added in one file hears an event raised in another.
    static inline Event<> onInterstitialStart, onInterstitialStop, onInterstitialFail, OnFeedListStart, OnFeedListStop;
    static inline Event<int> onAdsClick;
    /// The lock key, and whether the video was watched to its reward.
    static inline Event<const std::string&, int> OnGetFreeRewardVideoStart, OnGetFreeRewardVideoClose,
        OnGetFreeRewardVideoCallback;
    // These carry no arguments: a listener learns that the thing happened and must get any detail
    // elsewhere.
    static inline Event<> realNameAuthenticationSuceess, realNameAuthenticationUIClose, OnRateClickedCallback,
        OnChartboostParentControlCallback, OnHuaWeiGiftCodeSuccessed, OnShowGDPRDialog;
    static inline Event<int> OnOfferwallCallback;
    // The text is passed by reference, so a listener that needs it after the call should keep a
    // copy.
    static inline Event<bool, const std::string&> OnShareResultCallback;

    /// Set by the advert manager: marks a rewarded video's lock key as earned.
    static inline std::function<void(const std::string&, bool)> setGetFreeUnlocked;

private:
    static void Silence();
    static void Restore();
};

} // namespace velmora
