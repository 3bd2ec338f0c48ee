/*
 * Sets up one run of the game and takes it down again. The constructor hands the settings to the
 * services' static fields, starts the engine, points the analytics helpers at this object's own
 * clients and installs the companion. `Run` then opens the first scene and gives the exit code.
 * The static pointers lead into this object, so the destructor has to clear them before its
 * members go.
 */
#include "app/GameRun.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "flow/startup/ApplicationScene.h"
#include "room/popups/SettingViewModel.h"
#include "screens/toasts/ToastViewModel.h"
#include "services/ServicesSettings.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AdjustEventHelper.h"
#include "services/analytics/FacebookEventHelper.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {
namespace {

/// Remote values come from the packaged defaults at once; without the flag each start would wait for them.
constexpr const char* remoteConfigReadyKey = "rmtcfg_inited";
/// What is still being sent when the game quits gets this long.
constexpr float quitSendingSeconds = 1.f;

void HandSettingsToServices(const Settings& settings) {
    ServicesSettings::Apply(settings);
    SettingViewModel::links = settings.links;
    AdsManager::showToastByKey = &ToastViewModel::ShowToastByKey;
    ApplicationScene::trackingAppId = settings.tracking.appId;
    ApplicationScene::trackingAppKey = settings.tracking.appKey;
    ApplicationScene::attributionAppToken = settings.attribution.appToken;
}

} // namespace

GameRun::GameRun(const Launch& launch, const WindowOptions& window, bool verbose) {
    Log::SetVerbose(verbose);
    HandSettingsToServices(launch.settings);
    application.emplace(EngineOptions{.dataFolder = launch.dataFolder, .window = window});
    FacebookEventHelper::client = &social;
    AdjustEventHelper::client = &attribution;
    Preferences::SetInt(remoteConfigReadyKey, 1);
    companion.emplace(launch.settings, verbose);
    // The address holds for the whole run: the object cannot be copied, and `companion` is filled
    // only once.
    NativeLibrary::Install(&*companion);
    World::Current().onSceneFailed.Add([this](std::string_view) {
        failed = true;
        Engine::Current().Quit();
    });
}

GameRun::~GameRun() {
    if (application)
        BrightcaskHelper::FlushForQuit(quitSendingSeconds);
    // The companion is uninstalled before it is destroyed, so no call can reach a dead one.
    NativeLibrary::Install(nullptr);
    companion.reset();
    application.reset();
    FacebookEventHelper::client = nullptr;
    AdjustEventHelper::client = nullptr;
}

void GameRun::Start() {
    World::LoadScene(firstScene);
}

int GameRun::Run() {
    Start();
    const int code = application->Run();
    // A failed scene outranks the engine's own code: 0 from the engine still becomes 1.
    return failed ? 1 : code;
}

} // namespace velmora
