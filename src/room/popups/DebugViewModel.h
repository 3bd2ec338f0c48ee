#pragma once

#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ObservableList.h"
#include "engine/ui/binding/ViewModel.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace velmora {

/// One A/B preset of the debug panel's list: its caption and the command that applies it. The panel's list owns it.
class ABTestModel final : public BindableObject {
public:
    ABTestModel(std::string caption, std::function<void()> select)
        : ABTestButtonShowName(std::move(caption)), SelectCommand(std::make_unique<Command>(std::move(select))) {}

    std::string ABTestButtonShowName;
    std::unique_ptr<Command> SelectCommand;

protected:
    void Publish(PropertyTable& properties) override;
};

/// A panel for testing the game by hand: jump to a level, add coins, apply an A/B preset, flip feature switches, go
/// back to the room and erase what the game has stored. Nothing in the game opens it; it works in any scene that holds
/// it, for as long as that scene.
class DebugViewModel final : public ViewModel {
public:
    /// One A/B preset: the configuration version, the build system's switch and the interstitial gap.
    struct Preset {
        const char* caption;
        int ab_confversion;
        int room_upgrade;
        int interstitial_timer;
    };
    static constexpr Preset presets[] = {{"A", 1080, 0, 22}, {"B", 1081, 1, 22}, {"C", 1082, 1, 15}};

    void Describe(Fields& fields) override;
    std::string_view SourceName() const override { return "DebugViewModel"; }

    void SwitchDebug();
    void DebugLevel();
    void DebugAddCoin();
    void DebugBackHome();
    void ClearStoreage();
    void SelectPreset(const Preset& preset);

    const std::string& DebugLevelInfo() const { return debugLevelInfo; }
    bool DebugIsOpen() const { return debugIsOpen; }
    void SetDebugLevel(std::string level) { Set(debugLevel, std::move(level), "DebugLevel"); }
    void SetDebugAddCoinCount(std::string count) { Set(debugAddCoinCount, std::move(count), "DebugAddCoinCount"); }
    ObservableList<ABTestModel>& ABTestModels() { return abTestModels; }

    /// The files that the game writes into its data folder, and nothing else there, go.
    static void ClearDataFolder(const std::filesystem::path& folder);

    Ref<SceneObject> panel;

protected:
    void Publish(PropertyTable& properties) override;

private:
    void OnStart() override;
    void RefreshInfo();
    /// A whole decimal number, or nothing.
    static std::optional<int> ReadNumber(const std::string& text);

    ObservableList<ABTestModel> abTestModels;
    std::string debugAddCoinCount;
    std::string debugLevel;
    std::string debugLevelInfo;
    bool debugIsOpen = false;
    std::vector<std::pair<std::string, std::unique_ptr<Command>>> commands;
};

} // namespace velmora
