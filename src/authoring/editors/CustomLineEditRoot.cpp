/*
 * Turns paths into groups of handles and back, and puts a moved path back on the cake. A handle's
 * event does no work itself: it records the name of its group, and the next update finds that
 * group and projects all of its handles onto the target outline. Groups and paths are tied by name
 * alone, so the names need to be distinct.
 */
#include "authoring/editors/CustomLineEditRoot.h"

#include "cake/body/CakeMeshGenerator.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

constexpr Color pathColor{1.f, 0.92f, 0.016f, 1.f};

} // namespace

VELMORA_COMPONENT(CustomLineEditRoot);

void CustomLineEditRoot::Describe(Fields& fields) {
    fields("lineAssets", lineAssets);
    fields("lastLevelAsset", lastLevelAsset);
    fields.Command("LoadLineAsset", [this] { LoadLineAsset(); });
    fields.Command("SaveLinePoint", [this] { SaveLinePoint(); });
}

CakeEditorRoot* CustomLineEditRoot::targetCakeEdit() {
    if (!_targetCakeEdit)
        _targetCakeEdit = World::FindComponent<CakeEditorRoot>();
    return _targetCakeEdit.Get();
}

SceneObject* CustomLineEditRoot::GetChid(std::string_view name) const {
    for (const auto& child : Object().Children())
        if (child->name == name)
            return child.get();
    return nullptr;
}

void CustomLineEditRoot::LoadLineAsset() {
    // Each destroyed child leaves the list, so the loop takes the first one until none remains.
    while (Object().ChildCount() > 0)
        Object().Child(0).DestroyNow();
    for (const AssetRef<CustomLineDefineAsset>& path : lineAssets) {
        if (!path) {
            Log::Error("LoadLineAsset: a path of lineAssets is missing");
            continue;
        }
        SceneObject& group = SceneObject::Create(path->name, &Object());
        group.SetLocalPosition(Vec3(0.f));
        for (size_t index = 0; index < path->position.size(); ++index) {
            SceneObject& object = SceneObject::Create(std::to_string(index), &group);
            object.SetPosition(path->position[index]);
            auto& handle = object.Add<ControlPoint>();
            handle.index = static_cast<int>(index);
            handle.color = Color::black;
            // The name is captured by value, since the loop's reference is gone when the event
            // fires.
            handle.transformChangedEvent.Add(this,
                                             [this, name = path->name](int index) { OnLinePointChanged(name, index); });
        }
    }
}

void CustomLineEditRoot::SaveLinePoint() {
    for (const AssetRef<CustomLineDefineAsset>& path : lineAssets) {
        SceneObject* group = path ? GetChid(path->name) : nullptr;
        if (!group)
            continue;
        // The path is rebuilt from the group's children in their order, so adding or removing a
        // handle changes the number of points.
        path->position.clear();
        for (const auto& handle : group->Children())
            path->position.push_back(handle->Position());
    }
}

void CustomLineEditRoot::OnUpdate() {
    if (!refreshNode)
        return;
    SceneObject* group = GetChid(*refreshNode);
    // Reset before projecting, so that a name recorded while the handles move is kept for a later
    // update.
    refreshNode.reset();
    if (group)
        Project(*group);
}

void CustomLineEditRoot::Project(SceneObject& group) {
    CakeEditorRoot* cake = targetCakeEdit();
    if (!cake || !cake->cakeData) {
        Log::Error("CustomLineEditRoot: the scene needs a cake editor with a level to keep the path on");
        return;
    }
    const std::vector<Vec2>& target = cake->cakeData->targetShape;
    for (const auto& handle : group.Children()) {
        const Vec3 position = handle->Position();
        // The height picks the radius, and the angle around the vertical axis is kept. With a
        // radius of 2, a handle at (3, 1, 4) has the direction (0.6, 0, 0.8) and moves to (1.2, 1,
        // 1.6).
        const Vec3 flat(position.x, 0.f, position.z);
        // A handle on the axis has no direction, and normalising a zero vector would give NaN;
        // with zero it stays on the axis.
        const Vec3 direction = glm::length(flat) > 0.f ? glm::normalize(flat) : Vec3(0.f);
        const float radius = CakeMeshGenerator::GetLerpRadius(position.y, target);
        handle->SetPosition({direction.x * radius, position.y, direction.z * radius});
    }
}

void CustomLineEditRoot::OnDrawOverlay() {
    for (const auto& group : Object().Children()) {
        if (!group->IsActive())
            continue;
        std::vector<Vec3> points;
        for (const auto& handle : group->Children())
            points.push_back(handle->Position());
        Overlay::Polyline(points, pathColor);
    }
}

} // namespace velmora
