#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>

namespace velmora {

/// Writes what the scene's editors have changed back into the content files of their assets, through the safe write:
/// the outlines of levels, the points of cream sections and segment patterns, and custom paths. Only the fields that
/// an editor edits are rewritten, only in files whose assets changed; every other file stays as it is. It remembers
/// each asset's fields as they were when an editor first took it up, or were last saved, and gives the panel its Save
/// button. It lives in the designers' scenes that edit content.
class ContentSave : public Component {
public:
    /// The edited fields of an asset, as they would be written.
    using Produce = std::function<Json()>;

    /// Starts following the asset, unless it is followed already.
    void Follow(const AssetRef<Asset>& asset, Produce produce);
    /// Answers whether every changed asset was written; a failure leaves that file as it was and is logged.
    bool Save();
    bool HasUnsavedEdits() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Followed {
        AssetRef<Asset> asset;
        Produce produce;
        Json saved;
    };

    static bool Write(const Asset& asset, const Json& fields);

    std::map<const Asset*, Followed> followed;
};

} // namespace velmora
