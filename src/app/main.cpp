/*
 * Reads the command line, prepares the launch and plays one run, whose result is the exit code. A
 * standard exception from either step becomes one line on stderr and exit code 1.
 */
#include "app/GameRun.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App cli("Velmora, a cake-decorating game", "velmora");
    cli.set_version_flag("--version", VELMORA_VERSION);
    velmora::LaunchOptions options;
    std::string dataFolder, configFile, window;
    cli.add_option("--data-dir", dataFolder, "Where the save and the preferences live")->type_name("DIR");
    cli.add_option("--config", configFile, "The settings file")->type_name("FILE");
    cli.add_option("--window", window, "The window's size, such as 540x960")->type_name("WxH");
    cli.add_flag("--verbose", options.verbose, "Keep the game's log on");
    // The macro returns from `main` by itself on a bad option, and also after the help or the
    // version.
    CLI11_PARSE(cli, argc, argv);
    // An empty string means that the option was not given, and `Prepare` then picks the default.
    if (!dataFolder.empty())
        options.dataFolder = dataFolder;
    if (!configFile.empty())
        options.configFile = configFile;
    if (!window.empty())
        options.window = window;
    try {
        const velmora::Launch launch = velmora::Launch::Prepare(options);
        velmora::GameRun run(launch, velmora::WindowOptions{.size = launch.windowSize}, options.verbose);
        return run.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 1;
    }
}
