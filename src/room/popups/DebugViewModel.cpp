/*
 * Runs the hand-testing panel: its buttons are commands built in OnStart() and bound by name
 * through Publish(), and its text fields hold plain strings that are parsed only when a command
 * runs. Level jumps, presets and switches write straight into state shared with the rest of the
 * game, such as the progress record and static flags, so their effect is not confined to the
 * panel. Erasing clears the preferences and then the game's own files in the data folder.
 */
#include "room/popups/DebugViewModel.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/binding/PropertyTable.h"
#include "flow/managers/GlobalManager.h"
#include "flow/progress/PlayerManager.h"
#include "flow/scenes/LevelLoaderManager.h"
#include "flow/settings/GameConfig.h"
#include "screens/coins/CoinViewModel.h"
#include "screens/coins/NewFlyCoins.h"
#include "services/tracking/BrightcaskHelper.h"
#include "steps/tools/BaseTool.h"
#include "tables/LevelTemplate.h"

#include <charconv>
#include <fmt/format.h>

namespace velmora {
namespace {

constexpr const char* roomScene = "FitmentScene";

/// What the game itself writes into its data folder: the progress record with its spare and set-aside copies, and
/// the preferences.
bool WrittenByTheGame(const std::string& name) {
    // Temporary copies must match exactly, while set-aside copies match by prefix:
    // "player.json.tmp" and "player.json.bad2" pass, "player.json.old" does not.
    for (const char* file : {"player.json", "preferences.json"})
        if (name == file || name == std::string(file) + ".tmp" || name.starts_with(std::string(file) + ".bad"))
            return true;
    return false;
}

} // namespace

void ABTestModel::Publish(PropertyTable& properties) {
    properties.Read("ABTestButtonShowName", [this] { return ABTestButtonShowName; });
    properties.Read("SelectCommand", [this] { return static_cast<Tracked*>(SelectCommand.get()); });
}

void DebugViewModel::Describe(Fields& fields) {
    fields("panel", panel);
}

void DebugViewModel::Publish(PropertyTable& properties) {
    properties.Read("ABTestModels", [this] { return static_cast<Tracked*>(&abTestModels); });
    properties.Field("DebugAddCoinCount", debugAddCoinCount);
    properties.Field("DebugLevel", debugLevel);
    properties.Field("DebugLevelInfo", debugLevelInfo);
    properties.Field("DebugIsOpen", debugIsOpen);
    // These point at static flags, so a flipped switch keeps its value after the panel is gone.
    const std::pair<const char*, bool*> switches[] = {
        {"EnableDragPrepare", &BaseTool::enableDragPrepare},
        {"EnableRepaintLine", &GameConfig::enableRepaint},
        {"EnableOpenDecorate", &GameConfig::enableDecorate},
        {"EnableAutoNextInPaint", &GameConfig::enableAutoNextInPaint},
        {"EnableFreeToGetAdSelectItem", &GameConfig::enableFreeToGetAdSelectItem},
        {"EnableAutoShape", &GameConfig::enableAutoShape},
    };
    for (const auto& [name, value] : switches) {
        // The lambdas copy this pointer, because the array it comes from ends with this method.
        bool* flag = value;
        properties.Read(name, [flag] { return *flag; });
        properties.Write(name, [flag](bool on) { *flag = on; });
    }
    for (const auto& [name, command] : commands) {
        // The command lives on the heap under a unique_ptr, so this pointer stays valid even if
        // the vector moves its elements.
        const Command* held = command.get();
        properties.Read(name, [held] { return static_cast<Tracked*>(const_cast<Command*>(held)); });
    }
}

void DebugViewModel::OnStart() {
    SetDebugLevel("1001");
    SetDebugAddCoinCount("100");
    // The lambda may keep a reference to the preset because the array is static and outlives the
    // panel.
    for (const Preset& preset : presets)
        abTestModels.Add(std::make_unique<ABTestModel>(preset.caption, [this, &preset] { SelectPreset(preset); }));
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"SwitchDebugButton", [this] { SwitchDebug(); }},
        {"DebugLevelButton", [this] { DebugLevel(); }},
        {"DebugVIPLevelButton", [] {}},
        {"DebugAddCoinButton", [this] { DebugAddCoin(); }},
        {"DebugBackHome", [this] { DebugBackHome(); }},
        {"ClearStoreage", [this] { ClearStoreage(); }},
    };
    // Publish() makes properties just for the commands it finds in this list, so the list is
    // filled before the source is registered.
    for (const auto& [name, action] : actions)
        commands.emplace_back(name, std::make_unique<Command>(action));
    RegisterSource();
}

