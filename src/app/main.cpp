#include "app/Launch.h"
#include "desktop/DesktopLibrary.h"
#include "desktop/analytics/DesktopAttributionClient.h"
#include "desktop/analytics/DesktopSocialClient.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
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

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>

namespace {

constexpr const char* firstScene = "Init";
/// Remote values come from the packaged defaults at once; without the flag each start would wait for them.
constexpr const char* remoteConfigReadyKey = "rmtcfg_inited";
/// What is still being sent when the game quits gets this long.
constexpr float quitSendingSeconds = 1.f;

int Play(const velmora::LaunchOptions& options) {
    using namespace velmora;
    const Launch launch = Launch::Prepare(options);
    Log::SetVerbose(options.verbose);
    ServicesSettings::Apply(launch.settings);
    SettingViewModel::links = launch.settings.links;
    AdsManager::showToastByKey = &ToastViewModel::ShowToastByKey;
    ApplicationScene::trackingAppId = launch.settings.tracking.appId;
    ApplicationScene::trackingAppKey = launch.settings.tracking.appKey;
    ApplicationScene::attributionAppToken = launch.settings.attribution.appToken;
    DesktopSocialClient social;
    DesktopAttributionClient attribution;
    FacebookEventHelper::client = &social;
    AdjustEventHelper::client = &attribution;
    Application application(
        EngineOptions{.dataFolder = launch.dataFolder, .window = WindowOptions{.size = launch.windowSize}});
    Preferences::SetInt(remoteConfigReadyKey, 1);
    DesktopLibrary companion(launch.settings, options.verbose);
    NativeLibrary::Install(&companion);
    bool failed = false;
    World::Current().onSceneFailed.Add([&failed](std::string_view) {
        failed = true;
        Engine::Current().Quit();
    });
    World::LoadScene(firstScene);
    const int code = application.Run();
    BrightcaskHelper::FlushForQuit(quitSendingSeconds);
    NativeLibrary::Install(nullptr);
    FacebookEventHelper::client = nullptr;
    AdjustEventHelper::client = nullptr;
    return failed ? 1 : code;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("Velmora, a cake-decorating game", "velmora");
    cli.set_version_flag("--version", VELMORA_VERSION);
    velmora::LaunchOptions options;
    std::string dataFolder, configFile, window;
    cli.add_option("--data-dir", dataFolder, "Where the save and the preferences live")->type_name("DIR");
    cli.add_option("--config", configFile, "The settings file")->type_name("FILE");
    cli.add_option("--window", window, "The window's size, such as 540x960")->type_name("WxH");
    cli.add_flag("--verbose", options.verbose, "Keep the game's log on");
    CLI11_PARSE(cli, argc, argv);
    if (!dataFolder.empty())
        options.dataFolder = dataFolder;
    if (!configFile.empty())
        options.configFile = configFile;
    if (!window.empty())
        options.window = window;
    try {
        return Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 1;
    }
}
