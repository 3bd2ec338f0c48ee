/*
 * Removes the rating prompt as soon as it starts, and holds the steps of a prompt that would stay
 * up. In those steps OfferClose wires the open button and brings in the close button after a
 * delay, and closing shrinks the popup before destroying it. Going to the background stores the
 * local time in the settings.
 */
#include "services/popups/FiveStarRate.h"

#include "engine/scene/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "flow/settings/GameSetting.h"
#include "framework/native/QVApplication.h"
#include "framework/native/QVUtils.h"

#include <chrono>
#include <fmt/chrono.h>

namespace velmora {

void FiveStarRate::Describe(Fields& fields) {
    fields("close", close);
    fields("open", open);
}

void FiveStarRate::OnStart() {
    StartRoutine(Hide());
}

Routine FiveStarRate::Hide() {
    Object().SetLocalScale(0.f);
    if (close)
        close->Object().SetLocalScale(0.f);
    Object().Destroy();
    // This statement is what makes the function a coroutine that StartRoutine can take; nothing is
    // awaited, so there is no pause between the steps above.
    co_return;
}

void FiveStarRate::OfferClose() {
    if (open)
        open->onClick.Add(this, &FiveStarRate::OpenClicked);
    // Without data the wait is 5 seconds; with data its own count is used, so a count of 0 asks
    // for no wait.
    const float countdown = data ? static_cast<float>(data->buttCloseCountdown) : defaultCountdown;
    Tweens::After(*this, countdown, [this] {
        // The button is tested when the countdown ends, not when it begins, as it may be gone by
        // then.
        if (!close)
            return;
        // The listener is added only now, so a tap during the countdown does not close the prompt.
        close->onClick.Add(this, &FiveStarRate::CloseClicked);
        Tweens::Scale(close->Object(), 1.f, growSeconds);
    });
}

void FiveStarRate::OpenClicked() {
    if (!QVUtils::IsNetworkAvailable())
        QVUtils::ShowMessageBox("网络未连接");
}

void FiveStarRate::CloseClicked() {
    Tweens::Scale(Object(), 0.f, shrinkSeconds).OnComplete([this] {
        // Set only once the shrinking has finished. The flag is static, so it outlives this popup.
        HasClose = true;
        Object().Destroy();
    });
}

void FiveStarRate::OnEnterBackground() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    GameSetting::SetConfig(rewardTimeKey, fmt::format("{:%Y-%m-%d %H:%M:%S}", local));
}

void FiveStarRate::OnDestroy() {
    if (!QVApplication::AppInstance())
        return;
    QVApplication::onApplicationDidEnterBackground.Remove(this, &FiveStarRate::OnEnterBackground);
    QVApplication::onApplicationWillEnterForeground.Remove(this, &FiveStarRate::OnWillEnterForeground);
}

VELMORA_COMPONENT(FiveStarRate);

} // namespace velmora
