#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class PlayerDataAsset;

/// One step of the save format: what a record of the version before needs to become this version.
class IGameSave {
public:
    virtual ~IGameSave() = default;
    virtual std::string VersionString() const = 0;
    virtual void Update(PlayerDataAsset& record) = 0;
};

/// The first format, which needs nothing.
class GameSaveV100 : public IGameSave {
public:
    std::string VersionString() const override { return "1.0.0"; }
    void Update(PlayerDataAsset& /*record*/) override {}
};

/// Brings the room count and the build system in line with progress made before they were saved.
class GameSaveV101 : public IGameSave {
public:
    std::string VersionString() const override { return "1.0.1"; }
    void Update(PlayerDataAsset& record) override;
};

/// Upgrades a loaded record to the current format, once, at start-up. The format's version is a preference.
class GameSaveManager {
public:
    static constexpr std::string_view CurrentVersion = "1.0.1";

    GameSaveManager();

    /// Runs the steps after the stored version. False, changing nothing, for a version that no step knows.
    bool UpdateSave(PlayerDataAsset& nestPlayerData);

private:
    std::string SaveVersion() const;
    /// Reaches the file with the next save of the preferences.
    void SetSaveVersion(std::string_view version);

    std::vector<std::unique_ptr<IGameSave>> versionList;
};

} // namespace velmora