std::optional<int> DebugViewModel::ReadNumber(const std::string& text) {
    int value = 0;
    // The parse must use up the whole text: "100" gives 100 and "-5" gives -5, while "12a" stops
    // at the letter and "99999999999" does not fit an int, so both give nothing. Leading spaces
    // and a plus sign are refused too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

void DebugViewModel::SwitchDebug() {
    Set(debugIsOpen, !debugIsOpen, "DebugIsOpen");
    // The caption is a stored string, so it is built anew at opening to show the current level and
    // version.
    if (debugIsOpen)
        RefreshInfo();
}

void DebugViewModel::RefreshInfo() {
    const int level = GlobalManager::Instance().GetManager<DataManager>().CurrentLevelKey();
    Set(debugLevelInfo, fmt::format("版本 {} , 关卡 {}", BrightcaskHelper::ab_confversion, level), "DebugLevelInfo");
}

// A level outside the table would leave the room ordering a cake that does not exist, so it is refused like text.
void DebugViewModel::DebugLevel() {
    const std::optional<int> level = ReadNumber(debugLevel);
    if (!level || !LevelTemplate::Tem(*level))
        return;
    // The level is written before the scene loads, so that the room starts from the new value.
    GlobalManager::Instance().GetManager<PlayerManager>().playerData()->currentLevel = *level;
    BrightcaskHelper::LevelClose();
    LevelLoaderManager::LoadScene(roomScene);
}

void DebugViewModel::DebugAddCoin() {
    const std::optional<int> coins = ReadNumber(debugAddCoinCount);
    if (!coins)
        return;
    // The burst books the coins as its first coin reaches the counter.
    const CoinViewModel* counter = CoinViewModel::Instance();
    // Without a panel the burst starts at the zero point, and without a counter icon it ends where
    // it starts, so the coins are requested either way.
    const Vec3 origin = panel ? panel->Position() : Vec3(0.f);
    const Vec3 target = counter && counter->coinIcon ? counter->coinIcon->Position() : origin;
    NewFlyCoins::CreateCoins(origin, target, *coins, panel.Get(), nullptr, nullptr, true);
}

void DebugViewModel::DebugBackHome() {
    BrightcaskHelper::LevelClose();
    LevelLoaderManager::LoadScene(roomScene);
}

void DebugViewModel::SelectPreset(const Preset& preset) {
    // The static values come first, then the refresh and the level reload, and the caption last
    // because it reads both the version and the level key. Preset B, for example, sets 1081, 1 and
    // 22.
    BrightcaskHelper::ab_confversion = preset.ab_confversion;
    BrightcaskHelper::room_upgrade = preset.room_upgrade;
    BrightcaskHelper::interstitial_timer = preset.interstitial_timer;
    BrightcaskHelper::RefreshABTestData(preset.room_upgrade, preset.interstitial_timer);
    GlobalManager::Instance().GetManager<DataManager>().ReloadLevelData();
    RefreshInfo();
}

void DebugViewModel::ClearStoreage() {
    Preferences::DeleteAll();
    ClearDataFolder(Engine::Current().DataFolder());
}

// The player may name the data folder, so only the game's own files are deleted, links are not followed, and the
// folder stays for the saves that come after.
void DebugViewModel::ClearDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A missing folder fails this test, and so does one that is itself a link, since
    // symlink_status() looks at the link and not at its target.
    if (folder.empty() || !std::filesystem::is_directory(std::filesystem::symlink_status(folder, error)))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file() follows links, so the separate link test is needed to leave a link
        // with a matching name alone. A directory with such a name is skipped as well.
        if (WrittenByTheGame(name) && entry.is_regular_file(error) && !entry.is_symlink(error))
            std::filesystem::remove(entry.path(), error);
    }
}

VELMORA_COMPONENT(DebugViewModel);

} // namespace velmora
