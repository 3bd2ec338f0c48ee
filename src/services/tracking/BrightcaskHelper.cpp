/*
 * Turns game events into JSON and posts them, signed, to the tracking endpoint. Track adds its
 * event to a batch that OnUpdate sends after a short gap, while TrackJust posts its event alone.
 * Both ways lead through DoSend and Post to HandleAnswer, which ends the exchange or lets
 * CheckResend start another. IsSendIng marks a batch in flight: new events then gather in
 * WAIT_JSON, and a batch request has to end in ResetSend, or batching stops. Configure has to come
 * before Init, which completes the addresses; DoInit then reads the A/B values and opens the first
 * session.
 */
#include "services/tracking/BrightcaskHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "flow/levels/DataManager.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/settings/GameConfig.h"
#include "framework/crypt/CryptUtils.h"
#include "framework/native/QVUtils.h"
#include "services/ads/AdsManager.h"
#include "services/consent/Gdpr.h"
#include "services/remote/RemoteConfig.h"
#include "services/tracking/BKBrokenNetworkLog.h"
#include "services/tracking/DeviceProperties.h"
#include "services/tracking/SecretMask.h"
#include "tables/ScrollItemTemplate.h"
#include "tables/UnlockTemplate.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace velmora {
namespace {

using Clock = TimeRecord::Clock;

constexpr std::string_view installAbVersion = "1.0.8";
constexpr std::string_view timeoutError = "Request timeout";

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(TimeRecord::Now() - start).count();
}

// Gives 0 for empty, non-numeric or overflowing text, because from_chars leaves the value
// untouched on failure. Digits before other text still count: "12ab" gives 12.
int64_t ReadWholeNumber(std::string_view text) {
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The JSON here is put together by hand, so a text value has to pass through this to keep its
// quotes and control characters from breaking the event.
std::string Quoted(std::string_view text) {
    return "\"" + EscapeTrackText(text) + "\"";
}

std::string NetworkStateName() {
    if (QVUtils::IsWifiNetworkAvailable())
        return "ReachableViaLocalAreaNetwork";
    return QVUtils::IsNetworkAvailable() ? "ReachableViaCarrierDataNetwork" : "NotReachable";
}

std::string StandardTimeZoneName() {
    // Fills tzname from the current zone. Entry 0 is the standard name, so the result does not
    // change with daylight saving.
    tzset();
    return tzname[0];
}

/// Letters, digits and "-._~" stay; every other byte becomes "%XX".
std::string EscapeQueryValue(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // A plain char may be negative, which isalnum does not accept and which would print as a
        // signed number. As bytes, a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void AddToSessionIndex() {
    Preferences::SetInt(BrightcaskHelper::SessionIndexKey, Preferences::GetInt(BrightcaskHelper::SessionIndexKey) + 1);
    Preferences::Save();
}

} // namespace

void BrightcaskHelper::Configure(std::string trackBaseUrl, std::string caskBaseUrl, Path trustedCertificates,
                                 std::string socialId, std::string attributionToken) {
    trackBase = std::move(trackBaseUrl);
    caskBase = std::move(caskBaseUrl);
    // Both addresses still lack the app id, which Init appends; calling this after Init would
    // leave them without it.
    BK_URL = trackBase + "/v1/track/";
    serverUrl = caskBase + "/v1/cask/";
    caFile = std::move(trustedCertificates);
    fb_id = std::move(socialId);
    adjust_id = std::move(attributionToken);
    // Registered here because RequestBody writes this id into each body, and bodies are logged
    // through SecretMask::Apply.
    SecretMask::Register(adjust_id);
}

void BrightcaskHelper::Init(const std::string& appId, const std::string& appKey) {
    // Also keeps the app id from being appended to the addresses a second time.
    if (Instance)
        return;
    // The key and both addresses are complete before the component is made, because its OnCreate
    // can go straight on to signed requests.
    AppID = appId;
    AppKey = appKey;
    SecretMask::Register(AppKey);
    BK_URL += AppID;
    serverUrl += AppID;
    SceneObject::Create(std::string(objectName)).Add<BrightcaskHelper>();
}

