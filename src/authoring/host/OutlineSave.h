#pragma once

#include "cake/level/LevelDefineAsset.h"
#include "engine/scene/Component.h"

#include <map>

namespace velmora {

/// Writes the outlines that the scene's cake editors have changed back into their levels' content files, through the
/// safe write, and leaves every other file as it is. It gives the panel its Save button, and remembers each level's
/// outlines as they were when its handles were first made, or last saved. It lives in the cake scene.
class OutlineSave : public Component {
public:
    /// Answers whether every changed level was written; a failure leaves that file as it was and is logged.
    bool Save();
    bool HasUnsavedEdits() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Saved {
        AssetRef<LevelDefineAsset> level;
        std::vector<Vec2> originShape;
        std::vector<Vec2> targetShape;
    };

    static bool Write(const LevelDefineAsset& level);

    std::map<const LevelDefineAsset*, Saved> saved;
};

} // namespace velmora
