/*
 * Decides whether an interstitial, a rewarded video, or a native or cross placement may show, and
 * tracks how it went. `Init` connects the library's reports to the handlers here and must come
 * before the first request. A request stores its placement and callbacks in static fields, and the
 * later reports read them, so there is room for one pending request of each kind. Native and cross
 * placements go through `CrossPromoView` and have no callbacks.
 */
#include "services/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/net/Reachability.h"
#include "framework/native/QVUtils.h"
#include "services/ads/AdsBridge.h"
#include "services/analytics/FacebookEventHelper.h"
#include "services/consent/Gdpr.h"
#include "services/cross/CrossPromoView.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// These numbers go out with the tracking calls, so changing one changes what is reported.
constexpr int played = 1, closed = 2, failed = 3, clicked = 4;

// The handle is emptied before the action runs. So an action runs once at most, and it may start
// another advert whose new handle is not wiped afterwards.
void Run(std::function<void()>& handle) {
    if (auto action = std::exchange(handle, nullptr))
        action();
}

// For rewarded videos this name is also the key of the reward mark, so renaming an enumerator
// changes both the key and the tracked placement.
std::string PlacementName(AdsManager::ERewardVideoType type) {
    return std::string(EnumName(type));
}

void TrackAds(AdsManager::EAdsType kind, int action, int placement, AdsManager::ADS_FAILED reason) {
    BrightcaskHelper::TrackADS(EnumName(kind), action, placement, reason);
}

} // namespace

void AdsManager::Init() {
    ResetChartBoost();
    QVUtils::onInterstitialStart.Add(&OnInserAdsStart);
    QVUtils::onInterstitialStop.Add(&OnInserAdsClose);
    QVUtils::onInterstitialFail.Add(&OnInserAdsFail);
    QVUtils::OnGetFreeRewardVideoStart.Add(&OnRewardAdsStart);
    QVUtils::OnGetFreeRewardVideoClose.Add(&OnRewardAdsClose);
    QVUtils::OnFeedListStart.Add(&OnFeedListStart);
    QVUtils::OnFeedListStop.Add(&OnFeedListStop);
    QVUtils::onAdsClick.Add(&OnAdsClick);
    // This is how a granted reward reaches the marks that `OnRewardAdsClose` looks up.
    QVUtils::setGetFreeUnlocked = &AdsBridge::SetGetFreeUnlocked;
    AdsBridge::StartBanner();
}

// The close action runs in every outcome handled here: at once when nothing is shown, otherwise
// when the library reports a close or a failure. The start action is dropped when nothing is
// shown.
void AdsManager::ShowChartBoost(EInterstitialType from, std::function<void()> onInsertStart,
                                std::function<void()> onInsertClose) {
    // Leaves before `InterstitialType` is written, so the reports of an interstitial now playing
    // keep their own placement. This refusal is not tracked.
    if (IsPlayingInterstitial || IsPlayingFreeRewardVideo) {
        Log::Info("<color=red>播放插屏-插屏或视频正在播放</color>");
    } else {
        BrightcaskHelper::SetAdsGameState();
        InterstitialType = from;
        ADS_FAILED failure = ADS_FAILED::None;
        const double seconds = std::chrono::duration<double>(Now() - s_last_show_ads_time).count();
        if (!Network::IsReachable()) {
            failure = ADS_FAILED::NetworkNotReachable;
            // The gap applies only while `Gdpr::ChartBoostHasCD()` is true. With a gap of 30, a
            // request after 20 seconds or exactly 30 fails as `Cooldown`; without the rule it goes
            // on to the readiness check.
            Log::Info("网络不畅");
        } else if (seconds > InterstitialGapTime || !Gdpr::ChartBoostHasCD()) {
            if (AdsBridge::IsInterstitialReady()) {
                // Stored before the library is called, so that a report arriving during the call
                // finds them.
                InsertStartHandle = std::move(onInsertStart);
                InsertCloseHandle = std::move(onInsertClose);
                ResetChartBoost();
                AdsBridge::ShowInterstitial();
                Log::Info("<color=red>播放插屏</color>");
                // Must return here: `onInsertClose` has been moved away and now waits for the
                // close report.
                return;
            }
            failure = ADS_FAILED::NotReady;
            Log::Info("<color=red>广告未准备好</color>");
        } else {
            failure = ADS_FAILED::Cooldown;
            Log::Info("<color=red>播放插屏-广告太频繁</color>");
        }
        TrackAds(EAdsType::interstitial, failed, static_cast<int>(InterstitialType), failure);
    }
    if (onInsertClose)
        onInsertClose();
}

void AdsManager::OnInserAdsStart() {
    TrackAds(EAdsType::interstitial, played, static_cast<int>(InterstitialType), ADS_FAILED::None);
    Run(InsertStartHandle);
    ResetChartBoost();
    IsPlayingInterstitial = true;
}