void BrightcaskHelper::OnCreate() {
    Instance = this;
    Object().KeepAcrossScenes();
    // Looks up Instance at the time of the call instead of capturing this, so a resend after
    // OnDestroy does nothing.
    BKBrokenNetworkLog::Init(Object(), [](const std::string& json) {
        if (Instance)
            Instance->ResendTrackBKEvent(json);
    });
    if (RemoteConfig::IsInited()) {
        Log::Info("Remote Config Inited. Go Ahead.");
        DoInit();
    } else {
        Log::Info("RemoteConfig Not Inited. Delay Init.");
        StartRoutine(DelayInit());
    }
}

Routine BrightcaskHelper::DelayInit() {
    // Waits once, in unscaled time, and then goes on whether or not the remote values have
    // arrived. Until DoInit has run, OnPause ignores pauses.
    co_await UnscaledSeconds(remoteConfigWait);
    DoInit();
}

void BrightcaskHelper::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void BrightcaskHelper::DoInit() {
    isInit = true;
    enableABTest = true;
    // Has to precede the first event, since BuildEvent writes ab_confversion into each one.
    ReadABTestData();
    if (Preferences::GetInt(InstallKey) == 0) {
        // The flag is saved before the event is made, so later starts do not report the install
        // again.
        Preferences::SetString(AbVersionKey, installAbVersion);
        Preferences::SetInt(InstallKey, 1);
        Preferences::Save();
        TrackJust(BK_EVENT_INSTALL,
                  {QVUtils::GetTalveskBIStyleDeviceType(), QVUtils::GetDeviceOSFullname(), 0, StandardTimeZoneName()});
    }
    RefreshABTestData(room_upgrade, interstitial_timer);
    StartRoutine(TickBySecond());
    // Start-up counts as a resume: this sends the login event, sets the session's start time and
    // decides whether the session index moves on.
    OnResume();
}

void BrightcaskHelper::ReadABTestData() {
    ab_confversion = RemoteConfig::GetRemoteConfigIntValue("confversion");
    room_upgrade = RemoteConfig::GetRemoteConfigIntValue("room_upgrade");
    interstitial_timer = RemoteConfig::GetRemoteConfigIntValue("interstitial_timer");
    level_lastConfversion = RemoteConfig::GetRemoteConfigIntValue("last_confversion");
    // Remote values stand only when their version is from 1080 to 1083. Otherwise, as with 0 for a
    // missing value or with 1084, all three are replaced together, so that the version reported
    // always belongs to the settings in use.
    if (ab_confversion >= RemoteConfig::firstConfVersion && ab_confversion <= RemoteConfig::lastConfVersion)
        return;
    const RemoteConfig::Preset preset = RemoteConfig::PresetFor(level_lastConfversion);
    ab_confversion = preset.confversion;
    room_upgrade = preset.room_upgrade;
    interstitial_timer = preset.interstitial_timer;
}

void BrightcaskHelper::RefreshABTestData(int roomUpgrade, int interstitialTimer) {
    GameConfig::enableBuildSystem = roomUpgrade == 1;
    AdsManager::InterstitialGapTime = interstitialTimer;
}

void BrightcaskHelper::RefreshABTestLevelData(int level_optimize) {
    gameLevelDataPath = level_optimize == 1 ? "Data/GameDefineB" : "Data/GameDefine";
}

bool BrightcaskHelper::Refuses(size_t paramCount) {
    // Asked first, so that refused analytics stays quiet in the log. A false result from this
    // method also guarantees that Instance is set, which Track and TrackJust rely on when they use
    // it.
    if (!Gdpr::BKIsOpen())
        return true;
    if (!Instance) {
        Log::Warning("未正确初始化[BrightcaskHelper],请在游戏启动调用BrightcaskHelper.Init!此次操作将不做统计!");
        return true;
    }
    if (paramCount > maxParams) {
        Log::Warning("Brightcask 统计参数不能超过8个!此次操作将不做统计!");
        return true;
    }
    return !HasEndpoint();
}

