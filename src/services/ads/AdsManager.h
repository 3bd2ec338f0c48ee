#pragma once

#include "engine/core/Math.h"
#include "services/tracking/BrightcaskHelper.h"

#include <chrono>
#include <functional>
#include <string>

namespace velmora {

/// Where a cross-promotion or feed-list view goes: the interface rectangle's anchored place and turn, the canvas's
/// size, and the screen points of three of its corners (top left, top right, bottom left).
struct AdsPlacement {
    Vec2 anchored;
    float rotation = 0.f; ///< Degrees about the screen's normal.
    Vec2 canvasSize;
    Vec2 a, b, c;
};

/// Every advert of the game, asked for by placement: interstitials with their gap, rewarded videos, the banner and the
/// cross-promotion views. It keeps the caller's actions until the companion library reports back, and reports every
/// request, start, close, failure and click to tracking. Static, for the run; `Init` subscribes it once.
class AdsManager {
public:
    enum class EAdsType { interstitial = 0, rewardedVideo = 1, banner = 2, native = 3, showCross = 4 };
    enum class EInterstitialType { Account = 1, RestartState = 2, StepEnd = 3 };
    enum class ERewardVideoType {
        WatchVideoGetDoubleCoin = 1,
        WatchVideoGetUnlockReward = 2,
        WatchVideoDecorate = 3,
        WatchVideoUnlockVIPLevel = 4,
        Squeeze = 5,
        Placement = 6,
        Paint = 7,
        Sprinkle = 8,
        Build = 9,
    };
    enum class EActionType { Play = 1, Finish = 2, Fail = 3, Click = 4 };
    using ENativeType = int;
    using ECrossType = int;
    using ADS_FAILED = BrightcaskHelper::ADS_FAILED;
    using Clock = std::chrono::system_clock;

    static constexpr bool IsOpenCross = true;
    static constexpr bool IsOpenNative = false;

    static void Init();
    static void ShowChartBoost(EInterstitialType from, std::function<void()> onInsertStart,
                               std::function<void()> onInsertClose);
    static void ResetChartBoost() { s_last_show_ads_time = Now(); }
    /// False when no video can play; a toast then says why, and the close action never runs.
    static bool ShowRewardAds(ERewardVideoType type, bool needCheckGetFreeRewardVideoReady,
                              std::function<void()> onRewardStart, std::function<void(bool)> onRewardClose);
    static void ShowBanner();
    static void HideBanner();
    static void ShowNative(ENativeType type, const AdsPlacement& tran, const std::string& titleFontColor);
    static void HideNative();
    static void ShowCross(ECrossType type, const AdsPlacement& tran);
    static void HideCross();

    /// The toast that says why a rewarded video cannot play, by text key; the level screens supply it.
    static inline std::function<void(const std::string&)> showToastByKey;
    /// What the gap is measured on; tests move it by hand.
    static inline std::function<Clock::time_point()> Now = [] { return Clock::now(); };

    static inline bool IsPlayingInterstitial = false;
    static inline EInterstitialType InterstitialType{};
    static inline Clock::time_point s_last_show_ads_time{};
    static inline int InterstitialGapTime = 22; ///< Seconds.
    static inline std::function<void()> InsertCloseHandle, InsertStartHandle;
    static inline bool IsPlayingFreeRewardVideo = false;
    static inline ERewardVideoType m_RewardVideoType{};
    static inline std::function<void()> RewardStartHandle;
    static inline std::function<void(bool)> RewardCloseHandle;
    static inline ENativeType m_NativeType = 0;
    static inline bool b_NativeIsOpening = false;
    static inline ECrossType m_CrossType = 0;
    static inline bool b_CrossIsOpening = false;

private:
    static void OnInserAdsStart();
    static void OnInserAdsClose();
    static void OnInserAdsFail();
    static void OnRewardAdsStart(const std::string& getFreeLockKey, int rewarded);
    static void OnRewardAdsClose(const std::string& getFreeLockKey, int rewarded);
    static void OnFeedListStart();
    static void OnFeedListStop() {}
    static void OnAdsClick(int action);
    static bool PlacementReady(std::string_view kind, int storedType);
};

} // namespace velmora
