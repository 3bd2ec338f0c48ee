#pragma once

#include "authoring/editors/CakeEditorRoot.h"
#include "cake/level/CustomLineDefineAsset.h"

#include <optional>

namespace velmora {

/// Edits custom guide paths: each path becomes a group of black handles named after it, which stay on the surface of
/// the target cake of the scene's cake editor while the scene plays, and `SaveLinePoint` writes the handles back into
/// the paths. It lives in a designer's scene, with its groups as children.
class CustomLineEditRoot : public Component, public IOverlayDrawer {
public:
    void Describe(Fields& fields) override;
    void OnDrawOverlay() override;

    void LoadLineAsset();
    void SaveLinePoint();
    void OnLinePointChanged(const std::string& nodeName, int /*index*/) { refreshNode = nodeName; }
    /// The first child of that exact name, or null.
    SceneObject* GetChid(std::string_view name) const;
    /// The scene's cake editor, found on first use.
    CakeEditorRoot* targetCakeEdit();

    std::vector<AssetRef<CustomLineDefineAsset>> lineAssets;
    AssetRef<LevelDefineAsset> lastLevelAsset;
    std::optional<std::string> refreshNode;
    Ref<CakeEditorRoot> _targetCakeEdit;

protected:
    void OnUpdate() override;

private:
    void Project(SceneObject& group);
};

} // namespace velmora