void BrightcaskHelper::Track(std::string_view eventName, std::vector<TrackValue> param) {
    if (Refuses(param.size()))
        return;
    // Built before the network is tested, so an event that goes to the offline queue keeps the
    // time, sequence number and level of the moment it was made. A refused event uses up no
    // sequence number.
    const std::string event = BuildEvent(eventName, param);
    if (Network::IsReachable()) {
        Instance->SaveJson(event);
        return;
    }
    BKBrokenNetworkLog::AddNewLog(event);
    Log::Info("<color=#00FF00>网络异常,暂缓发送:{}</color>", eventName);
}

void BrightcaskHelper::TrackJust(std::string_view eventName, std::vector<TrackValue> param) {
    if (Refuses(param.size()))
        return;
    const std::string event = BuildEvent(eventName, param);
    if (Network::IsReachable()) {
        // False because this request is not the batch: its answer must not clear the mark or the
        // texts of a batch that may be in flight.
        Instance->DoSend(event, false);
        return;
    }
    BKBrokenNetworkLog::AddNewLog(event);
    Log::Info("<color=#00FF00>网络异常,暂缓发送:{}</color>", eventName);
}

void BrightcaskHelper::TrackADS(std::string_view eventName, int actionID, int originID, ADS_FAILED failed) {
    const std::string_view reason = failed == ADS_FAILED::None ? std::string_view() : EnumName(failed);
    Track(eventName, {actionID, originID, reason, NetworkStateName()});
}

std::string BrightcaskHelper::BuildEvent(std::string_view name, const std::vector<TrackValue>& param) {
    const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    // Doubled braces print as one. The object stays open here: each later piece ends in a comma,
    // and the level, written last without one, closes it. The time is rounded to the nearest whole
    // second, so 12.6 becomes 13.
    std::string event =
        fmt::format(R"({{"$action":{},"$time":{},"$seq":{},"$network_type":{},"$app_version":{},"$conf_version":{},)",
                    Quoted(name), static_cast<int64_t>(std::nearbyint(now)), GetSeq(),
                    Network::Current() == Network::Reachability::ReachableViaLocalAreaNetwork ? R"("WIFI")" : R"("4G")",
                    Quoted(VELMORA_VERSION), Quoted(GetConfVersion()));
    // Parameters are named by position, from "v1" on, and are all written as quoted text, numbers
    // included. Changing the order of a caller's list therefore changes what each name means.
    for (size_t i = 0; i < param.size(); ++i)
        event += fmt::format(R"("v{}":{},)", i + 1, Quoted(param[i].Text()));
    if (name == BK_EVENT_INSTALL)
        event += R"("$props":)" + DeviceProps() + ",";
    event += fmt::format(R"("level":{}}})", BrightcaskHelperLevel(name));
    Log::Info("<color=#00FF00>TRACK-BK-EVENT:</color> <color=#F020F0>{}</color>\nUID:{},{}", name,
              QVUtils::GetDeviceUID(), SecretMask::Apply(event));
    return event;
}

std::string BrightcaskHelper::DeviceProps() {
    const DeviceProperties device = DeviceProperties::OfThisMachine();
    return fmt::format(R"({{"$os":{},"$device_name":{},"$device_model":{},"$cpu_type":{},"$memory":{},)"
                       R"("$gpu_name":{},"$gpu_memory":{},"$gpu_type":{},"$gpu_version":{},"$language":{},)"
                       R"("$screen_width":{},"$screen_height":{}}})",
                       Quoted(device.os), Quoted(device.deviceName), Quoted(device.deviceModel), Quoted(device.cpuType),
                       device.memoryMb, Quoted(device.gpuName), device.gpuMemoryMb, Quoted(device.gpuType),
                       Quoted(device.gpuVersion), Quoted(device.language), device.screenWidth, device.screenHeight);
}