void AdsManager::OnInserAdsClose() {
    TrackAds(EAdsType::interstitial, closed, static_cast<int>(InterstitialType), ADS_FAILED::None);
    // Runs while `IsPlayingInterstitial` is still set, so an interstitial asked for inside the
    // close action is refused and that request's own close action runs at once.
    Run(InsertCloseHandle);
    ResetChartBoost();
    IsPlayingInterstitial = false;
}

// An interstitial that fails after it was asked for would otherwise leave its caller waiting for ever; its close
// action runs once, here or on a close report, whichever comes first.
void AdsManager::OnInserAdsFail() {
    IsPlayingInterstitial = false;
    // Dropped so that a late start report cannot run it after the close action.
    InsertStartHandle = nullptr;
    Run(InsertCloseHandle);
}

// True means only that the video was asked for; whether the reward was earned comes later through
// `onRewardClose`. On false the close action is not run here, so the caller has to handle the
// refusal from the return value.
bool AdsManager::ShowRewardAds(ERewardVideoType type, bool needCheckGetFreeRewardVideoReady,
                               std::function<void()> onRewardStart, std::function<void(bool)> onRewardClose) {
    const std::string placement = PlacementName(type);
    FacebookEventHelper::TrackRewardedVideoClick(placement, BrightcaskHelper::currentLevel());
    // The start and click reports are tracked under this stored type, so it must be set before the
    // video is asked for.
    m_RewardVideoType = type;
    RewardStartHandle = std::move(onRewardStart);
    RewardCloseHandle = std::move(onRewardClose);
    BrightcaskHelper::SetAdsGameState();
    // Starts from the offline case; the reachable branch replaces both values when the video is
    // not ready.
    ADS_FAILED failure = ADS_FAILED::NetworkNotReachable;
    std::string toastKey = "NotNetwork";
    if (Network::IsReachable()) {
        // With `needCheckGetFreeRewardVideoReady` false the video is asked for even when the
        // library says it is not ready.
        if (AdsBridge::IsGetFreeRewardVideoReady(false, "") || !needCheckGetFreeRewardVideoReady) {
            // Passing true clears the mark of this placement, so the mark read at closing comes
            // from this viewing.
            AdsBridge::PlayGetFreeRewardVideo(placement, true);
            return true;
        }
        failure = ADS_FAILED::NotReady;
        toastKey = "NotReady";
    }
    // The hook may be unset, in which case the refusal is tracked without telling the player.
    if (showToastByKey)
        showToastByKey(toastKey);
    TrackAds(EAdsType::rewardedVideo, failed, static_cast<int>(m_RewardVideoType), failure);
    return false;
}

void AdsManager::OnRewardAdsStart(const std::string& /*getFreeLockKey*/, int /*rewarded*/) {
    IsPlayingFreeRewardVideo = true;
    Log::Info("<color=red>{}</color>", "开始播放激励视频");
    FacebookEventHelper::TrackRewardedVideoStart(PlacementName(m_RewardVideoType), BrightcaskHelper::currentLevel());
    TrackAds(EAdsType::rewardedVideo, played, static_cast<int>(m_RewardVideoType), ADS_FAILED::None);
    Run(RewardStartHandle);
}

// The outcome comes from the reward mark, not from the second argument. The grant must therefore
// be marked before this report arrives, or the close action is told false.
void AdsManager::OnRewardAdsClose(const std::string& getFreeLockKey, int /*rewarded*/) {
    IsPlayingFreeRewardVideo = false;
    const bool granted = AdsBridge::IsGetFreeUnlocked(getFreeLockKey);
    const int placement = static_cast<int>(m_RewardVideoType);
    if (granted) {
        TrackAds(EAdsType::rewardedVideo, closed, placement, ADS_FAILED::None);
        const std::string name = PlacementName(m_RewardVideoType);
        FacebookEventHelper::TrackRewardedVideoEnd(name, BrightcaskHelper::currentLevel());
        FacebookEventHelper::TrackRewardedVideoRewardReceived(name, BrightcaskHelper::currentLevel());
    } else {
        // Any close without a mark is tracked as a cancel by the player.
        TrackAds(EAdsType::rewardedVideo, failed, placement, ADS_FAILED::UserCancel);
    }
    // Emptied before the call, as in `Run`, so that the close action can ask for the next video
    // and keep its new handle. The playing flag is already down, so it can ask for an interstitial
    // too.
    if (auto close = std::exchange(RewardCloseHandle, nullptr))
        close(granted);
    Log::Info("<color=red>{}</color>", "激励视频播放完毕");
}

void AdsManager::OnFeedListStart() {
    // A feed that starts after `HideNative` was called, or without a `ShowNative`, is taken down
    // again.
    if (!b_NativeIsOpening)
        HideNative();
}

