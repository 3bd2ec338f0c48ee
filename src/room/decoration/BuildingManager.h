#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace velmora {

/// Furnishes the room: puts furniture into the named slots under `buildingRoot` and remembers, in a preference per
/// slot, what each slot last received, so that every start of the room can place it again. One per room scene.
class BuildingManager final : public Component {
public:
    enum class BuildReplaceType : int32_t { create = 0, replace = 1 };
    enum class BuildGruopType : int32_t { single = 0, multiple = 1 };

    static constexpr const char* buildPath = "_buildData_";
    /// A placement's effect is short; the effect's own sounds are stopped before the next one starts.
    static constexpr float effectSeconds = 3.f;

    void Describe(Fields& fields) override;

    void ChangeBuild(const std::string& type, const std::string& resUrl, const std::string& key,
                     BuildReplaceType replaceType, BuildGruopType gruopType, bool isEffect,
                     const std::string& particalResUrl);
    void SetBuildByData();
    void ChangeBuildMoveCamera(const std::string& type);

    Ref<SceneObject> buildingRoot;
    Ref<SceneObject> buildingCameraRoot;
    Ref<SceneObject> mCameraControl;

private:
    static constexpr float cameraMoveSeconds = 0.5f;

    void OnStart() override;
    void Place(const std::string& type, const std::string& resUrl, bool replace, BuildGruopType gruopType,
               bool isEffect, const std::string& particalResUrl);
    void PlaceOn(SceneObject& mount, const std::string& resUrl, bool replace, bool isEffect,
                 const std::string& particalResUrl);
    void PlayEffect(SceneObject& furniture, const std::string& particalResUrl);
    static void ChangeBuildSaveData(const std::string& key, const std::string& value);
    static std::string GetBuildData(const std::string& key);

    std::map<std::string, Ref<SceneObject>> buildRootDic;
    std::map<std::string, Ref<SceneObject>> buildCameraPosDic;
};

} // namespace velmora