// The text has to be exactly what is sent: Post signs the whole body, TrackDomesticActiveUser the
// address from its path on. A change made after signing would leave the sign not matching.
std::string BrightcaskHelper::Signature(std::string_view text) {
    std::string sign = CryptUtils::Md5(std::string(text) + AppKey);
    std::ranges::transform(sign, sign.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return sign;
}

int BrightcaskHelper::GetSeq() {
    int seq = Preferences::GetInt(SeqKey, 1);
    // Numbers run from 1 to 1000000: after 1000000 the stored value is 1000001, which the next
    // call turns back into 1. Saving at once keeps a restart from handing out the same number
    // again.
    if (seq >= seqWrap)
        seq = 1;
    Preferences::SetInt(SeqKey, seq + 1);
    Preferences::Save();
    return seq;
}

int BrightcaskHelper::BrightcaskHelperLevel(std::string_view action) {
    // Advertisement events go by the state that SetAdsGameState last copied, not by the present
    // one, so a level opening or closing in the meantime does not change their level.
    if (action == "interstitial" || action == "rewardedVideo")
        return playAdsGameState == GameState::OutTheGame ? Level() : currentLevel();
    // These three describe the run as a whole, so they carry the stored level even while a level
    // is being played.
    const bool outside = action == BK_EVENT_LOGIN || action == BK_EVENT_BACKGROUND || action == BK_EVENT_SESSION;
    return outside || gamestate == GameState::OutTheGame ? Level() : currentLevel();
}

int BrightcaskHelper::Level() {
    constexpr int firstLevel = 1001;
    return Preferences::GetInt(LevelKey, firstLevel);
}

void BrightcaskHelper::SetLevel(int level) {
    Preferences::SetInt(LevelKey, level);
    Preferences::Save();
}

// Without the managers, as before start-up has made them, the level outside a level is the best answer.
int BrightcaskHelper::currentLevel() {
    if (!GlobalManager::instance)
        return Level();
    const DataManager& data = GlobalManager::Instance().GetManager<DataManager>();
    const PlayerDataAsset* record = GlobalManager::Instance().GetManager<PlayerManager>().playerData();
    // Without a player record no round counts as completed, and the level key is returned
    // unchanged.
    const int completed = record ? record->completeCount : 0;
    const int perRound = data.CurrentLevelIsVIP() ? data.VipLevelCount : data.NormalLevelCount;
    // With 100 levels in a round and two rounds completed, key 7 is reported as 207, so the number
    // keeps rising when the catalogue starts over.
    return data.CurrentLevelKey() + perRound * completed;
}

const UnlockTemplate* BrightcaskHelper::GetUnlockTemplate(const std::string& keys) {
    return UnlockTemplate::Tem(keys);
}

const ScrollItemTemplate* BrightcaskHelper::GetScrollItemTemplate(const std::string& keys) {
    return ScrollItemTemplate::Tem(keys);
}

void BrightcaskHelper::SaveJson(const std::string& event) {
    // ResetSend replaces SEND_JSON as a whole when the request ends, so an event added to it
    // during the request would be lost. The texts are joined by commas without brackets, which
    // RequestBody adds.
    std::string& target = IsSendIng ? WAIT_JSON : SEND_JSON;
    if (!target.empty())
        target += ",";
    target += event;
}

// A refusal drops the batch that was gathering: what was made before it must not go out after it.
void BrightcaskHelper::OnUpdate() {
    if (!Gdpr::BKIsOpen()) {
        SEND_JSON.clear();
        WAIT_JSON.clear();
        CostTime = 0.f;
        return;
    }
    if (IsSendIng || SEND_JSON.empty())
        return;
    // Reached only while events wait and none are in flight. A batch thus leaves about two seconds
    // after its first event, or after the previous request ended if events had gathered by then.
    // Unscaled time keeps it going when the game's time scale is zero.
    CostTime += Time::UnscaledDelta();
    if (CostTime >= SEND_GAP_TIME)
        TimeSend();
}

// Marked as sending before the request starts, because a request that finds no network ends at once and clears the
// mark; and a batch already in flight is never sent again.
void BrightcaskHelper::TimeSend() {
    if (IsSendIng || SEND_JSON.empty())
        return;
    CostTime = 0.f;
    IsSendIng = true;
    DoSend(SEND_JSON, true);
}

void BrightcaskHelper::ResetSend() {
    IsSendIng = false;
    // Drops the finished batch whatever its outcome and makes the events that waited the next one.
    // Whatever has to survive must be queued before this call, as Post does without network.
    SEND_JSON = std::exchange(WAIT_JSON, {});
}

std::string BrightcaskHelper::RequestBody(const std::string& json) {
    // The uid is always present and comes first, so each optional part after it can begin with its
    // own comma.
    std::string body = R"({"$uid":)" + Quoted(QVUtils::GetDeviceUID());
    if (!fb_id.empty())
        body += R"(,"$fb_id":)" + Quoted(fb_id);
    if (!adjust_id.empty())
        body += R"(,"$adjust_id":)" + Quoted(adjust_id);
    body += R"(,"$client":"Android","$timezone":)" + Quoted(GetLocalTimeZone());
    // The argument may be one event or several joined by commas; either way it fills the array as
    // it stands.
    return body + R"(,"$events":[)" + json + "]}";
}

void BrightcaskHelper::DoSend(const std::string& json, bool needServerCallBack) {
    // Passes the wrapped body, which is signed and sent, and also the bare events, which the
    // offline queue needs.
    StartRoutine(Post(BK_URL, RequestBody(json), json, needServerCallBack, 0));
}

// The texts are taken by value because they must outlive the suspension below: the caller's string
// may be gone by then, or be SEND_JSON, which ResetSend overwrites.
Routine BrightcaskHelper::Post(std::string url, std::string body, std::string events, bool needServerCallBack,
                               int sendNum) {
    // Asked again although Track has asked already, because a batch, a queued event or a second
    // try gets here later, when the player may have refused.
    if (!Gdpr::BKIsOpen()) {
        if (needServerCallBack)
            ResetSend();
        co_return;
    }
    if (!Network::IsReachable()) {
        // Queues the bare events, not the body: ResendTrackBKEvent wraps them anew, and a queued
        // body would end up as an envelope inside another.
        BKBrokenNetworkLog::AddNewLog(events);
        if (needServerCallBack)
            ResetSend();
        Log::Info("<color=#00FF00>网络异常,暂缓发送:{}</color>", SecretMask::Apply(body));
        co_return;
    }
    Log::Info("{}", SecretMask::Apply(body));
    const std::string sign = Signature(body);
    const auto transfer = HttpClient::Current().Send({.method = "POST",
                                                      .url = url,
                                                      .headers = {{"Content-Type", "application/json"}, {"sign", sign}},
                                                      .body = body,
                                                      .timeoutSeconds = requestTimeout,
                                                      .caFile = caFile});
    co_await transfer->Finished();
    HandleAnswer(*transfer, std::move(url), std::move(body), std::move(events), needServerCallBack, sendNum);
}

// Only 200 with an empty body is success; a time-out or a 5xx is worth one more try; anything else is dropped.
void BrightcaskHelper::HandleAnswer(const HttpTransfer& transfer, std::string url, std::string body, std::string events,
                                    bool needServerCallBack, int sendNum) {
    if (transfer.failure != HttpFailure::None) {
        const bool timedOut = transfer.failure == HttpFailure::Timeout;
        // From here CheckResend is answerable for the batch: it either starts another try, during
        // which the batch stays marked as in flight, or calls ResetSend itself.
        if (timedOut)
            CheckResend(std::move(url), std::move(body), std::move(events), needServerCallBack, sendNum);
        else if (needServerCallBack)
            ResetSend();
        Log::Warning("BK error is :{}", timedOut ? std::string(timeoutError) : transfer.error);
        return;
    }
    const std::string answer = SecretMask::Apply(transfer.body);
    if (transfer.status == 200) {
        if (needServerCallBack)
            ResetSend();
        if (answer.empty())
            Log::Info("<color=#00FF00>BK request successed:</color>{}", SecretMask::Apply(body));
        else
            Log::Warning("BK Server response error is:{}", answer);
        return;
    }
    // Goes by the first digit: 503 is tried again, 404 falls through and is dropped.
    if (std::to_string(transfer.status).starts_with('5')) {
        CheckResend(std::move(url), std::move(body), std::move(events), needServerCallBack, sendNum);
        Log::Warning("BK Server error1 is :{},{}", transfer.status, answer);
        return;
    }
    if (needServerCallBack)
        ResetSend();
    Log::Warning("BK Server error2 is :{},{}", transfer.status, answer);
}

void BrightcaskHelper::CheckResend(std::string url, std::string body, std::string events, bool needServerCallBack,
                                   int sendNum) {
    // The first request has sendNum 0, and 0 + 1 is not above 1, so a second starts with 1. If
    // that fails too, 1 + 1 is above 1 and the events are given up.
    if (sendNum + 1 > 1) {
        if (needServerCallBack)
            ResetSend();
        Log::Warning("Stop BK Resend");
        return;
    }
    // The same body goes out again, so the second try carries the same sequence numbers, times and
    // sign as the first.
    StartRoutine(Post(std::move(url), std::move(body), std::move(events), needServerCallBack, sendNum + 1));
    Log::Info("BK Resend");
}

void BrightcaskHelper::ResendTrackBKEvent(const std::string& json) {
    Log::Info("<color=#00FF00>RESEND-TRACK-BK-EVENT:</color>\n{}", SecretMask::Apply(json));
    // A queued item may be a whole batch of comma-joined events and still goes out as one request,
    // apart from the batch now gathering.
    DoSend(json, false);
}

std::string BrightcaskHelper::GetLocalTimeZone() {
    const std::time_t now = Clock::to_time_t(TimeRecord::Now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving: 19800 becomes 330 minutes,
    // written "GMT+05:30".
    return FormatTimeZone(static_cast<int>(local.tm_gmtoff / 60));
}

std::string BrightcaskHelper::FormatTimeZone(int offsetMinutes) {
    // Division and remainder both keep the sign of the offset, hence the abs below: -210 gives -3
    // and -30, written "GMT-03:30".
    const int hours = offsetMinutes / 60;
    const int minutes = offsetMinutes % 60;
    return fmt::format("GMT{}{:02}:{:02}", hours < 0 ? "-" : "+", std::abs(hours), std::abs(minutes));
}

void BrightcaskHelper::LevelStart(LevelStartType type) {
    gameTime.StartRecord();
    backTime.ResetRecordTime();
    VideoTime.ResetRecordTime();
    TrackJust(BK_EVENT_LEVELSTART, {static_cast<int>(type)});
    // Counts the levels started since the last background event, which reports the number and sets
    // it back to 0.
    levelStartNum += 1;
}

void BrightcaskHelper::LevelEnd(LevelEndType type) {
    // Time since LevelStart, less what the background and video clocks have added up: 300 seconds
    // with 40 and 30 gives 230. LevelStart has to come first, as it starts the one clock and
    // resets the other two.
    const double played = gameTime.GetTime() - backTime.totalSeconds - VideoTime.totalSeconds;
    TrackJust(BK_EVENT_LEVELEND, {played, static_cast<int>(type)});
}

void BrightcaskHelper::LevelStepStart(const std::string& stepID) {
    // A step has three clocks of its own, so starting one leaves the level's time untouched.
    stepGameTime.StartRecord();
    stepBackTime.ResetRecordTime();
    stepVideoTime.ResetRecordTime();
    TrackJust(BK_EVENT_STEPSTART, {stepID});
    lastStepID = stepID;
}

void BrightcaskHelper::LevelStepEnd(const std::string& stepID, LevelStepEndType type) {
    const double played = stepGameTime.GetTime() - stepBackTime.totalSeconds - stepVideoTime.totalSeconds;
    // The seconds come last here but first in LevelEnd, so they are "v3" in this event and "v1" in
    // that one.
    TrackJust(BK_EVENT_STEPEND, {stepID, static_cast<int>(type), played});
    lastStepID.clear();
}

int64_t BrightcaskHelper::ConvertToUnixTimestamp(Clock::time_point date) {
    // Floor rounds down on both sides of 1970: half a second before it gives -1, where a plain
    // cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count();
}

Clock::time_point BrightcaskHelper::ConvertFromUnixTimestamp(double seconds) {
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

// Compares local calendar days, not the time between: 23:59 and 00:01 two minutes later differ,
// while 00:01 and 23:59 of one day do not.
bool BrightcaskHelper::CheckDateChange(Clock::time_point a, Clock::time_point b) {
    const auto day = [](Clock::time_point date) {
        const std::time_t time = Clock::to_time_t(date);
        std::tm local{};
        localtime_r(&time, &local);
        return std::tuple(local.tm_year, local.tm_mon, local.tm_mday);
    };
    return day(a) != day(b);
}

void BrightcaskHelper::OnPause(bool paused) {
    // A pause before DoInit leaves no mark either, so the return from it is not taken for a
    // resume; DoInit calls OnResume itself.
    if (!isInit)
        return;
    if (paused) {
        wasPaused = true;
        OnBackground();
    } else if (std::exchange(wasPaused, false)) {
        OnResume();
    }
}

void BrightcaskHelper::OnResume() {
    TrackJust(BK_EVENT_LOGIN);
    sessionStartTime = TimeRecord::Now();
    // Closes the background stretch that OnBackground opened on both clocks, so that LevelEnd and
    // LevelStepEnd can take it off the time played.
    backTime.RecordTime();
    stepBackTime.RecordTime();
    const int64_t lastPause = ReadWholeNumber(Preferences::GetString(SessionOverKey, "0"));
    const int64_t start = ConvertToUnixTimestamp(sessionStartTime);
    // After a pause at 1000, a return at 1060 continues the session and one at 1061 begins a new
    // one. So does a return before 1000, when the clock has been set back. With no pause stored,
    // lastPause is 0 and the first run counts as new.
    if (start < lastPause || start - lastPause > SESSION_INTERUPTION_THRESHOLD)
        AddToSessionIndex();
}

void BrightcaskHelper::OnBackground() {
    // Sends the gathering batch now, without waiting for the rest of the gap in OnUpdate.
    TimeSend();
    TrackJust(BK_EVENT_BACKGROUND, {SecondsSince(sessionStartTime), levelStartNum});
    levelStartNum = 0;
    backTime.StartRecord();
    stepBackTime.StartRecord();
    // OnResume measures the length of the pause from this value. It is kept in the preferences, so
    // it also works when the game is started anew in between.
    Preferences::SetString(SessionOverKey, std::to_string(ConvertToUnixTimestamp(TimeRecord::Now())));
    // A session shorter than one second is not reported: 0.8 is floored to 0.
    if (const auto whole = static_cast<int64_t>(std::floor(SecondsSince(sessionStartTime))); whole > 0)
        TrackJust(BK_EVENT_SESSION, {whole, Preferences::GetInt(SessionIndexKey)});
}

void BrightcaskHelper::SendBackgroundAndSession() {
    // The game runs on over midnight, so unlike OnBackground this leaves the background clocks,
    // the batch and the stored pause time alone.
    TrackJust(BK_EVENT_BACKGROUND, {SecondsSince(sessionStartTime), levelStartNum});
    levelStartNum = 0;
    TrackJust(BK_EVENT_SESSION,
              {static_cast<int64_t>(std::floor(SecondsSince(sessionStartTime))), Preferences::GetInt(SessionIndexKey)});
}

Routine BrightcaskHelper::TickBySecond() {
    for (;;) {
        co_await UnscaledSeconds(1.f);
        OnTickBySecond();
    }
}

void BrightcaskHelper::OnTickBySecond() {
    const std::time_t now = Clock::to_time_t(TimeRecord::Now());
    std::tm local{};
    localtime_r(&now, &local);
    OnTickAt(local);
}

void BrightcaskHelper::OnTickAt(const std::tm& localTime) {
    constexpr int lastHour = 23, lastMinute = 59, lastSecond = 59;
    if (localTime.tm_hour == lastHour && localTime.tm_min == lastMinute && localTime.tm_sec == lastSecond) {
        SendBackgroundAndSession();
    } else if (localTime.tm_hour == 0 && localTime.tm_min == 0 && localTime.tm_sec == 0) {
        TrackJust(BK_EVENT_LOGIN);
        sessionStartTime = TimeRecord::Now();
        // A new day always gets the next session index, without the test for the length of the
        // pause in OnResume.
        AddToSessionIndex();
    }
}

void BrightcaskHelper::TrackDeviceInfo() {
    const DeviceProperties device = DeviceProperties::OfThisMachine();
    // Eight parameters are the most that Refuses lets through, so the last three values share one,
    // joined by "|". A ninth would lose the whole event.
    TrackJust(BK_EVENT_DEVICEINFO,
              {device.deviceModel, device.os, device.memoryMb, device.gpuName, device.gpuMemoryMb, device.gpuType,
               device.textureFormats,
               fmt::format("{}|{}|{}", device.maxTextureSize, device.shaderLevel, device.cpuType)});
}

void BrightcaskHelper::TrackDomesticActiveUser() {
    if (caskBase.empty())
        return;
    const std::string osName = QVUtils::GetDeviceOSFullname();
    // "Android 13" is sent as "13"; a name without that prefix is sent whole.
    const std::string osVersion = osName.starts_with("Android ") ? osName.substr(std::strlen("Android ")) : osName;
    const std::string url = fmt::format(
        "{}/installs.do/cask/{}?id={}&network={}&country=CN&deviceName={}&osName=android"
        "&osVersion={}",
        serverUrl, AppID, EscapeQueryValue(QVUtils::GetDeviceUID()), EscapeQueryValue(QVUtils::GetChannelName()),
        EscapeQueryValue(QVUtils::GetTalveskBIStyleDeviceType()), EscapeQueryValue(osVersion));
    // The search starts behind the two slashes of the scheme and so finds the slash after the
    // host. The signed text is the path with its query, already escaped, without scheme and host.
    const size_t pathStart = url.find('/', url.find("//") + 2);
    const std::string sign = Signature(url.substr(pathStart));
    Log::Info("Domestic Install Request URL : {}", url);
    StartRoutine(GetInstall(url, sign));
}

Routine BrightcaskHelper::GetInstall(std::string url, std::string sign) {
    const auto transfer = HttpClient::Current().Send(
        {.url = url, .headers = {{"sign", sign}}, .timeoutSeconds = requestTimeout, .caFile = caFile});
    co_await transfer->Finished();
    // The outcome is only logged: this request is neither tried again nor put in the offline
    // queue.
    if (transfer->failure == HttpFailure::None)
        Log::Info("BK Get Method succeeds.");
    else
        Log::Warning("BK Get Method Error is {}", transfer->error);
}

// Quitting pauses first, which sends the gathering batch; this lets what is under way finish, briefly.
void BrightcaskHelper::FlushForQuit(float seconds) {
    constexpr int idleMilliseconds = 10;
    // A steady clock keeps a change of the system time from stretching or cutting the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    HttpClient& client = HttpClient::Current();
    // Blocks the caller until no request is active or the time is up, whichever comes first; a
    // request still running then is not waited for.
    while (client.ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        client.Pump();
        client.Idle(idleMilliseconds);
    }
}

VELMORA_COMPONENT(BrightcaskHelper);

} // namespace velmora
