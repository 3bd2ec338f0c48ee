/*
 * Checks how a launch reads a window size and prepares its data folder and settings, both when
 * that works and when it must throw.
 */
#include "app/Launch.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::HasSubstr;

TEST(LaunchTest, AWindowSizeIsTwoSidesOfASensibleLength) {
    EXPECT_EQ(Launch::ParseWindowSize("540x960"), Vec2i(540, 960));
    for (const char* wrong : {"540", "540x", "x960", "540x960x2", "-540x960", "10x10", "540 x 960", "99999x960"})
        EXPECT_THROW(Launch::ParseWindowSize(wrong), std::runtime_error) << wrong;
}

TEST(LaunchTest, WhatStopsAStartIsOneLineThatSaysWhy) {
    TemporaryFolder folder;
    WriteFileSafely(folder / "settings.json", R"({"adverts": {"banner": 1}})");
    // A plain file where a parent folder is needed, so the second case cannot create its data
    // folder.
    WriteFileSafely(folder / "file", "");
    const std::vector<std::pair<LaunchOptions, std::string>> cases{
        {{.dataFolder = folder / "data", .configFile = folder / "settings.json"}, "adverts.banner"},
        {{.dataFolder = folder / "file" / "data", .configFile = folder / "none.json"}, "cannot use the data folder"},
    };
    for (const auto& [options, problem] : cases) {
        try {
            Launch::Prepare(options);
            // Reached only when `Prepare` did not throw; it names the case and lets the loop go
            // on.
            ADD_FAILURE() << problem;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
    }
    // Two folder levels are missing and so is the settings file: the folders get created and the
    // default settings hold.
    const Launch launch = Launch::Prepare({.dataFolder = folder / "new" / "data", .configFile = folder / "none.json"});
    EXPECT_TRUE(std::filesystem::is_directory(folder / "new" / "data"));
    EXPECT_TRUE(launch.settings.adverts.rewarded);
}

} // namespace
} // namespace velmora
