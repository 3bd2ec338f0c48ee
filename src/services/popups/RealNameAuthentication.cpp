/*
 * Holds the real-name prompt's states and, on start, hides and destroys the prompt at once.
 * DoAuthenticationSuccess picks the state from two facts, whether the player is verified and which
 * date is stored: the tips stay up until the reward can be taken, then the reward mark replaces
 * them. ButtonClicked reads the state back from whether the tips are showing. The date and the
 * verified and collected marks go into the game settings, and the steps are tracked under one
 * event.
 */
#include "services/popups/RealNameAuthentication.h"

#include "engine/scene/Tweens.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "flow/settings/GameSetting.h"
#include "framework/native/QVUtils.h"
#include "services/tracking/BrightcaskHelper.h"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>

namespace velmora {
namespace {

// These numbers are the tracked event's argument, so renumbering them would change what the
// collected data means.
constexpr int requested = 0, verified = 1, collected = 2, verifiedWithoutDate = 3;
constexpr std::string_view dateFormat = "%Y-%m-%d %H:%M:%S";

std::tm LocalNow() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string NowText() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", LocalNow());
}

/// Whether the stored date lies after today's midnight; a date that cannot be read counts as earlier.
bool IsAfterMidnight(const std::string& stored) {
    std::tm date{};
    if (!strptime(stored.c_str(), std::string(dateFormat).c_str(), &date))
        return false;
    // Minus one lets mktime work out daylight saving for that date. The zero left by the
    // initialiser would mean standard time and could shift a summer date by an hour.
    date.tm_isdst = -1;
    std::tm midnight = LocalNow();
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;
    // A date from 15:00 today is later than today's 00:00, so the player waits; one from 23:59
    // yesterday is not. Exactly midnight counts as earlier.
    return std::mktime(&date) > std::mktime(&midnight);
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void RealNameAuthentication::Describe(Fields& fields) {
    fields("Button", button);
    fields("RewardText", RewardText);
    fields("getReward", getReward);
    fields("tips", tips);
}

void RealNameAuthentication::OnStart() {
    // The scale must be read before it is set to zero, because PingPong uses it as the middle of
    // its pulse.
    localScale = Object().LocalScale();
    Object().SetLocalScale(0.f);
    Object().Destroy();
}

void RealNameAuthentication::ButtonClicked() {
    // Hidden tips mean that the reward can be taken, since each waiting state in
    // DoAuthenticationSuccess shows them again. A missing tips object counts as hidden.
    if (!tips || !tips->IsActiveSelf()) {
        GetReward();
        return;
    }
    BrightcaskHelper::Track(certificationEvent, {requested});
    QVUtils::CallAction_Void(QVUtils::_ACTION_VOID_PLATFORM_VERIFIED, "");
}

void RealNameAuthentication::AuthenticationSuccess() {
    // This must be set before DoAuthenticationSuccess, which otherwise stops at its first test and
    // only shows the tips.
    IsAuthentication = true;
    GameSetting::SetConfig(IsAuthenticationSuccess, 1);
    DoAuthenticationSuccess(true);
    BrightcaskHelper::Track(certificationEvent, {verified});
}

void RealNameAuthentication::UserCloseSDKUI() {
    GameSetting::SetConfig(AuthenticationSuccessDate, NowText());
}

void RealNameAuthentication::DoAuthenticationSuccess(bool isclick) {
    SetActive(tips, false);
    SetActive(getReward, false);
    if (!IsAuthentication) {
        SetActive(tips, true);
        return;
    }
    const std::string stored = GameSetting::GetConfig(AuthenticationSuccessDate, "");
    // With no date stored, the wait begins now: the current time is saved, and the reward opens
    // after the next midnight.
    if (stored.empty()) {
        SetActive(tips, true);
        UserCloseSDKUI();
        BrightcaskHelper::Track(certificationEvent, {verifiedWithoutDate});
        return;
    }
    if (IsAfterMidnight(stored)) {
        SetActive(tips, true);
        if (isclick)
            QVUtils::ShowMessageBox("明天登陆游戏即可领取奖励！");
        return;
    }
    // A call that comes from the player's action collects at once; any other call only shows the
    // reward mark and starts the pulse.
    if (isclick) {
        GetReward();
        return;
    }
    SetActive(getReward, true);
    PingPong(pulseSize);
}

void RealNameAuthentication::GetReward() {
    BrightcaskHelper::Track(certificationEvent, {collected});
    GameSetting::SetConfig(IsGetReward, 1);
    Object().Destroy();
}

void RealNameAuthentication::PingPong(float direct) {
    // Each target is worked out from the saved scale, not the current one, so the size cannot
    // drift: a base of 1 swings between 1.2 and 0.8, half a second each way.
    Tweens::Scale(Object(), localScale + Vec3(direct), pulseSeconds).WithEase(Ease::Linear).OnComplete([this, direct] {
        PingPong(-direct);
    });
}

void RealNameAuthentication::OnDestroy() {
    QVUtils::realNameAuthenticationSuceess.Remove(this, &RealNameAuthentication::AuthenticationSuccess);
    QVUtils::realNameAuthenticationUIClose.Remove(this, &RealNameAuthentication::UserCloseSDKUI);
}

VELMORA_COMPONENT(RealNameAuthentication);

} // namespace velmora
