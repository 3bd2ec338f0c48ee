#include "app/Launch.h"
#include "engine/core/Json.h"
#include "engine/scene/World.h"
#include "services/ServicesSettings.h"
#include "support/EngineTest.h"
#include "support/Unchangeable.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

namespace velmora {
namespace {

using testing::HasSubstr;

constexpr std::string_view save = "game/player.json";
constexpr std::string_view preferences = "game/preferences.json";
constexpr std::string_view settings = "settings.json";
constexpr const char* roomScene = "FitmentScene";

/// What the game makes of a damaged file.
enum class Outcome {
    Silent,   ///< Taken as it is, without a word.
    SetAside, ///< Reported in one line and kept, byte for byte, as "<name>.bad"; the game goes on afresh.
    Stops,    ///< The game does not start, and says why in one line.
    Unsaved,  ///< The game plays, and each save that cannot reach the folder says so.
};

/// One damaged file (or none) in a player's folders, what the game should make of it, and words that the message or
/// the file that the game keeps must hold.
struct BadFile {
    const char* name;
    std::string_view file;
    std::optional<std::string_view> bytes;
    Outcome outcome;
    std::string_view words;
    bool unchangeableFolder = false;
};

void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

const BadFile badFiles[] = {
    {"NoSave", save, std::nullopt, Outcome::Silent, R"("currentLevel":1001)"},
    {"SaveCutShort", save, R"({"coins": 120, "currentLevel": 10)", Outcome::SetAside, "parse error"},
    {"SaveOfTheWrongType", save, "[1001, 120]", Outcome::SetAside, "expected an object"},
    {"SaveWithAWordForANumber", save, R"({"coins": "many"})", Outcome::SetAside, "coins: expected a whole number"},
    {"SaveWithAHugeNumber", save, R"({"coins": 99999999999})", Outcome::SetAside, "coins: the number is out of range"},
    {"SaveWithAFraction", save, R"({"currentLevel": 1001.5})", Outcome::SetAside, "currentLevel"},
    {"SaveWithAHugeList", save, R"({"finishedLevel": [1001, 1e40]})", Outcome::SetAside, "finishedLevel[1]"},
    {"EmptySave", save, "", Outcome::SetAside, "parse error"},
    {"SaveOfRawBytes", save, std::string_view("\0\xff\xfe{", 4), Outcome::SetAside, "parse error"},
    {"SaveWithNegativeCoins", save, R"({"coins": -300, "currentLevel": 1003})", Outcome::Silent, R"("coins":-300,)"},
    {"SaveWithUnknownKeys", save, R"({"coins": 5, "surprise": {"deep": [1]}})", Outcome::Silent, R"("coins":5,)"},
    {"SaveWithAbsurdProgress", save,
     R"({"currentLevel": -5, "completeCount": 2147483647, "roomUnlockCount": 2147483647,
         "finishedLevel": [-1, 2147483647], "buildChooseKey": ["nothing", "null"], "buildChooseState": [-7, 99999]})",
     Outcome::Silent, R"("currentLevel":1001)"},
    {"PreferencesCutShort", preferences, R"({"PlayerDataVersion": "1.0)", Outcome::SetAside, "parse error"},
    {"PreferencesOfTheWrongType", preferences, R"(["music"])", Outcome::SetAside, "expected an object"},
    {"PreferencesWithAFlag", preferences, R"({"MusicOn": true})", Outcome::SetAside, "MusicOn"},
    {"PreferencesWithAHugeNumber", preferences, R"({"MusicOn": 1e12})", Outcome::SetAside, "MusicOn"},
    {"PreferencesWithANegativeNumber", preferences, R"({"MusicOn": -4})", Outcome::Silent, R"("MusicOn": -4)"},
    // A key that holds the other kind reads as missing: here the save's format starts from the first version.
    {"PreferencesWithANumberForAText", preferences, R"({"PlayerDataVersion": 7})", Outcome::Silent,
     R"("PlayerDataVersion": "1.0.1")"},
    {"PreferencesWithAWordForANumber", preferences, R"({"rmtcfg_inited": "yes"})", Outcome::Silent,
     R"("rmtcfg_inited")"},
    {"PreferencesWithUnknownKeys", preferences, R"({"elsewhere": "x"})", Outcome::Silent, R"("elsewhere": "x")"},
    {"NoSettings", settings, std::nullopt, Outcome::Silent, ""},
    {"SettingsCutShort", settings, R"({"adverts": {"banner": tr)", Outcome::Stops, "parse error"},
    {"SettingsOfTheWrongType", settings, "[]", Outcome::Stops, "expected an object"},
    {"SettingsWithANumberForAFlag", settings, R"({"adverts": {"banner": 1}})", Outcome::Stops, "adverts.banner"},
    {"SettingsWithANegativeFlag", settings, R"({"adverts": {"rewarded": -1}})", Outcome::Stops, "adverts.rewarded"},
    {"SettingsWithAHugeNumber", settings, R"({"adverts": {"banner": 1e400}})", Outcome::Stops, "settings.json"},
    {"SettingsWithANumberForAText", settings, R"({"tracking": {"appId": 12345678901234567890}})", Outcome::Stops,
     "tracking.appId"},
    {"SettingsWithAnUnknownChoice", settings, R"({"device": {"network": "moon"}})", Outcome::Stops, "device.network"},
    {"SettingsWithAListForAGroup", settings, R"({"links": []})", Outcome::Stops, "links"},
    {"SettingsWithUnknownKeys", settings, R"({"extra": 1, "adverts": {"sparkle": true}})", Outcome::Silent, ""},
    {"DataFolderThatIsAFile", "game", "", Outcome::Stops, "cannot use the data folder"},
    {"DataFolderThatCannotBeWritten", "game/.keep", "", Outcome::Unsaved, "game/player.json: ", true},
    {"UnreadableSaveInAFolderThatCannotBeWritten", save, R"({"coins": 9)", Outcome::Unsaved, "nor move it aside", true},
};

