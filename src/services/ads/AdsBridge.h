#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>

namespace velmora {

/// The advert and rating actions of the companion library, and the rewarded videos' reward marks, which live in
/// memory only: a key is marked when the library grants its reward and cleared when its video is asked for again.
/// Static, for the run.
class AdsBridge {
public:
    enum class AdsPosition { Top = 0, Bottom = 1 };

    static void StartBanner();
    static void ShowAds(const std::string& adsId, char adSize, int x, int y);
    static void HideAds();
    static bool IsAdsReallyVisible();
    /// Pixels; zero when the answer is missing or malformed.
    static Vec2 GetAdsRealSize(char adSize);
    static bool IsInterstitialReady();
    static bool IsGetFreeRewardVideoReady(bool checkKey, const std::string& getFreeLockKey);
    static void PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked);
    static bool IsGetFreeUnlocked(const std::string& getFreeLockKey);
    static void SetGetFreeUnlocked(const std::string& getFreeLockKey, bool unlocked);
    static void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl);

    /// Asks for an interstitial only when one is ready.
    static void ShowInterstitial();
    static void ShowBanner(AdsPosition adPos);
    static AdsPosition GetAdsLastPos() { return lastPosition; }

private:
    static inline std::map<std::string, bool, std::less<>> rewardMarks;
    static inline AdsPosition lastPosition = AdsPosition::Bottom;
};

} // namespace velmora
