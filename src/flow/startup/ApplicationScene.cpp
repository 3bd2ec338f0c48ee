/*
 * Starts the outside services when the application object awakes and reacts to focus and pause
 * afterwards. SuperOnAwake runs the base class's awakening and then Initialize, which reads the
 * static ids, so these have to be filled by then. Losing focus schedules reminder notifications,
 * and gaining it removes them.
 */
#include "flow/startup/ApplicationScene.h"

#include "engine/core/Log.h"
#include "engine/platform/GameService.h"
#include "framework/native/QVUtils.h"
#include "framework/text/Common.h"
#include "services/analytics/AdjustEventHelper.h"
#include "services/analytics/FacebookEventHelper.h"
#include "services/consent/GDPRCheak.h"
#include "services/cross/CrossPromoView.h"
#include "services/tracking/BrightcaskHelper.h"

#include <chrono>
#include <ctime>

namespace velmora {
namespace {

constexpr int nativeBridgeVersion = 2;

std::string LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The format yields 19 characters for a four-digit year, so the 32 bytes hold it with its
    // terminator.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

void ApplicationScene::SuperOnAwake() {
    // This comes first, so the base class's awakening already runs with the log off.
    Log::SetEnabled(false);
    QVApplication::SuperOnAwake();
    Initialize();
}

void ApplicationScene::Initialize() {
    GameService::Authenticate(
        [](bool success) { Log::Info("*** Authenticate: success = {}", success ? "True" : "False"); });
    // Init::StartUp holds back the managers and adverts until BrightcaskHelper::isInit is true.
    BrightcaskHelper::Init(trackingAppId, trackingAppKey);
    AdjustEventHelper::Init("", attributionAppToken);
    FacebookEventHelper::TrackAppActivateEvent();
    QVUtils::SetNavikNativeAndroidVersion(nativeBridgeVersion);
    CrossPromoView::Init();
    GDPRCheak::Create();
}

void ApplicationScene::OnFocus(bool focused) {
    // Clearing happens on both changes. On a loss of focus it comes before the adding, so repeated
    // losses do not pile up several sets of reminders.
    QVUtils::ClearAllLocalNotifications();
    if (focused) {
        Log::Info("ApplicationScene--------进入前台 {}", LocalNow());
        return;
    }
    QVUtils::AddCommonLocalNotifications(Common::GetString("nextday"), Common::GetString("thirdday"),
                                         Common::GetString("fourthday"));
    Log::Info("ApplicationScene--------进入后台 {}", LocalNow());
}

void ApplicationScene::OnPause(bool paused) {
    // Initialize reports the first activation, and each return from a pause reports another.
    if (!paused)
        FacebookEventHelper::TrackAppActivateEvent();
}

VELMORA_COMPONENT(ApplicationScene);

} // namespace velmora
