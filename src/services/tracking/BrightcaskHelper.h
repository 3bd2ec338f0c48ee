#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "services/tracking/TimeRecord.h"
#include "services/tracking/TrackValue.h"

#include <ctime>
#include <string>
#include <vector>

namespace velmora {

class HttpTransfer;
struct UnlockTemplate;
struct ScrollItemTemplate;

/// The client of the install and event tracking service. Events are written as JSON text, gathered into a batch that
/// goes out every two seconds or sent at once, signed with the app key, retried once after a time-out or a server
/// error, and queued offline when there is no network. Nothing is sent while analytics is refused, nor anything at all
/// without a tracking base. A static API over one component on "__Bright__Cask__Helper__", which lives for the run.
class BrightcaskHelper : public Component {
public:
    enum class GameState { InTheGame = 0, OutTheGame = 1 };
    enum class LevelStartType { MainMenuEnter = 1, BuildMenuEnter = 2 };
    enum class LevelEndType { ExitGame = 0, FinishGame = 1, ExitGamrByGDPR = 2 };
    enum class LevelStepEndType { ExitGame = 0, FinishGame = 1, RestartGame = 2, GDPR = 3 };
    enum class ADS_FAILED {
        None = 0,
        NetworkNotReachable = 1,
        NotReady = 2,
        UserCancel = 3,
        Timeout = 4,
        Cooldown = 5
    };

    static constexpr std::string_view objectName = "__Bright__Cask__Helper__";
    static constexpr float SEND_GAP_TIME = 2.f;
    static constexpr int TIME_OUT = 20;
    static constexpr int RESEND_NUM = 2;
    static constexpr int maxParams = 8;
    /// A return within this many seconds of the last pause continues the session.
    static constexpr int64_t SESSION_INTERUPTION_THRESHOLD = 60;
    static constexpr int seqWrap = 1000001;
    static constexpr float remoteConfigWait = 3.f;

    static constexpr std::string_view BK_EVENT_DAMN_IT = "$damnit";
    static constexpr std::string_view BK_EVENT_INSTALL = "$install";
    static constexpr std::string_view BK_EVENT_LOGIN = "$login";
    static constexpr std::string_view BK_EVENT_SESSION = "$session";
    static constexpr std::string_view BK_EVENT_LEVELSTART = "levelStart";
    static constexpr std::string_view BK_EVENT_LEVELEND = "levelEnd";
    static constexpr std::string_view BK_EVENT_BACKGROUND = "background";
    static constexpr std::string_view BK_EVENT_DEVICEINFO = "deviceinfo";
    static constexpr std::string_view BK_EVENT_GDPR = "gdpr";
    static constexpr std::string_view BK_EVENT_STEPSTART = "stepStart";
    static constexpr std::string_view BK_EVENT_STEPEND = "stepEnd";
    static constexpr std::string_view BK_EVENT_RewardedPopup = "rewardedPopup";

    static constexpr std::string_view SeqKey = "BrightcaskSeq";
    static constexpr std::string_view LevelKey = "BK_LEVEL";
    static constexpr std::string_view InstallKey = "_BK_INSTALL";
    static constexpr std::string_view AbVersionKey = "_GAME_ABTest_VERSION";
    static constexpr std::string_view SessionOverKey = "SessionOver";
    static constexpr std::string_view SessionIndexKey = "SessionIndex";

    /// Where the two endpoints are, what to trust, and the ids that go with every request; from the settings, before
    /// `Init`. An empty tracking base leaves the client silent.
    static void Configure(std::string trackBase, std::string caskBase, Path caFile, std::string socialId,
                          std::string attributionToken);
    static void Init(const std::string& appId, const std::string& appKey);

    static void Track(std::string_view eventName, std::vector<TrackValue> param = {});
    static void TrackJust(std::string_view eventName, std::vector<TrackValue> param = {});
    static void TrackADS(std::string_view eventName, int actionID, int originID, ADS_FAILED failed);
    static void SetAdsGameState() { playAdsGameState = gamestate; }
    static void LevelOpen() { gamestate = GameState::InTheGame; }
    static void LevelClose() { gamestate = GameState::OutTheGame; }
    static void LevelStart(LevelStartType type);
    static void LevelEnd(LevelEndType type);
    static void LevelStepStart(const std::string& stepID);
    static void LevelStepEnd(const std::string& stepID, LevelStepEndType type);

