#pragma once

#include "engine/core/Content.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Asset.h"
#include "flow/levels/DataManager.h"
#include "support/EngineTest.h"

#include <set>

namespace velmora {

/// Stands in for a level's definition until the cake model loads real ones; it remembers its path.
struct LevelStandIn : Asset {};

/// An engine whose level definitions are stand-ins, all present but those in `missingLevels`.
class FlowTest : public EngineTest {
protected:
    FlowTest() { DataManager::SetLevelDefineLoader(&LoadStandIn); }

    /// Ends the run as the player would and starts the next on the same data folder. Statics live on.
    void Restart() {
        engine.reset();
        engine.emplace(EngineOptions{.dataFolder = folder / "data"});
        Content::Mount(SharedFolder() / "test-content");
        Content::Mount(folder / "content");
    }

    static AssetRef<LevelDefineAsset> LoadStandIn(std::string_view resource) {
        ++loads;
        if (missingLevels.contains(std::string(resource)))
            return nullptr;
        auto standIn = MakeAsset<LevelStandIn>();
        standIn->resource = resource;
        return AssetRef<LevelDefineAsset>(standIn.Shared());
    }

    static std::string PathOf(const AssetRef<LevelDefineAsset>& level) {
        return level ? level.Shared()->resource : "none";
    }

    static inline std::set<std::string> missingLevels;
    static inline int loads = 0;
};

} // namespace velmora
