/*
 * Places furniture by slot name and stores each choice. OnStart maps the children of the two roots
 * by name, and the other methods look slots and camera points up in those maps, so it must run
 * before them. ChangeBuild is the common path: Place finds the slot, PlaceOn fills one mount or
 * several, and the key is then saved. SetBuildByData feeds saved keys back through that same path,
 * without effects.
 */
#include "room/decoration/BuildingManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Tweens.h"
#include "framework/text/Common.h"
#include "tables/BuildTemplate.h"
#include "tables/ScrollItemTemplate.h"

namespace velmora {
namespace {

constexpr const char* completeTrigger = "Complete";
constexpr const char* effectSounds[] = {"P002:010", "P002:011"};

void MapChildren(SceneObject& root, std::map<std::string, Ref<SceneObject>>& map) {
    // Names act as keys, so of two children with the same name the later one wins.
    for (const auto& child : root.Children())
        map[child->name] = child.get();
}

} // namespace

void BuildingManager::Describe(Fields& fields) {
    fields("buildingRoot", buildingRoot);
    fields("buildingCameraRoot", buildingCameraRoot);
    fields("mCameraControl", mCameraControl);
}

void BuildingManager::OnStart() {
    buildRootDic.clear();
    buildCameraPosDic.clear();
    if (buildingRoot)
        MapChildren(*buildingRoot, buildRootDic);
    else
        Log::Error("no build Root");
    if (buildingCameraRoot)
        MapChildren(*buildingCameraRoot, buildCameraPosDic);
    else
        Log::Error("no build Camera Pos");
}

// Both replace types place a copy; `replace` also empties the mount first, while `create` adds to
// what is there. Any other value places nothing. The key is saved in each case, for a type "sofa"
// under "_buildData_sofa".
void BuildingManager::ChangeBuild(const std::string& type, const std::string& resUrl, const std::string& key,
                                  BuildReplaceType replaceType, BuildGruopType gruopType, bool isEffect,
                                  const std::string& particalResUrl) {
    if (replaceType == BuildReplaceType::replace || replaceType == BuildReplaceType::create)
        Place(type, resUrl, replaceType == BuildReplaceType::replace, gruopType, isEffect, particalResUrl);
    ChangeBuildSaveData(buildPath + type, key);
}

void BuildingManager::Place(const std::string& type, const std::string& resUrl, bool replace, BuildGruopType gruopType,
                            bool isEffect, const std::string& particalResUrl) {
    const auto slot = buildRootDic.find(type);
    if (slot == buildRootDic.end() || !slot->second) {
        Log::Error("装饰不存在节点:{}", type);
        return;
    }
    SceneObject& root = *slot->second;
    // A single slot is itself the mount; in a multiple slot every direct child is a mount and
    // receives its own copy.
    if (gruopType == BuildGruopType::single) {
        PlaceOn(root, resUrl, replace, isEffect, particalResUrl);
    } else if (gruopType == BuildGruopType::multiple) {
        // The mounts are gathered before anything is placed, so the loop does not depend on the
        // live child list, and each reference is tested again before use.
        std::vector<Ref<SceneObject>> mounts;
        for (const auto& child : root.Children())
            mounts.emplace_back(child.get());
        for (const auto& mount : mounts)
            if (mount)
                PlaceOn(*mount, resUrl, replace, isEffect, particalResUrl);
    }
}

void BuildingManager::PlaceOn(SceneObject& mount, const std::string& resUrl, bool replace, bool isEffect,
                              const std::string& particalResUrl) {
    if (replace)
        while (mount.ChildCount() > 0)
            mount.Child(0).DestroyNow();
    const AssetRef<ObjectTemplate> furniture = Assets::TryLoad<ObjectTemplate>(resUrl);
    if (!furniture) {
        Log::Error("加载的物品不存在:{}", resUrl);
        return;
    }
    SceneObject& copy = furniture->Instantiate(&mount);
    copy.ResetLocalPose();
    // Furniture gets either the effect or the "Complete" trigger, not both. Restored furniture
    // takes the trigger, as SetBuildByData passes false for the effect.
    if (isEffect)
        PlayEffect(copy, particalResUrl);
    else if (Animator* animator = copy.Get<Animator>())
        animator->SetTrigger(completeTrigger);
}

// The effect plays its own sounds; those of a placement before it are cut short so that they do not pile up.
void BuildingManager::PlayEffect(SceneObject& furniture, const std::string& particalResUrl) {
    for (const char* sound : effectSounds)
        Common::StopSoundEffect(sound);
    const AssetRef<ObjectTemplate> effect = Assets::TryLoad<ObjectTemplate>(particalResUrl);
    if (!effect) {
        Log::Error("加载的粒子不存在:{}", particalResUrl);
        return;
    }
    // The effect hangs under the furniture, so it moves with it and goes when the furniture is
    // replaced within the three seconds. The callback therefore tests its reference.
    SceneObject& copy = effect->Instantiate(&furniture);
    copy.ResetLocalPose();
    const Ref<SceneObject> played = &copy;
    Tweens::After(copy, effectSeconds, [played] {
        if (played)
            played->Destroy();
    }).InUnscaledTime();
}

// Follows two tables for each slot: the saved key finds the build row, and its ItemID finds the
// item row with the slot type and resource. An empty key or a missing row skips the slot.
// ChangeBuild only searches the map, so calling it inside this loop is valid; it also writes the
// key again.
void BuildingManager::SetBuildByData() {
    for (const auto& [slot, root] : buildRootDic) {
        const std::string key = GetBuildData(buildPath + slot);
        if (key.empty())
            continue;
        const BuildTemplate* build = BuildTemplate::Tem(key);
        const ScrollItemTemplate* item = build ? ScrollItemTemplate::Tem(build->ItemID) : nullptr;
        if (!item)
            continue;
        ChangeBuild(item->Type, item->ResUrl, build->key, static_cast<BuildReplaceType>(build->replaceType),
                    static_cast<BuildGruopType>(build->groupType), false, item->ParticalResUrl);
    }
}

void BuildingManager::ChangeBuildMoveCamera(const std::string& type) {
    if (!mCameraControl)
        return;
    // Comes before the lookup, so a move towards an earlier slot stops even when the new type has
    // no camera point.
    Tweens::Kill(*mCameraControl);
    const auto point = buildCameraPosDic.find(type);
    if (point == buildCameraPosDic.end() || !point->second)
        return;
    SceneObject& rig = *mCameraControl;
    // The rig already stands at the point with the same rotation, so no tween is started.
    if (rig.Position() == point->second->Position() && rig.WorldEuler() == point->second->WorldEuler())
        return;
    // Both tweens share one duration and a linear ease, so position and rotation arrive together.
    Tweens::Move(rig, point->second->Position(), cameraMoveSeconds).WithEase(Ease::Linear);
    Tweens::Rotate(rig, point->second->Rotation(), cameraMoveSeconds).WithEase(Ease::Linear);
}

void BuildingManager::ChangeBuildSaveData(const std::string& key, const std::string& value) {
    // Saved after each change, not gathered up for later.
    Preferences::SetString(key, value);
    Preferences::Save();
}

std::string BuildingManager::GetBuildData(const std::string& key) {
    return Preferences::GetString(key);
}

VELMORA_COMPONENT(BuildingManager);

} // namespace velmora