    /// The level number of events outside a level, kept in the preferences.
    static int Level();
    static void SetLevel(int level);
    /// The running level, counted on across completed rounds of the catalogue.
    static int currentLevel();
    static std::string GetConfVersion() { return std::to_string(ab_confversion); }
    /// The key parts joined with ":", as the tables look them up.
    static const UnlockTemplate* GetUnlockTemplate(const std::string& keys);
    static const ScrollItemTemplate* GetScrollItemTemplate(const std::string& keys);
    static void RefreshABTestData(int room_upgrade, int interstitial_timer);
    static void RefreshABTestLevelData(int level_optimize);
    static bool IsBrightcaskEnabled() { return true; }
    static void TriggerAppStartEvent() {}
    /// A new `T` whose authored fields take the values of the fields of the same names in `source`.
    template <class T, class Source>
    static T CopySameFieldsObject(Source& source) {
        T copy;
        ReadJson(ToJson(source), copy);
        return copy;
    }

    static int64_t ConvertToUnixTimestamp(TimeRecord::Clock::time_point date);
    static TimeRecord::Clock::time_point ConvertFromUnixTimestamp(double seconds);
    static bool CheckDateChange(TimeRecord::Clock::time_point a, TimeRecord::Clock::time_point b);
    /// "GMT+08:00" for an offset of that many minutes east of UTC.
    static std::string FormatTimeZone(int offsetMinutes);

    /// Sends for at most this long what is still under way, when the game quits.
    static void FlushForQuit(float seconds);

    virtual std::string GetLocalTimeZone();
    void ResendTrackBKEvent(const std::string& json);
    void TrackDeviceInfo();
    /// Reports the install to the second endpoint, signed like the events; nothing without a base for it.
    void TrackDomesticActiveUser();
    /// Once a second: watches the local clock for the day's turn.
    void OnTickBySecond();
    /// The day's turn: ends the session at 23:59:59 and begins the next at midnight.
    void OnTickAt(const std::tm& localTime);

    static inline std::string BK_URL, serverUrl, AppID, AppKey;
    static inline Path caFile;
    static inline Ref<BrightcaskHelper> Instance;
    static inline std::string SEND_JSON, WAIT_JSON;
    static inline std::string fb_id, adjust_id;
    static inline GameState gamestate = GameState::OutTheGame;
    static inline GameState playAdsGameState = GameState::OutTheGame;
    static inline TimeRecord gameTime, backTime, VideoTime, stepGameTime, stepBackTime, stepVideoTime;
    static inline int levelStartNum = 0;
    static inline bool isInit = false;
    static inline int ab_confversion = 1080, level_lastConfversion = 0, room_upgrade = 0, interstitial_timer = 22;
    static inline std::string gameLevelDataPath = "Data/GameDefine";
    static inline bool enableABTest = false;
    static inline LevelStartType startType{};
    static inline std::string lastStepID;
    /// The whole exchange of one request; a test may shorten it.
    static inline float requestTimeout = TIME_OUT;

    bool IsSendIng = false;
    bool wasPaused = false; ///< A resume counts only after a pause.
    float CostTime = 0.f;
    TimeRecord::Clock::time_point sessionStartTime = TimeRecord::Now();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    static bool HasEndpoint() { return !trackBase.empty(); }
    static std::string BuildEvent(std::string_view name, const std::vector<TrackValue>& param);
    static std::string DeviceProps();
    /// The lower-case MD5 of the text followed by the app key.
    static std::string Signature(std::string_view text);
    static int GetSeq();
    static int BrightcaskHelperLevel(std::string_view action);
    static bool Refuses(size_t paramCount);
    static void ReadABTestData();

    void DoInit();
    Routine DelayInit();
    Routine TickBySecond();
    Routine GetInstall(std::string url, std::string sign);
    void SaveJson(const std::string& event);
    void TimeSend();
    void DoSend(const std::string& json, bool needServerCallBack);
    std::string RequestBody(const std::string& json);
    Routine Post(std::string url, std::string body, std::string events, bool needServerCallBack, int sendNum);
    void HandleAnswer(const HttpTransfer& transfer, std::string url, std::string body, std::string events,
                      bool needServerCallBack, int sendNum);
    void CheckResend(std::string url, std::string body, std::string events, bool needServerCallBack, int sendNum);
    void ResetSend();
    void OnResume();
    void OnBackground();
    void SendBackgroundAndSession();

    static inline std::string trackBase, caskBase;
};

} // namespace velmora
