/*
 * Turns advert and rating requests into `QVUtils` actions with text arguments, and reads the text
 * answers back as flags or sizes. The reward marks and the last banner position are held here for
 * the run. A mark is set through `SetGetFreeUnlocked` and read by key once a video is over.
 */
#include "services/ads/AdsBridge.h"

#include "framework/native/QVUtils.h"

#include <fmt/core.h>

#include <charconv>

namespace velmora {
namespace {

// Text that does not start with a number leaves `value` at 0, and reading stops at the first
// character that does not fit: "320px" gives 320, "abc" gives 0.
float ReadNumber(std::string_view text) {
    float value = 0.f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void AdsBridge::StartBanner() {
    QVUtils::CallAction_Void(QVUtils::_ACTION_VOID_START_BANNER, "");
}

void AdsBridge::ShowAds(const std::string& adsId, char adSize, int x, int y) {
    // The fields are told apart by position, so an empty id still keeps its place between the
    // commas.
    QVUtils::CallAction_Void(QVUtils::_ACTION_VOID_SHOW_ADS, fmt::format("{},{},{},0,0,{},0,0", adSize, x, y, adsId));
}

void AdsBridge::HideAds() {
    QVUtils::CallAction_Void(QVUtils::_ACTION_VOID_HIDE_ADS, "");
}

bool AdsBridge::IsAdsReallyVisible() {
    // A missing answer compares unequal and so counts as not visible.
    return QVUtils::CallAction_Retstr(QVUtils::_ACTION_RETSTR_ADS_REALLY_VISIBLE, "") == QVUtils::ACTION_RESULT_YES;
}

Vec2 AdsBridge::GetAdsRealSize(char adSize) {
    // A missing answer becomes empty text, which has no comma and so ends as a zero size; "320,50"
    // gives 320 by 50.
    const std::string answer =
        QVUtils::CallAction_Retstr(QVUtils::_ACTION_RETSTR_GET_ADS_REAL_SIZE, std::string(1, adSize)).value_or("");
    const size_t comma = answer.find(',');
    if (comma == std::string::npos)
        return {};
    return {ReadNumber(std::string_view(answer).substr(0, comma)),
            ReadNumber(std::string_view(answer).substr(comma + 1))};
}

bool AdsBridge::IsInterstitialReady() {
    return QVUtils::CallAction_Retstr(QVUtils::ACTION_RETSTR_INTERSTITIAL_READY, "") == "1";
}

bool AdsBridge::IsGetFreeRewardVideoReady(bool /*checkKey*/, const std::string& getFreeLockKey) {
    return QVUtils::CallAction_Retstr(QVUtils::ACTION_RETSTR_ADCOLONY_IS_READY, getFreeLockKey) == "1";
}

void AdsBridge::PlayGetFreeRewardVideo(const std::string& getFreeLockKey, bool removeThisGetFreeUnlocked) {
    QVUtils::s_lastWatchGetFreeLockKey = getFreeLockKey;
    // Dropping the old mark before the video starts keeps an earlier reward from counting for this
    // viewing.
    if (removeThisGetFreeUnlocked)
        rewardMarks.erase(getFreeLockKey);
    QVUtils::CallAction_Void(QVUtils::ACTION_VOID_ADCOLONY_PLAY_VIDEO, getFreeLockKey);
}

bool AdsBridge::IsGetFreeUnlocked(const std::string& getFreeLockKey) {
    const auto found = rewardMarks.find(getFreeLockKey);
    // A key never marked and a key marked false both answer false, and asking does not add the key
    // to the map.
    return found != rewardMarks.end() && found->second;
}

void AdsBridge::SetGetFreeUnlocked(const std::string& getFreeLockKey, bool unlocked) {
    rewardMarks[getFreeLockKey] = unlocked;
}

void AdsBridge::FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) {
    QVUtils::CallAction_Void(QVUtils::_ACTION_VOID_FIRST_TIME_RATE, title + "," + msg + "," + rateUrl);
}

void AdsBridge::ShowInterstitial() {
    if (IsInterstitialReady())
        QVUtils::CallAction_Void(QVUtils::ACTION_VOID_CHARTBOOST, "");
}

void AdsBridge::ShowBanner(AdsPosition adPos) {
    lastPosition = adPos;
    ShowAds("", QVUtils::ADSIZE_BANNER_AUTO, QVUtils::ADPOS_X_CENTER,
            adPos == AdsPosition::Top ? QVUtils::ADPOS_Y_TOP : QVUtils::ADPOS_Y_BOTTOM);
}

} // namespace velmora