/// The real start-up, from the command line's folders to the shop, on a player's folders with one damaged file.
class BadFilesTest : public EngineTest, public testing::WithParamInterface<BadFile> {
protected:
    BadFilesTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {}

    Path File() const { return folder / GetParam().file; }

    /// Starts as the game does, and tells whether the start got through to the shop.
    std::optional<std::string> Start() {
        try {
            const Launch launch =
                Launch::Prepare({.dataFolder = folder / "game", .configFile = folder / std::string(settings)});
            ServicesSettings::Apply(launch.settings);
            engine.reset();
            engine.emplace(EngineOptions{.dataFolder = launch.dataFolder,
                                         .window = WindowOptions{.size = {540, 960}, .headless = true}});
            World::LoadScene("Init");
            EXPECT_TRUE(StepUntil([] { return World::SceneName() == roomScene; }, 20.f)) << "the shop opens";
            StepSeconds(2.f);
            return std::nullopt;
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }
};

TEST_P(BadFilesTest, NeitherCrashesNorIsWrittenOver) {
    const BadFile& bad = GetParam();
    // The game passes over unknown keys.
    JsonReader::RefuseUnknownKeys(false);
    if (bad.bytes)
        WriteFileSafely(File(), *bad.bytes);
    std::optional<Unchangeable> locked;
    if (bad.unchangeableFolder && !locked.emplace(folder / "game").placed)
        GTEST_SKIP() << "this machine does not allow unchangeable folders";

    const std::optional<std::string> stopped = Start();
    const Path aside = File().string() + ".bad";
    switch (bad.outcome) {
    case Outcome::Silent:
        EXPECT_FALSE(stopped) << *stopped;
        EXPECT_THAT(ReadFile(File()).value_or(""), HasSubstr(bad.words));
        break;
    case Outcome::SetAside:
        EXPECT_FALSE(stopped) << *stopped;
        EXPECT_TRUE(errors.Take(fmt::format("cannot read {} ({}", File().string(), bad.words)));
        EXPECT_EQ(ReadFile(aside), bad.bytes) << "kept byte for byte";
        EXPECT_TRUE(ParseJson(ReadFile(File()).value_or("none")).is_object()) << "a fresh file in its place";
        break;
    case Outcome::Stops:
        ASSERT_TRUE(stopped);
        EXPECT_THAT(*stopped, HasSubstr(bad.words));
        EXPECT_THAT(*stopped, HasSubstr(File().string())) << "the message names the file";
        EXPECT_EQ(stopped->find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(ReadFile(File()), bad.bytes) << "left as it was";
        break;
    case Outcome::Unsaved:
        EXPECT_FALSE(stopped) << *stopped;
        EXPECT_TRUE(errors.Take(bad.words));
        EXPECT_TRUE(errors.Take("cannot save"));
        EXPECT_EQ(ReadFile(File()), bad.bytes) << "left as it was";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadFilesTest, testing::ValuesIn(badFiles),
                         [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