void AdsManager::OnAdsClick(int action) {
    Log::Info("Click Ad call back, action = {}", action);
    // A code outside these five, such as 5, is logged and not tracked. Clicks count for the
    // placement stored last, except for the banner, which has the fixed placement 1.
    constexpr int banner = 1, interstitial = 2, rewarded = 3, cross = 4, native = 6;
    switch (action) {
    case banner:
        Log::Info("<color=red>{}</color>", "Banner");
        return TrackAds(EAdsType::banner, clicked, 1, ADS_FAILED::None);
    case interstitial:
        Log::Info("<color=red>{}</color>", "点击插屏");
        return TrackAds(EAdsType::interstitial, clicked, static_cast<int>(InterstitialType), ADS_FAILED::None);
    case rewarded:
        Log::Info("<color=red>{}</color>", "点击激励");
        return TrackAds(EAdsType::rewardedVideo, clicked, static_cast<int>(m_RewardVideoType), ADS_FAILED::None);
    case cross:
        Log::Info("<color=red>{}</color>", "点击交叉推广");
        return TrackAds(EAdsType::showCross, clicked, m_CrossType, ADS_FAILED::None);
    case native:
        Log::Info("<color=red>{}</color>", "点击信息流广告");
        return TrackAds(EAdsType::native, clicked, m_NativeType, ADS_FAILED::None);
    default: return;
    }
}

void AdsManager::ShowBanner() {
    AdsBridge::ShowBanner(AdsBridge::AdsPosition::Bottom);
}

void AdsManager::HideBanner() {
    AdsBridge::HideAds();
}

// Shared steps of the two placements: a view to show in, and its readiness, reported for the stored placement.
bool AdsManager::PlacementReady(std::string_view kind, int storedType) {
    // Without a view the request ends silently; only a view that is not ready is tracked as a
    // failure.
    if (!CrossPromoView::_instance)
        return false;
    if (!CrossPromoView::_instance->IsReady()) {
        BrightcaskHelper::TrackADS(kind, failed, storedType, ADS_FAILED::NotReady);
        Log::Info("{}", kind == "native" ? "Native is not ready" : "Cross is not ready");
        return false;
    }
    return true;
}

void AdsManager::ShowNative(ENativeType type, const AdsPlacement& tran, const std::string& titleFontColor) {
    if (!Network::IsReachable()) {
        BrightcaskHelper::TrackADS("native", failed, type, ADS_FAILED::NetworkNotReachable);
        return;
    }
    if (!PlacementReady("native", m_NativeType))
        return;
    Log::Info("Native will show");
    // Both positions become fractions of the canvas. Half the width is added to x, moving its
    // origin from the middle to the left edge: on a canvas 1000 wide, an anchored x of -250 gives
    // (500 - 250) / 1000 = 0.25.
    const float x = (tran.canvasSize.x * 0.5f + tran.anchored.x) / tran.canvasSize.x;
    const float y = tran.anchored.y / tran.canvasSize.y;
    // Stored only once the placement will show, so a refused request leaves the type that clicks
    // are tracked under.
    m_NativeType = type;
    TrackAds(EAdsType::native, played, type, ADS_FAILED::None);
    CrossPromoView::_instance->Show(x, y, tran.b.x - tran.a.x, std::abs(tran.c.y - tran.a.y), 0.f, true,
                                    titleFontColor);
    b_NativeIsOpening = true;
}

void AdsManager::ShowCross(ECrossType type, const AdsPlacement& tran) {
    if (!Network::IsReachable()) {
        BrightcaskHelper::TrackADS("showCross", failed, type, ADS_FAILED::NetworkNotReachable);
        return;
    }
    if (!PlacementReady("showCross", m_CrossType))
        return;
    Log::Info("Cross will show");
    const float x = (tran.canvasSize.x * 0.5f + tran.anchored.x) / tran.canvasSize.x;
    const float y = tran.anchored.y / tran.canvasSize.y;
    float width = tran.b.x - tran.a.x;
    float height = std::abs(tran.c.y - tran.a.y);
    // On a turned rectangle the corner differences are no longer the side lengths, so the sides
    // are worked out from their vertical extents. At 30 degrees, a rise of 100 from `a` to `b`
    // gives a width of 100 / 0.5 = 200. Zero rotation keeps the plain differences, as its sine
    // would divide by zero.
    if (tran.rotation != 0.f) {
        const float angle = tran.rotation * std::numbers::pi_v<float> / 180.f;
        width = std::abs((tran.b.y - tran.a.y) / std::sin(angle));
        height = std::abs((tran.a.y - tran.c.y) / std::cos(angle));
    }
    m_CrossType = type;
    TrackAds(EAdsType::showCross, played, type, ADS_FAILED::None);
    CrossPromoView::_instance->Show(x, y, width, height, -tran.rotation, false, "");
    b_CrossIsOpening = true;
}

void AdsManager::HideNative() {
    if (!CrossPromoView::_instance)
        return;
    Log::Info("hide Native");
    b_NativeIsOpening = false;
    // The flag selects the native placement, matching the true that `ShowNative` passes to `Show`;
    // the cross placement uses false in both.
    CrossPromoView::_instance->Hide(true);
}

void AdsManager::HideCross() {
    if (!CrossPromoView::_instance)
        return;
    Log::Info("hide Cross");
    b_CrossIsOpening = false;
    CrossPromoView::_instance->Hide(false);
}

} // namespace velmora
