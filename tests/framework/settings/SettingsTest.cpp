/*
 * Loads settings from files in a temporary folder and checks both outcomes: values that fall back
 * to their defaults, and a JsonError for a file that cannot be used.
 */
#include "framework/settings/Settings.h"
#include "engine/core/Json.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::HasSubstr;

TEST(SettingsTest, AMissingFileOrKeyKeepsTheDefaultsAndUnknownKeysPassQuietly) {
    TemporaryFolder folder;
    const Settings none = Settings::Load(folder / "settings.json");
    EXPECT_TRUE(none.adverts.rewarded);
    EXPECT_FALSE(none.adverts.banner);
    EXPECT_EQ(none.device.consent, "11");
    EXPECT_EQ(none.device.channel, "DESKTOP");

    WriteFileSafely(folder / "settings.json",
                    R"({"adverts": {"banner": true}, "links": {"privacy": ["https://a", "https://b"]}, "later": 1})");
    const Settings some = Settings::Load(folder / "settings.json");
    // The adverts section is present but names just banner, so rewarded keeps its default of true:
    // defaults apply field by field, not section by section.
    EXPECT_TRUE(some.adverts.banner);
    EXPECT_TRUE(some.adverts.rewarded);
    EXPECT_EQ(some.links.privacy, (std::vector<std::string>{"https://a", "https://b"}));
    EXPECT_EQ(some.device.network, "auto");
}

TEST(SettingsTest, ABadFileIsOneLineThatNamesTheFileAndTheField) {
    TemporaryFolder folder;
    const Path file = folder / "settings.json";
    // Each pair is a file's text and a fragment the error must contain. The first text is cut off
    // and has no complete field to name, so there the file name is enough.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"adverts": )", "settings.json"},
        {"[1]", "expected an object"},
        {R"({"adverts": {"banner": "yes"}})", "adverts.banner"},
        {R"({"device": {"network": "fibre"}})", "device.network"},
        {R"({"links": {"privacy": "https://a"}})", "links.privacy"},
    };
    for (const auto& [text, named] : cases) {
        WriteFileSafely(file, text);
        try {
            Settings::Load(file);
            // Reached when Load returns without throwing. An exception of an unrelated type fails
            // the test too, as the catch below does not take it.
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr(named)) << text;
            EXPECT_THAT(error.what(), HasSubstr(file.string()));
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
}

} // namespace
} // namespace velmora
