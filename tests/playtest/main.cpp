/*
 * Turns the command line into `PlayOptions`, runs one `Playtest` and returns its result as the
 * exit code. Numbers and flags with defaults are bound straight to the options; the others pass
 * through local variables, so that an argument left out leaves its option untouched.
 */
#include "app/Launch.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>

int main(int argc, char** argv) {
    using namespace velmora::playtest;
    CLI::App cli("Plays Velmora by itself, through pointer events alone", "velmora-playtest");
    PlayOptions options;
    std::string dataFolder, configFile, shots, report, window;
    int level = 0;
    const std::map<std::string, PlayStyle> styles{
        {"best", PlayStyle::Best}, {"wrong", PlayStyle::Wrong}, {"random", PlayStyle::Random}};
    cli.add_option("--data-dir", dataFolder, "Where the save and the preferences live; a new folder by default")
        ->type_name("DIR");
    cli.add_option("--config", configFile, "The settings file; the defaults by default")->type_name("FILE");
    cli.add_option("--level", level, "Make this level, normal or VIP, the next order")->type_name("ID");
    cli.add_option("--count", options.count, "Orders to play; 0 only reaches the room")->check(CLI::NonNegativeNumber);
    // Turns the name into its enum value and refuses names outside the map.
    cli.add_option("--style", options.style, "best, wrong or random")->transform(CLI::CheckedTransformer(styles));
    cli.add_option("--frames", options.frames, "How long random play goes on")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "The same seed gives the same run");
    cli.add_flag("--draw", options.draw, "Draw and finish every frame, for timing");
    cli.add_option("--window", window, "The game's screen, such as 432x960; 540x960 by default")->type_name("WxH");
    cli.add_option("--shots", shots, "Save a picture of each moment here")->type_name("DIR");
    cli.add_option("--report", report, "Write the run's figures here, as JSON")->type_name("FILE");
    // Returns from `main` by itself after a parse error or a request for help, so nothing below
    // runs then.
    CLI11_PARSE(cli, argc, argv);
    if (!dataFolder.empty())
        options.dataFolder = dataFolder;
    if (!configFile.empty())
        options.configFile = configFile;
    // Asks whether the argument was given rather than testing for 0, so an explicit `--level 0` is
    // still passed on.
    if (cli.count("--level") > 0)
        options.level = level;
    try {
        // A malformed size ends the program here with 1, before any folder is made or the game
        // starts.
        if (!window.empty())
            options.screen = velmora::Launch::ParseWindowSize(window);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "velmora-playtest: %s\n", error.what());
        return 1;
    }
    if (!shots.empty()) {
        // Makes missing parent folders too, and accepts a folder that already exists.
        std::filesystem::create_directories(shots);
        options.shots = shots;
    }
    if (!report.empty())
        options.report = report;
    return Playtest(std::move(options)).Run();
}
